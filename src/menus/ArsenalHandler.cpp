/*
 * Drives the weapon shop from two pieces of state, the current screen and the selected index, plus
 * what DataSaver stores. Opening a weapon screen sets the screen and then selects an index;
 * ShowSelection works out the button, price, model and bars from those. A purchase goes through
 * Pay or a rewarded ad, and both unlock the weapon and then equip it, which writes the slot. The
 * screen has to be set before a selection, because the same index names a different weapon in each
 * catalogue. Ammo has no catalogue, so the weapon paths test for it and turn back.
 */
#include "menus/ArsenalHandler.hpp"

#include "menus/MainMenuManagerScript.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"

namespace gv {
namespace {

// A price as the arsenal pays it: a plain decimal whole number, anything else 0 (the content
// check refuses such a price on a weapon for sale, so this is the last guard, not a rule).
int ReadPrice(const std::string& text) {
  // Nine digits are sure to fit an int, since 999999999 is below 2147483647; a tenth could
  // overflow in the loop.
  if (text.empty() || text.size() > 9) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    // Moves the digits read so far one place up and adds the new one: "250" gives 2, then 25, then
    // 250.
    value = value * 10 + (c - '0');
  }
  return value;
}

// A screen other than Shotguns is looked up among the rifles, so the caller must rule out Ammo
// first, as ShowSelection does.
bool Owned(CurrentArsenalScreen screen, int index) {
  return (screen == CurrentArsenalScreen::Shotguns ? DataSaver::GetShotgunUnlocked(index)
                                                   : DataSaver::GetRifleUnlocked(index)) == 1;
}

// The outline of the ad and FREE looks; the cash and gold looks use WhiteColor instead.
const Color kOpaqueBlack{0, 0, 0, 1};

}  // namespace

const char* CurrentArsenalScreenName(CurrentArsenalScreen screen) {
  switch (screen) {
    case CurrentArsenalScreen::Rifles: return "Rifles";
    case CurrentArsenalScreen::Shotguns: return "Shotguns";
    case CurrentArsenalScreen::Ammo: return "Ammo";
  }
  // Reached only by a value outside the enum. With no default case above, a compiler can warn when
  // a new screen is left out of the switch.
  return "Rifles";
}

// The slots are mended before the page is drawn, because OpenRifles reads them to choose the rifle
// and place its equipped marker.
void ArsenalHandler::OnEnable() {
  CheckStoredSlots();
  OpenRifles();
}

// Scaling by the frame time keeps the speed the same at any frame rate: at 25 degrees a second a
// full turn takes 14.4 seconds.
void ArsenalHandler::Update() {
  if (showcase) showcase->Rotate({0, showcaseDegreesPerSecond * Time::deltaTime(), 0});
}

// A save from an older catalogue (or an edited one) can name a weapon that is not there: it is
// mended in the store, so the level arms the soldier with the same gun the arsenal shows.
void ArsenalHandler::CheckStoredSlots() {
  // Holds pointers to the preferences, so the assignment in the loop changes the stored slot and
  // not a copy.
  const std::pair<IntPref*, const std::vector<WeaponClass>*> slots[] = {{&DataSaver::currentWeaponSlot1, &AllRifles},
                                                                       {&DataSaver::currentWeaponSlot2, &AllShotguns}};
  for (const auto& [slot, catalogue] : slots) {
    const int stored = *slot;
    // An empty catalogue is skipped, as it has no index that could be stored instead. Otherwise 0
    // to size - 1 is kept: with 5 rifles, 4 stays while 5 and -1 become 0. The sign is tested
    // before the cast, which would turn -1 into a huge number.
    if (catalogue->empty() || (stored >= 0 && static_cast<size_t>(stored) < catalogue->size())) continue;
    Log::Warning(Cat("ArsenalHandler: the stored ", slot->key(), " ", stored, " names no weapon of the ",
                     catalogue->size(), " in its catalogue; 0 is stored instead"));
    *slot = 0;
  }
}

