#include "menus/ShopManager.hpp"

#include <algorithm>
#include <cstdio>

#include "menus/MainMenuManagerScript.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"

namespace gv {
namespace {

constexpr const char* kCheckCash = "CheckCashCooldown";
constexpr const char* kCheckGold = "CheckGoldCooldown";

// A button that cannot be pressed (a resting ladder, an offer being asked for) is drawn faded, so
// the player sees it at a glance.
void SetInteractable(const Handle<Button>& button, bool interactable) {
  if (!button) return;
  button->interactable = interactable;
  if (auto* look = button->GetComponent<Image>()) look->color.a = interactable ? 1.0f : 0.35f;
}

// "Reset in: 11h 59m 59s": the whole hours, minutes and seconds of what is left, two digits each.
std::string ResetText(double remainingSeconds) {
  const auto total = static_cast<long long>(remainingSeconds);
  char text[64];
  std::snprintf(text, sizeof text, "Reset in: %02lldh %02lldm %02llds", total / 3600, total / 60 % 60, total % 60);
  return text;
}

MainMenuManagerScript* Menu() { return MainMenuManagerScript::Instance(); }

}  // namespace

void ShopManager::Configure(const ShopDef& def) {
  cashRewards = def.cashRewards;
  goldRewards = def.goldRewards;
  cashCooldownHours = def.cashCooldownHours;
  goldCooldownHours = def.goldCooldownHours;
  coinSoundCooldown = def.coinSoundCooldown;
}

void ShopManager::Awake() {
  RegisterMethod(kCheckCash, [this] { CheckCashCooldown(); });
  RegisterMethod(kCheckGold, [this] { CheckGoldCooldown(); });
}

// [SECTION] Becoming active

void ShopManager::OnEnable() {
  // Notices left from an earlier visit (a reward paid while the shop was closed) do not greet the
  // player on the next one.
  if (RewardGotPanel) RewardGotPanel->SetActive(false);
  if (RemainingAdsPanel) RemainingAdsPanel->SetActive(false);
  UpdateButtons();
  LoadLadder(CashLadder());
  LoadLadder(GoldLadder());
  // Delayed calls outlive a hidden panel: restarted, not stacked, on each showing.
  CancelInvoke(kCheckCash);
  CancelInvoke(kCheckGold);
  InvokeRepeating(kCheckCash, kCheckSeconds, kCheckSeconds);
  InvokeRepeating(kCheckGold, kCheckSeconds, kCheckSeconds);
}

void ShopManager::OnDisable() {
  // The shop's timers end with its panel: no check runs and no notice hides on another page.
  CancelInvoke(kCheckCash);
  CancelInvoke(kCheckGold);
  rewardGotHideRoutine = {};  // the routine itself stopped with the panel
  if (RewardGotPanel) RewardGotPanel->SetActive(false);
  if (RemainingAdsPanel) RemainingAdsPanel->SetActive(false);
}

// [SECTION] Ad offers

std::string ShopManager::GetProgressKey(const ShopItemOption& itemOption) {
  return Cat(itemOption.itemType, "_", itemOption.quantity, "_AdsWatched");
}

void ShopManager::UpdateButtons() {
  for (const ShopButton& b : shopButtons) UpdateButtonProgress(b);
}

void ShopManager::UpdateButtonProgress(const ShopButton& buttonConfig) {
  const ShopItemOption& offer = buttonConfig.itemOption;
  const std::string key = GetProgressKey(offer);
  const int count = Prefs::GetInt(key, 0);
  adProgress[key] = count;
  SetInteractable(buttonConfig.button, count < offer.adRequirement);
  if (buttonConfig.progressText) buttonConfig.progressText->text = Cat(count, "/", offer.adRequirement);
}

void ShopManager::ShowRewardedAd(const ShopItemOption& itemOption) {
  if (!Controller::Instance) return;
  // The offer asked for is the one paid, whatever happens on the panel meanwhile.
  Controller::RewardedVideo(
      [self = Handle<ShopManager>(this), itemOption](bool granted) {
        if (granted && self) self->OnAdWatched(itemOption);
      },
      Cat("RewardShopItem_", itemOption.name));
}

void ShopManager::OnAdWatched(const ShopItemOption& itemOption) {
  const std::string key = GetProgressKey(itemOption);
  const int count = SaturatingAdd(Prefs::GetInt(key, 0), 1);
  Prefs::SetInt(key, count);
  adProgress[key] = count;
  if (count < itemOption.adRequirement) {
    if (RemainingAdsText) RemainingAdsText->text = Cat(itemOption.adRequirement - count, " Ads Remaining!");
    if (MainMenuManagerScript* menu = Menu()) menu->ActivateRemainingAdsPanel(true);
  } else {
    GrantReward(itemOption);
    Prefs::SetInt(key, 0);
    adProgress[key] = 0;
  }
  Prefs::Save();
  UpdateButtons();
}

void ShopManager::GrantReward(const ShopItemOption& itemOption) {
  currentRewardTypeString = itemOption.itemType;
  if (itemOption.itemType != "cash" && itemOption.itemType != "gold") return;  // pays nothing
  Pay(itemOption.itemType, itemOption.quantity, "Rewarded");
}

void ShopManager::Pay(std::string_view type, int amount, const char* assetType) {
  const bool cash = type == "cash";
  currentRewardTypeString = std::string(type);
  if (RewardGotText) RewardGotText->text = Cat("You got ", amount, cash ? " Cash!" : " Gold!");
  (cash ? DataSaver::Cash : DataSaver::Gold).Add(amount);
  MainMenuManagerScript* menu = Menu();
  if (menu) {
    menu->ActivateRewardGotPanel(true);
    menu->UpdateAllCurrency();
  }
  const int level = DataSaver::GlobalLevels;
  AdjustEventsData earn;
  earn.levelNumber = std::to_string(level);
  earn.asset = cash ? "Cash" : "Gold";
  earn.asset_amount = std::to_string(amount);
  earn.asset_source = "Shop";
  earn.asset_type = assetType;
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Earn, earn);
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                               AdjustEventsData::Balance(level, DataSaver::Gold, DataSaver::Cash));
}

