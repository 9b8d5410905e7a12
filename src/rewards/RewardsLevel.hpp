#pragma once

namespace gv {

class Text;

// What the result screen's parts (the level bar, the multiplier bars, the briefcase reward) ask of
// the controller of the level being played. The controller implements it; the scene builder hands
// it to each part, and every part copes without one (a test world of the result screen alone).
class RewardsLevel {
 public:
  virtual int RewardLevelIndex() const = 0;  // the level index being played; 0 is the tutorial
  // The cash the level pays, before any multiplier, and where the result screen shows the total.
  virtual int LevelCashReward() const = 0;
  virtual void SetLevelCashReward(int cash) = 0;
  virtual Text* TotalRewardLabel() const = 0;
  virtual void UpdateCurrency() = 0;  // the HUD's cash and gold, after a payment
  virtual void IncreaseMultiplierBarUsed() = 0;
  virtual void IncreaseRwdAdsWatched() = 0;
  // The briefcase reward screen is left for the main HUD.
  virtual void ShowMainUiAfterReward() = 0;
  virtual void WeaponRewardPopUpActivate() = 0;
  virtual void ClaimBriefCaseRewards() = 0;
  // Stores the advanced level and goes on to the next one.
  virtual void Next() = 0;

 protected:
  ~RewardsLevel() = default;
};

}  // namespace gv