// Reads the store at each call, so a slot just written by EquipWeapon counts at once. The fallback
// 0 is also returned for an empty catalogue, so check the size before indexing with it.
int ArsenalHandler::EquippedRifle() const {
  const int i = DataSaver::currentWeaponSlot1;
  return i >= 0 && static_cast<size_t>(i) < AllRifles.size() ? i : 0;
}

int ArsenalHandler::EquippedShotgun() const {
  const int i = DataSaver::currentWeaponSlot2;
  return i >= 0 && static_cast<size_t>(i) < AllShotguns.size() ? i : 0;
}

// Ammo gets the rifles here, which is why callers that act on weapons check the screen themselves.
std::vector<ArsenalHandler::WeaponClass>& ArsenalHandler::Catalogue(CurrentArsenalScreen screen) {
  return screen == CurrentArsenalScreen::Shotguns ? AllShotguns : AllRifles;
}

// [SECTION] Screens

void ArsenalHandler::OpenRifles() {
  // RefreshModelsAndBars clears only the catalogue it is given, so the other family's models and
  // the grenade have to leave the showcase here.
  for (const WeaponClass& w : AllShotguns) SetActive(w.WeaponObject, false);
  SetActive(Grenade, false);
  // Must come before the calls below: OpenHighlighter picks the tab by it, and ShowSelection picks
  // the catalogue.
  currentArsenalScreen = CurrentArsenalScreen::Rifles;
  OpenHighlighter();
  // The lesson's rifle is only selected, not equipped. It needs at least three rifles, as its
  // index is 2; with fewer, the equipped rifle is selected as usual.
  const bool lesson = DataSaver::GlobalLevels == 7 && DataSaver::ShouldPlayLvl6TutorialNow &&
                      !DataSaver::TutorialLvl6Complete && static_cast<size_t>(kLessonRifle) < AllRifles.size();
  SelectCurrentRifle(lesson ? kLessonRifle : EquippedRifle());
  SetActive(RiflesPanel, true);
  SetActive(AmmoPanel, false);
  SetActive(ShotgunPanel, false);
}

// The counterpart of OpenRifles with no lesson to consider, so it starts from the equipped
// shotgun.
void ArsenalHandler::OpenShotguns() {
  for (const WeaponClass& w : AllRifles) SetActive(w.WeaponObject, false);
  SetActive(Grenade, false);
  currentArsenalScreen = CurrentArsenalScreen::Shotguns;
  OpenHighlighter();
  for (const WeaponClass& w : AllShotguns) SetActive(w.WeaponObject, false);
  SelectCurrentShotguns(EquippedShotgun());
  SetActive(ShotgunPanel, true);
  SetActive(AmmoPanel, false);
  SetActive(RiflesPanel, false);
}

// Sets up the page by hand, since ShowSelection returns at once for Ammo. currentSelectedWeapon
// keeps its last value meanwhile; both weapon screens select afresh when they open.
void ArsenalHandler::OpenAmmo() {
  for (const auto* family : {&AllRifles, &AllShotguns})
    for (const WeaponClass& w : *family) SetActive(w.WeaponObject, false);
  SetSprite(PriceIcon.get(), ADSprite);
  SetPriceText("FREE");
  // ShowSelection hides the price of an owned weapon, so it has to be switched on again before
  // FREE can be seen.
  if (WeaponPrice) WeaponPrice->gameObject()->SetActive(true);
  currentArsenalScreen = CurrentArsenalScreen::Ammo;
  OpenHighlighter();
  SetActive(AmmoPanel, true);
  SetActive(RiflesPanel, false);
  SetActive(ShotgunPanel, false);
  SetActive(EquipButton, false);
  SetActive(Equippedbutton, false);
  SetActive(UnlocksOnProgressionButton, false);
  SetSprite(BuyButtonImage.get(), BuyButtonGreenSprite);
  if (BuyButtonPriceOutline) BuyButtonPriceOutline->color = kOpaqueBlack;
  if (WeaponPrice) WeaponPrice->color = WhiteColor;
  SetActive(Buybutton, true);
  if (GrenadeAmountText) GrenadeAmountText->text = std::to_string(DataSaver::GrenadeCount);
  // The page's side shows what is on the showcase: the grenades, not the last weapon's bars.
  if (WeaponName) WeaponName->text = "Grenades";
  SetActive(StatBars, false);
  SetActive(Grenade, true);
}

