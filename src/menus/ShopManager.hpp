#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "menus/content/ShopDef.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/DateTime.hpp"
#include "progress/Pref.hpp"

namespace gv {

class AudioSource;
class Button;
class Text;

// The shop page of the menu. Nothing is sold for money: each ad offer pays its cash or gold once
// its number of rewarded ads has been watched (the count is stored per offer type and quantity),
// and two free ladders, one for cash and one for gold, pay their next step for one ad each and
// rest for 12 hours of the calendar clock after the last step. It lives on the shop panel, so it
// loads and checks everything each time the panel is shown, and its checks and notices end when
// the panel closes.
//
// [SECTION] Becoming active
// [SECTION] Ad offers
// [SECTION] Free ladders
// [SECTION] Notices and sounds
class ShopManager : public Behaviour {
 public:
  // One offer on the panel.
  struct ShopButton {
    std::string name;  // label for the designer
    ShopItemOption itemOption;
    Handle<Button> button;
    Handle<Text> progressText;  // may be absent
  };

  std::vector<ShopButton> shopButtons;
  Handle<GameObject> RewardGotPanel, RemainingAdsPanel;
  Handle<Text> RewardGotText, RemainingAdsText;
  Handle<GameObject> CashParticle, GoldParticle;
  Handle<AudioSource> RemainingAdsSound, CongratulationsSound, CoinCollectSound;
  AudioClipRef CoinCollectClip;
  // Ads watched per offer, by the offer's stored key, mirrored in the preference store.
  std::map<std::string, int> adProgress;
  std::string currentRewardTypeString;  // "cash" or "gold" of the last reward
  float coinSoundCooldown = 0.05f;      // seconds
  double lastCoinSoundTime = -1;        // game seconds; -1 none yet

  std::vector<int> cashRewards{750, 1000, 1500, 2500};
  Handle<Button> cashFreeButton;
  Handle<Text> cashCooldownText;
  std::vector<Handle<GameObject>> cashRewardHighlighters;
  float cashCooldownHours = 12;
  int cashCurrentIndex = 0;
  DateTime cashNextReset;  // local time
  bool cashCooldown = false;

  std::vector<int> goldRewards{5, 10, 15, 30};
  Handle<Button> goldFreeButton;
  Handle<Text> goldCooldownText;
  std::vector<Handle<GameObject>> goldRewardHighlighters;
  float goldCooldownHours = 12;
  int goldCurrentIndex = 0;
  DateTime goldNextReset;
  bool goldCooldown = false;

  // The reward-got notice's running hide routine (the menu starts and stops it; none when empty).
  RoutineId rewardGotHideRoutine;

  static constexpr double kCheckSeconds = 1;  // the ladders' rest checks repeat this often

  // Offers and ladders from the catalogue (content/menus/shop.json); the buttons stay as wired.
  void Configure(const ShopDef& def);

  // [SECTION] Ad offers
  void ShowRewardedAd(const ShopItemOption& itemOption);
  static std::string GetProgressKey(const ShopItemOption& itemOption);

  // [SECTION] Free ladders
  void ClaimCash();
  void ClaimGold();
  void CheckCashCooldown();
  void CheckGoldCooldown();

  // [SECTION] Notices and sounds
  void PlayCoinCollectSound();
  // The reward-got notice's hide: after MainMenuManagerScript::kRewardGotSeconds of game time.
  Routine HideRewardGotPanel();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One ladder's fields and keys, so that cash and gold share their steps.
  struct Ladder {
    std::vector<int>& rewards;
    Handle<Button>& freeButton;
    Handle<Text>& cooldownText;
    std::vector<Handle<GameObject>>& highlighters;
    float& cooldownHours;
    int& currentIndex;
    DateTime& nextReset;
    bool& cooldown;
    IntPref& claimedIndex;
    BoolPref& wasCoolDownActive;
    DateTimePref& resetTime;
    const char* type;       // "cash"
    const char* asset;      // "Cash"
    const char* placement;  // "RWD_Cash_Shop_amount"
  };
  Ladder CashLadder();
  Ladder GoldLadder();

  void OnAdWatched(const ShopItemOption& itemOption);
  void GrantReward(const ShopItemOption& itemOption);
  void UpdateButtons();
  void UpdateButtonProgress(const ShopButton& buttonConfig);
  void LoadLadder(Ladder ladder);
  void Claim(Ladder ladder);
  void Reward(Ladder ladder);
  void StartCooldown(Ladder ladder);
  void UpdateLadderUI(Ladder ladder);
  void CheckCooldown(Ladder ladder);
  // Pays `amount` of `type` ("cash" or "gold"): the store, the notice, the read-outs, analytics.
  void Pay(std::string_view type, int amount, const char* assetType);
};

}  // namespace gv