// [SECTION] Free ladders

ShopManager::Ladder ShopManager::CashLadder() {
  return {cashRewards,       cashFreeButton,     cashCooldownText,
          cashRewardHighlighters, cashCooldownHours, cashCurrentIndex,
          cashNextReset,     cashCooldown,       DataSaver::ClaimedCashIndex,
          DataSaver::wasCashCoolDownActive, DataSaver::CashResetTime, "cash", "Cash", "RWD_Cash_Shop_amount"};
}

ShopManager::Ladder ShopManager::GoldLadder() {
  return {goldRewards,       goldFreeButton,     goldCooldownText,
          goldRewardHighlighters, goldCooldownHours, goldCurrentIndex,
          goldNextReset,     goldCooldown,       DataSaver::ClaimedGoldIndex,
          DataSaver::wasGoldCoolDownActive, DataSaver::GoldResetTime, "gold", "Gold", "RWD_Gold_Shop_amount"};
}

void ShopManager::LoadLadder(Ladder l) {
  l.currentIndex = l.claimedIndex;
  const int steps = static_cast<int>(l.rewards.size());
  if (l.currentIndex < 0 || l.currentIndex >= steps) {
    Log::Warning(Cat("ShopManager: the stored ", l.claimedIndex.key(), " ", l.currentIndex, " is not a step of the ",
                     l.type, " ladder (", steps, " steps); step 0 is used"));
    l.currentIndex = 0;
  }
  l.cooldown = false;
  if (l.wasCoolDownActive) {
    const std::string stored = Prefs::GetString(l.resetTime.key());
    if (!DateTime::TryParse(stored))
      Log::Warning(Cat("ShopManager: the stored ", l.resetTime.key(), " \"", stored, "\" is not a time as ",
                       "MM/dd/yyyy HH:mm:ss; it reads as 01/01/0001 00:00:00, a finished rest"));
    l.nextReset = l.resetTime;
    l.cooldown = l.nextReset > DateTime::Now();
  }
  CheckCooldown(l);
  UpdateLadderUI(l);
}

void ShopManager::ClaimCash() { Claim(CashLadder()); }
void ShopManager::ClaimGold() { Claim(GoldLadder()); }