void ArsenalHandler::OpenHighlighter() {
  // All highlighters go out first, so one stays lit at most. A list shorter than the screens
  // simply lights none for the screen it lacks.
  for (const Handle<GameObject>& h : CategoryBtnHighlighters) SetActive(h, false);
  const auto i = static_cast<size_t>(currentArsenalScreen);
  if (i < CategoryBtnHighlighters.size()) SetActive(CategoryBtnHighlighters[i], true);
}

// [SECTION] Selecting a weapon

void ArsenalHandler::SelectCurrentRifle(int currentWeaponIndex) {
  if (mainMenuManagerScript) mainMenuManagerScript->PlaySound(mainMenuManagerScript->SelectWeaponSound.get());
  // An index out of range falls back to the first rifle. With no rifles it is 0 too, and
  // ShowSelection returns before using it.
  if (currentWeaponIndex < 0 || static_cast<size_t>(currentWeaponIndex) >= AllRifles.size()) currentWeaponIndex = 0;
  currentSelectedWeapon = currentWeaponIndex;
  ShowSelection();
  if (mainMenuManagerScript) mainMenuManagerScript->VibrateDevice(0.02f);
}

// Expects the shotgun screen to be current: the index is checked against the shotguns, but
// ShowSelection looks it up in the catalogue of currentArsenalScreen.
void ArsenalHandler::SelectCurrentShotguns(int currentWeaponIndex) {
  if (mainMenuManagerScript) mainMenuManagerScript->PlaySound(mainMenuManagerScript->SelectWeaponSound.get());
  if (currentWeaponIndex < 0 || static_cast<size_t>(currentWeaponIndex) >= AllShotguns.size()) currentWeaponIndex = 0;
  currentSelectedWeapon = currentWeaponIndex;
  ShowSelection();
  if (mainMenuManagerScript) mainMenuManagerScript->VibrateDevice(0.02f);
}

// Keeps no state of its own, so it can be run again whenever the selection or the store has
// changed, as VideoReward does after a late reward.
void ArsenalHandler::ShowSelection() {
  const CurrentArsenalScreen screen = currentArsenalScreen;
  if (screen == CurrentArsenalScreen::Ammo) return;
  std::vector<WeaponClass>& catalogue = Catalogue(screen);
  if (catalogue.empty()) return;
  const int i = currentSelectedWeapon;
  const WeaponClass& weapon = catalogue[static_cast<size_t>(i)];
  if (WeaponName) WeaponName->text = weapon.Name;
  SetActive(StatBars, true);
  // Ownership decides between two sets of buttons: an owned weapon is equipped or can be, and
  // shows no price; one not owned shows its price with the buy or progression button.
  if (Owned(screen, i)) {
    if (WeaponPrice) WeaponPrice->gameObject()->SetActive(false);
    const int equipped = screen == CurrentArsenalScreen::Shotguns ? EquippedShotgun() : EquippedRifle();
    ShowOnly(i == equipped ? Equippedbutton : EquipButton);
  } else {
    ShowPriceOf(weapon);
  }
  RefreshModelsAndBars(screen);
}

void ArsenalHandler::ShowPriceOf(const WeaponClass& weapon) {
  // The first unlock kind that applies, in this order: cash, gold, progression, else an ad.
  Handle<GameObject> button = Buybutton;
  if (weapon.unlockedbyCash) {
    SetPriceLook(CashSprite, ChocolateColor, BuyButtonYellowSprite, WhiteColor);
  } else if (weapon.unlockedbyGold) {
    SetPriceLook(GoldSprite, ChocolateColor, BuyButtonYellowSprite, WhiteColor);
  } else if (weapon.UnlockOnProgression) {
    SetPriceLook("", ChocolateColor, BuyButtonYellowSprite, WhiteColor);
    button = UnlocksOnProgressionButton;
  } else {
    SetPriceLook(ADSprite, WhiteColor, BuyButtonGreenSprite, kOpaqueBlack);
  }
  SetPriceText(weapon.Price);
  // Both texts are filled whatever the unlock kind; ShowOnly below decides which button is seen.
  if (ProgressionLvlNo) ProgressionLvlNo->text = weapon.Price;
  if (WeaponPrice) WeaponPrice->gameObject()->SetActive(true);
  ShowOnly(button);
}

