/*
 * Fills the shop panel from the catalogue and wires it to its manager. Build adds the manager to
 * the panel, configures it, hands it the panel's objects by name, then lays out the offers and
 * both ladders as centred rows of template copies. The manager's own fields are the shared state:
 * the ladder code writes buttons, labels and highlighters straight into them through references.
 * Clicks reach the manager or the menu through handles, checked at each press. Configure has to
 * run before the ladders are built, because their amounts are read back from the manager.
 */
#include "menus/ShopPanelBuilder.hpp"

#include <functional>

#include "level/GameContent.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuClips.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/ShopManager.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {
namespace {

// The authored objects the offers and steps are copied from and placed in (content/ui/menu.json).
constexpr const char* kOfferTemplate = "ShopOfferTemplate";
constexpr const char* kStepTemplate = "LadderStepTemplate";
constexpr float kOfferGap = 40;  // reference units between two offers
constexpr float kStepGap = 20;   // and between two steps

// Copies of `templ` in a row, centred in `row`, each named by `name(i)`; null when the layout has
// no such row or template.
std::vector<GameObject*> BuildRow(GameObject* row, const char* templ, size_t count, float gap,
                                  const std::function<std::string(size_t)>& name) {
  // An empty result is what callers get on failure, and since they loop over the built objects and
  // not over the catalogue, they then do nothing.
  std::vector<GameObject*> built;
  const UiNode* node = UiLayout::Find(GameContent::layouts().menu, templ);
  auto* rowRect = row ? row->GetComponent<RectTransform>() : nullptr;
  if (!node || !rowRect) {
    Log::Once(Cat("ShopPanelBuilder.", templ), Cat("ShopPanelBuilder: the menu layout has no ", templ,
                                                  " or no row for it; the shop shows none"));
    return built;
  }
  // There is one gap fewer than there are copies, and the test on count keeps the unsigned
  // subtraction from wrapping when the row is empty. Three copies 200 wide with a gap of 40 need 3
  // x 200 + 2 x 40 = 680.
  const float width = static_cast<float>(count) * node->width + static_cast<float>(count > 0 ? count - 1 : 0) * gap;
  // Half of the space left over goes before the first copy: a row 1000 wide with 680 in use starts
  // at 160, and the next copies stand at 400 and 640. A row too narrow gives a negative start, so
  // the copies stick out equally on both sides.
  float x = (rowRect->sizeDelta().x - width) / 2;
  for (size_t i = 0; i < count; ++i) {
    UiNode copy = *node;
    copy.name = name(i);
    // The copy is switched on whatever the template's own state, so the template can stay hidden
    // in the layout.
    copy.active = true;
    copy.x = x;
    copy.y = (rowRect->sizeDelta().y - node->height) / 2;
    built.push_back(UiLayout::Build(copy, row->transform()));
    x += node->width + gap;
  }
  return built;
}

// An item type other than cash or gold is shown under its raw catalogue name.
std::string OfferTitle(const ShopItemOption& offer) {
  if (offer.itemType == "cash") return Cat(offer.quantity, " Cash");
  if (offer.itemType == "gold") return Cat(offer.quantity, " Gold");
  return Cat(offer.quantity, " ", offer.itemType);
}

// Index i ties each built button to def.offers[i], so the two must keep the same order. The labels
// are looked up inside the one copy, because the copies share their children's names.
void BuildOffers(ShopManager* shop, const ObjectIndex& panel, const ShopDef& def) {
  const auto buttons = BuildRow(panel.Get("ShopOffers"), kOfferTemplate, def.offers.size(), kOfferGap,
                                [&](size_t i) { return Cat("ShowRewardedAdButton_", def.offers[i].name); });
  const Handle<ShopManager> h(shop);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const ShopItemOption& offer = def.offers[i];
    const ObjectIndex own(buttons[i]);
    if (auto* title = own.Component<Text>("OfferTitleText")) title->text = OfferTitle(offer);
    if (auto* ads = own.Component<Text>("OfferAdsText"))
      ads->text = Cat("Watch ", offer.adRequirement, offer.adRequirement == 1 ? " ad" : " ads");
    // The title also serves as the entry's name. Button and progress text may be null, and the
    // entry is still added.
    ShopManager::ShopButton b{OfferTitle(offer), offer, buttons[i]->GetComponent<Button>(),
                              own.Component<Text>("OfferProgressText")};
    if (b.button)
      b.button->onClick.AddListener([h, offer] {
        // The listener holds its own copy of the offer and a handle to the shop, so it does not
        // depend on the catalogue entry or on the shop still being there. The click sound comes
        // before the ad request.
        if (!h) return;
        if (auto* menu = MainMenuManagerScript::Instance(); menu && menu->settingsManager)
          menu->settingsManager->PlayButtonClick();
        h->ShowRewardedAd(offer);
      });
    shop->shopButtons.push_back(std::move(b));
  }
}