void ShopManager::Claim(Ladder l) {
  if (l.cooldown || l.rewards.empty() || !Controller::Instance) return;
  SetInteractable(l.freeButton, false);
  const int amount = l.rewards[static_cast<size_t>(std::clamp<int>(l.currentIndex, 0, static_cast<int>(l.rewards.size()) - 1))];
  const bool cash = std::string_view(l.type) == "cash";
  const Handle<ShopManager> self(this);
  // The button comes back on any answer: a reward, an ad closed without one, or no ad at all.
  Controller::RewardedVideo(
      [self, cash](bool granted) {
        if (!self) return;
        Ladder ladder = cash ? self->CashLadder() : self->GoldLadder();
        SetInteractable(ladder.freeButton, true);
        if (granted) self->Reward(ladder);
        self->UpdateLadderUI(ladder);
      },
      Cat(l.placement, amount),
      [self, cash] {
        if (self) self->UpdateLadderUI(cash ? self->CashLadder() : self->GoldLadder());
      });
}

void ShopManager::Reward(Ladder l) {
  // A rest that began while this ad played (the same ladder claimed from a second visit) pays no
  // extra step.
  if (l.cooldown || l.rewards.empty()) return;
  const int steps = static_cast<int>(l.rewards.size());
  l.currentIndex = std::clamp(l.currentIndex, 0, steps - 1);
  Pay(l.type, l.rewards[static_cast<size_t>(l.currentIndex)], "Timed_Rewarded");
  if (l.currentIndex < steps - 1) {
    ++l.currentIndex;
  } else {
    StartCooldown(l);
  }
  l.claimedIndex = l.currentIndex;
  UpdateLadderUI(l);
}

void ShopManager::StartCooldown(Ladder l) {
  l.cooldown = true;
  l.nextReset = DateTime::Now().AddSeconds(static_cast<double>(l.cooldownHours) * 3600.0);
  l.resetTime = l.nextReset;
  l.wasCoolDownActive = true;
  l.claimedIndex = 0;
  l.currentIndex = 0;
  Prefs::Save();
}

void ShopManager::UpdateLadderUI(Ladder l) {
  SetInteractable(l.freeButton, !l.cooldown);
  if (l.cooldownText) l.cooldownText->text.clear();
  for (size_t i = 0; i < l.highlighters.size(); ++i)
    if (l.highlighters[i]) l.highlighters[i]->SetActive(!l.cooldown && static_cast<int>(i) == l.currentIndex);
}

void ShopManager::CheckCashCooldown() { CheckCooldown(CashLadder()); }
void ShopManager::CheckGoldCooldown() { CheckCooldown(GoldLadder()); }

void ShopManager::CheckCooldown(Ladder l) {
  if (!l.cooldown) return;
  const DateTime now = DateTime::Now();
  const double period = static_cast<double>(l.cooldownHours) * 3600.0;
  // A clock turned back would stretch the rest past its length: it never shows (or lasts) more
  // than one period from now, and the end moved in is stored.
  if (l.nextReset.SecondsSince(now) > period) {
    l.nextReset = now.AddSeconds(period);
    l.resetTime = l.nextReset;
  }
  const double remaining = l.nextReset.SecondsSince(now);
  if (remaining <= 0) {
    l.cooldown = false;
    l.wasCoolDownActive = false;
    UpdateLadderUI(l);
    return;
  }
  if (l.cooldownText) l.cooldownText->text = ResetText(remaining);
}

// [SECTION] Notices and sounds

Routine ShopManager::HideRewardGotPanel() {
  co_await wait(MainMenuManagerScript::kRewardGotSeconds);
  rewardGotHideRoutine = {};
  if (MainMenuManagerScript* menu = Menu()) menu->ActivateRewardGotPanel(false);
}

void ShopManager::PlayCoinCollectSound() {
  if (DataSaver::Sounds < 0.05f || !CoinCollectSound) return;
  const double now = Time::time();
  if (lastCoinSoundTime >= 0 && now - lastCoinSoundTime < coinSoundCooldown) return;
  CoinCollectSound->PlayOneShot(CoinCollectClip);
  lastCoinSoundTime = now;
}

}  // namespace gv