// An empty icon leaves the price icon as it was (a progression unlock shows none of its own).
void ArsenalHandler::SetPriceLook(const std::string& icon, const Color& text, const std::string& button,
                                  const Color& outline) {
  if (!icon.empty()) SetSprite(PriceIcon.get(), icon);
  if (WeaponPrice) WeaponPrice->color = text;
  SetSprite(BuyButtonImage.get(), button);
  if (BuyButtonPriceOutline) BuyButtonPriceOutline->color = outline;
}

// Sprite and tint change together, the tint being looked up by sprite name. A name without an
// entry in spriteTints leaves the image's colour from before.
void ArsenalHandler::SetSprite(Image* image, const std::string& sprite) {
  if (!image) return;
  image->sprite = sprite;
  for (const auto& [name, tint] : spriteTints)
    if (name == sprite) image->color = tint;
}

// The outline is a second text behind the price, so both must be given the same value or the old
// figure would show through.
void ArsenalHandler::SetPriceText(const std::string& value) {
  if (WeaponPrice) WeaponPrice->text = value;
  if (BuyButtonPriceOutline) BuyButtonPriceOutline->text = value;
}

// Sets all four buttons in one pass, comparing the objects themselves, so the previous button goes
// off without the caller knowing which it was.
void ArsenalHandler::ShowOnly(const Handle<GameObject>& button) {
  for (const Handle<GameObject>* b : {&Buybutton, &Equippedbutton, &EquipButton, &UnlocksOnProgressionButton})
    SetActive(*b, b->get() == button.get());
}

void ArsenalHandler::RefreshModelsAndBars(CurrentArsenalScreen screen) {
  std::vector<WeaponClass>& catalogue = Catalogue(screen);
  // Clears the whole catalogue before marking, so the previous weapon's model and markers need not
  // be remembered.
  for (const WeaponClass& w : catalogue) {
    SetActive(w.WeaponObject, false);
    SetActive(w.Highlighter, false);
    SetActive(w.SelectedGunIcon, false);
  }
  // The equipped marker and the selection are separate: with rifle 0 equipped and rifle 2
  // selected, entry 0 keeps its equipped icon while entry 2 gets the highlight and the model.
  const int equipped = screen == CurrentArsenalScreen::Shotguns ? EquippedShotgun() : EquippedRifle();
  if (static_cast<size_t>(equipped) < catalogue.size()) SetActive(catalogue[static_cast<size_t>(equipped)].SelectedGunIcon, true);
  // The models and bars follow the selection of the screen shown only.
  if (screen != currentArsenalScreen || static_cast<size_t>(currentSelectedWeapon) >= catalogue.size()) return;
  const WeaponClass& selected = catalogue[static_cast<size_t>(currentSelectedWeapon)];
  SetActive(selected.WeaponObject, true);
  SetActive(selected.Highlighter, true);
  if (DamageBarFiller) DamageBarFiller->SetFillAmount(selected.weaponProperties.Damage);
  if (FireRateBarFiller) FireRateBarFiller->SetFillAmount(selected.weaponProperties.FireRate);
  if (AmmoBarFiller) AmmoBarFiller->SetFillAmount(selected.weaponProperties.Ammo);
}

void ArsenalHandler::WeaponHighlighterRifles() { RefreshModelsAndBars(CurrentArsenalScreen::Rifles); }

void ArsenalHandler::WeaponHighlighterShotguns() { RefreshModelsAndBars(CurrentArsenalScreen::Shotguns); }