// One ladder: its steps (amounts from the catalogue), its claim button and its countdown.
void BuildLadder(ShopManager* shop, const ObjectIndex& panel, const char* prefix, const std::vector<int>& rewards,
                 std::vector<Handle<GameObject>>& highlighters, Handle<Button>& freeButton, Handle<Text>& cooldownText,
                 void (ShopManager::*claim)()) {
  // Object names use both forms of the word: "cash" gives cashRewardStep_0 and cashCooldownText,
  // "Cash" gives CashLadderSteps and ClaimCashButton.
  const std::string type(prefix);  // "cash" or "gold"
  const std::string title = type == "cash" ? "Cash" : "Gold";
  const auto steps = BuildRow(panel.Get(title + "LadderSteps"), kStepTemplate, rewards.size(), kStepGap,
                              [&](size_t i) { return Cat(type, "RewardStep_", i); });
  for (size_t i = 0; i < steps.size(); ++i) {
    const ObjectIndex own(steps[i]);
    if (auto* amount = own.Component<Text>("LadderStepAmount")) amount->text = std::to_string(rewards[i]);
    GameObject* lit = own.Get("LadderStepHighlighter");
    if (lit) lit->name = Cat(type, "RewardHighlighter_", i);
    // A missing highlighter is added as null, so that highlighters[i] keeps belonging to
    // rewards[i].
    highlighters.push_back(lit);
  }
  freeButton = panel.Component<Button>("Claim" + title + "Button");
  cooldownText = panel.Component<Text>(type + "CooldownText");
  // The claim method comes in as a member pointer, which lets both ladders share this listener.
  if (freeButton)
    freeButton->onClick.AddListener([h = Handle<ShopManager>(shop), claim] {
      if (!h) return;
      if (auto* menu = MainMenuManagerScript::Instance(); menu && menu->settingsManager)
        menu->settingsManager->PlayButtonClick();
      (h.get()->*claim)();
    });
}

// The source sits on a new child object of the owner, named after the field it will fill. It does
// not play by itself on waking, so it sounds only when asked to.
AudioSource* Sound(GameObject* owner, const char* field, const char* clip) {
  auto* source = GameObject::Create(field, owner->transform())->AddComponent<AudioSource>();
  source->clip = AudioClips::Get(clip);
  source->playOnAwake = false;
  return source;
}

}  // namespace

ShopManager* ShopPanelBuilder::Build(const ObjectIndex& ui, MainMenuManagerScript* menu) {
  GameObject* panelObject = ui.Get("ShopPanel");
  // Without a panel or a menu nothing is created, and the caller gets null.
  if (!panelObject || !menu) return nullptr;
  const ObjectIndex panel(panelObject);
  const ShopDef& def = MenuContent::shop();
  auto* shop = panelObject->AddComponent<ShopManager>();
  shop->Configure(def);
  shop->RewardGotPanel = panel.Get("RewardGotPanel");
  shop->RemainingAdsPanel = panel.Get("RemainingAdsPanel");
  shop->RewardGotText = panel.Component<Text>("RewardGotText");
  shop->RemainingAdsText = panel.Component<Text>("RemainingAdsText");
  shop->CashParticle = panel.Get("CashParticle");
  shop->GoldParticle = panel.Get("GoldParticle");
  // The sounds hang under the menu's object and not under the panel, so hiding the panel does not
  // by itself switch them off.
  GameObject* sounds = GameObject::Create("ShopManagerSounds", menu->gameObject()->transform());
  shop->RemainingAdsSound = Sound(sounds, "RemainingAdsSound", MenuClips::kSelectWeapon);
  shop->CongratulationsSound = Sound(sounds, "CongratulationsSound", MenuClips::kRewardPopUp);
  shop->CoinCollectSound = Sound(sounds, "CoinCollectSound", MenuClips::kClaim);
  shop->CoinCollectClip = AudioClips::Get(MenuClips::kClaim);
  BuildOffers(shop, panel, def);
  BuildLadder(shop, panel, "cash", shop->cashRewards, shop->cashRewardHighlighters, shop->cashFreeButton,
              shop->cashCooldownText, &ShopManager::ClaimCash);
  BuildLadder(shop, panel, "gold", shop->goldRewards, shop->goldRewardHighlighters, shop->goldFreeButton,
              shop->goldCooldownText, &ShopManager::ClaimGold);
  const Handle<MainMenuManagerScript> m(menu);
  if (auto* ok = panel.Component<Button>("ActivateRewardGotPanelButton"))
    ok->onClick.AddListener([m] { if (m) m->ActivateRewardGotPanel(false); });
  if (auto* ok = panel.Component<Button>("ActivateRemainingAdsPanelButton"))
    ok->onClick.AddListener([m] { if (m) m->ActivateRemainingAdsPanel(false); });
  // The menu gets the shop last, when its fields, rows and listeners are in place.
  menu->shopManager = shop;
  return shop;
}

}  // namespace gv