// Looks at each button's own active flag, so the answer does not depend on whether the page around
// it is shown. ShowOnly leaves at most one on, so the order of the search does not matter.
std::string ArsenalHandler::ShownActionButton() const {
  for (const Handle<GameObject>* b : {&Buybutton, &Equippedbutton, &EquipButton, &UnlocksOnProgressionButton})
    if (*b && (*b)->activeSelf()) return (*b)->name;
  return "";
}

// [SECTION] Buying

void ArsenalHandler::Buy() {
  if (mainMenuManagerScript && mainMenuManagerScript->settingsManager)
    mainMenuManagerScript->settingsManager->PlayButtonClick();
  if (currentArsenalScreen == CurrentArsenalScreen::Ammo) {
    buyAmmoOnReward();
    return;
  }
  const std::vector<WeaponClass>& catalogue = Catalogue(currentArsenalScreen);
  // The cast also covers a negative index, which becomes a number far above the catalogue's size.
  if (static_cast<size_t>(currentSelectedWeapon) >= catalogue.size()) return;
  const WeaponClass& weapon = catalogue[static_cast<size_t>(currentSelectedWeapon)];
  // Cash is tried before gold, the same order as in ShowPriceOf, so the currency taken is the one
  // whose icon is on show. A weapon with none of the three flags leads to no purchase.
  if (weapon.unlockedbyCash) {
    BuyUsingCash();
  } else if (weapon.unlockedbyGold) {
    BuyUsingGold();
  } else if (weapon.unlockedbyAD) {
    BuyUsingRewardedVideo();
  }
}

void ArsenalHandler::BuyUsingCash() { Pay(false); }

void ArsenalHandler::BuyUsingGold() { Pay(true); }

// Cash and gold share this one path and differ in the purse, the analytics names and nothing else.
// It acts on the current selection, so it turns back for Ammo and for an index outside the
// catalogue.
void ArsenalHandler::Pay(bool gold) {
  const CurrentArsenalScreen screen = currentArsenalScreen;
  const std::vector<WeaponClass>& catalogue = Catalogue(screen);
  if (screen == CurrentArsenalScreen::Ammo || static_cast<size_t>(currentSelectedWeapon) >= catalogue.size()) return;
  const int index = currentSelectedWeapon;
  const WeaponClass weapon = catalogue[static_cast<size_t>(index)];
  // A reference, so that the subtraction below reaches the stored currency.
  IntPref& purse = gold ? DataSaver::Gold : DataSaver::Cash;
  const int price = ReadPrice(weapon.Price);
  // Having exactly the price is enough: 300 buys a weapon at 300 and leaves 0, while 299 opens the
  // notice and changes nothing.
  if (purse < price) {
    if (mainMenuManagerScript) mainMenuManagerScript->OpenNotEnoughCash();
  } else {
    purse = purse - price;
    // The unlock is stored before Equip runs, so the weapon put into the slot is already owned.
    Unlocked(screen, index);
    ShowOnly(EquipButton);
    UpdateIconAndName(weapon.Name, weapon.WeaponSprite, index, screen == CurrentArsenalScreen::Rifles);
    if (mainMenuManagerScript) mainMenuManagerScript->OpenWeaponUnlocked();
    AnalyticsManager::CustomBtnEvent(Cat(gold ? "BoughtusingGold" : "BoughtusingCash", weapon.Name));
    // Equips the purchase at once, replacing the Equip button set above with the equipped one.
    Equip();
    const int global = DataSaver::GlobalLevels;
    AdjustEventsData spend;
    spend.levelNumber = std::to_string(global);
    spend.asset = gold ? "Gold" : "Cash";
    spend.asset_amount = std::to_string(price);
    spend.asset_source = "Arsenal";
    spend.asset_item = weapon.Name;
    AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Spend, spend);
    // Sent after the payment, so the balance reported is what remains: 500 less a price of 300 is
    // reported as 200.
    AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                                 AdjustEventsData::Balance(global, DataSaver::Gold, DataSaver::Cash));
    DataSaver::BuyThreeWeapons.Add(1);
  }
  // Runs after a refusal as well as after a purchase, so the currency display matches the store
  // either way.
  if (mainMenuManagerScript) mainMenuManagerScript->UpdateAllCurrency();
}

// Unlocks nothing by itself: the callback does, if the reward was granted and the handle to this
// page still holds. The placement joins index and screen, as in "Unlocked3Shotguns".
void ArsenalHandler::BuyUsingRewardedVideo() {
  const CurrentArsenalScreen screen = currentArsenalScreen;
  const int index = currentSelectedWeapon;
  // The reward is for the weapon on show now: the player can pick another while a slow ad plays,
  // and must get the one the ad was watched for, not whatever is selected when it ends.
  Controller::RewardedVideo(
      [self = Handle<ArsenalHandler>(this), screen, index](bool granted) {
        if (granted && self) self->VideoReward(screen, index);
      },
      Cat("Unlocked", index, CurrentArsenalScreenName(screen)));
}

// Relies on its arguments and not on the current selection, and checks them again because they
// come from outside and may arrive long after the request.
void ArsenalHandler::VideoReward(CurrentArsenalScreen screen, int weaponIndex) {
  const std::vector<WeaponClass>& catalogue = Catalogue(screen);
  if (screen == CurrentArsenalScreen::Ammo || weaponIndex < 0 || static_cast<size_t>(weaponIndex) >= catalogue.size())
    return;
  const WeaponClass weapon = catalogue[static_cast<size_t>(weaponIndex)];
  Unlocked(screen, weaponIndex);
  UpdateIconAndName(weapon.Name, weapon.WeaponSprite, weaponIndex, screen == CurrentArsenalScreen::Rifles);
  // The notice opens only while this page is showing; the unlock and the equipping happen even if
  // the player has left it.
  if (mainMenuManagerScript && gameObject()->activeInHierarchy()) mainMenuManagerScript->OpenWeaponUnlocked();
  AnalyticsManager::CustomBtnEvent(Cat("BoughtusingVideo", weapon.Name));
  // Has to precede ShowSelection, which reads the slot. If the ad was for rifle 3 while the
  // equipped rifle 1 is on show, rifle 1's button then changes from equipped to Equip.
  EquipWeapon(screen, weaponIndex);
  DataSaver::BuyThreeWeapons.Add(1);
  // The buttons, price and markers of what is shown now, which may be another weapon or screen.
  if (currentArsenalScreen != CurrentArsenalScreen::Ammo) ShowSelection();
}

// Ammo would be stored as a rifle here; both callers return on that screen before they get this
// far.
void ArsenalHandler::Unlocked(CurrentArsenalScreen screen, int index) {
  if (screen == CurrentArsenalScreen::Shotguns) {
    DataSaver::SetShotgunUnlocked(index);
  } else {
    DataSaver::SetRifleUnlocked(index);
  }
}

// [SECTION] Equipping

void ArsenalHandler::Equip() {
  if (mainMenuManagerScript && mainMenuManagerScript->settingsManager)
    mainMenuManagerScript->settingsManager->PlayButtonClick();
  EquipWeapon(currentArsenalScreen, currentSelectedWeapon);
}

// Takes the weapon as arguments because a late ad reward may equip one that is not on show.
void ArsenalHandler::EquipWeapon(CurrentArsenalScreen screen, int index) {
  // The buttons belong to the weapon on show, so they change only when that is the one being
  // equipped.
  if (screen == currentArsenalScreen && index == currentSelectedWeapon) ShowOnly(Equippedbutton);
  if (screen != CurrentArsenalScreen::Ammo) {
    std::vector<WeaponClass>& catalogue = Catalogue(screen);
    // A family has one slot, so its old marker is cleared before the new one is set. The other
    // family's marker stays, as its slot is untouched.
    for (const WeaponClass& w : catalogue) SetActive(w.SelectedGunIcon, false);
    // The slot is written only for an index the catalogue has, which keeps the stored value within
    // the range CheckStoredSlots enforces.
    if (index >= 0 && static_cast<size_t>(index) < catalogue.size()) {
      (screen == CurrentArsenalScreen::Shotguns ? DataSaver::currentWeaponSlot2 : DataSaver::currentWeaponSlot1) = index;
      SetActive(catalogue[static_cast<size_t>(index)].SelectedGunIcon, true);
      AnalyticsManager::CustomBtnEvent(Cat("equipped", catalogue[static_cast<size_t>(index)].Name));
    }
  }
  // Equipping moves the arsenal lesson on, under the same level number that OpenRifles tests,
  // until the lesson is marked complete.
  if (DataSaver::GlobalLevels == 7 && !DataSaver::TutorialLvl6Complete && mainMenuManagerScript)
    mainMenuManagerScript->ActivateTutorialPanelLvl6(3);
  PlayEquipSound(EquipSoundClip);
  PlayEquipParticle(true);
}

void ArsenalHandler::PlayEquipSound(const AudioClipRef& _clip) {
  if (!EquipSoundSource) return;
  // A sound still playing is stopped before the clip is swapped, so equipping twice quickly starts
  // the sound over.
  if (EquipSoundSource->isPlaying()) EquipSoundSource->Stop();
  EquipSoundSource->clip = _clip;
  EquipSoundSource->Play();
}

void ArsenalHandler::PlayEquipParticle(bool _equip) {
  // Both effects go off first, so equipping again switches the same effect off and on instead of
  // leaving it on unchanged.
  SetActive(EquipParticle, false);
  SetActive(BoughtParticle, false);
  SetActive(_equip ? EquipParticle : BoughtParticle, true);
}

// [SECTION] Grenades

void ArsenalHandler::buyAmmoOnReward() {
  if (mainMenuManagerScript && mainMenuManagerScript->settingsManager)
    mainMenuManagerScript->settingsManager->PlayButtonClick();
  // As with weapons, the grenades are given in the callback, so an ad that grants no reward adds
  // none.
  Controller::RewardedVideo(
      [self = Handle<ArsenalHandler>(this)](bool granted) {
        if (granted && self) self->GrenadeVideoReward();
      },
      Cat("buy_Grenade_Shop", currentSelectedWeapon, "Ammo"));
}

void ArsenalHandler::GrenadeVideoReward() {
  // The text is written after the count is raised, so it shows the new total: 4 grenades become 7.
  DataSaver::GrenadeCount.Add(kGrenadesPerAd);
  if (GrenadeAmountText) GrenadeAmountText->text = std::to_string(DataSaver::GrenadeCount);
  AnalyticsManager::CustomBtnEvent("grenadeboughtUsingShop");
}

// [SECTION] Weapon-unlocked notice

void ArsenalHandler::UpdateIconAndName(const std::string& Name, const std::string& _icon, int weaponIndex,
                                       bool isRifle) {
  // The loop over both families below turns on one picture at most, and the old one off: for
  // shotgun 1, rifle 1 stays hidden because the family must match as well as the index.
  if (WeaponNameOnUnlockPanel) WeaponNameOnUnlockPanel->text = Name;
  if (WeaponIconOnUnlockPanel) WeaponIconOnUnlockPanel->sprite = _icon;
  // The picture of that weapon, drawn over the icon's rect.
  for (const auto* family : {&AllRifles, &AllShotguns})
    for (size_t i = 0; i < family->size(); ++i)
      SetActive((*family)[i].UnlockPicture,
                (family == &AllRifles) == isRifle && static_cast<int>(i) == weaponIndex);
  ApplyWeaponIconSize(isRifle, weaponIndex);
}

void ArsenalHandler::ApplyWeaponIconSize(bool isRifle, int index) {
  Image* image = WeaponIconOnUnlockPanel.get();
  const std::vector<WeaponIconSettings>& settings = isRifle ? rifleIconSettings : shotgunIconSettings;
  // The settings are a list apart from the catalogue and may be shorter; a weapon without an entry
  // leaves the icon placed as it was.
  if (!image || index < 0 || static_cast<size_t>(index) >= settings.size()) return;
  settings[static_cast<size_t>(index)].ApplyTo(*image);
}

}  // namespace gv
