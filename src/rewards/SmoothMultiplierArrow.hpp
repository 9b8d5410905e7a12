#pragma once

#include <array>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/tween/Tween.hpp"
#include "rewards/RewardBarRules.hpp"
#include "rewards/RewardsLevel.hpp"

namespace gv {

class AudioSource;
class Button;
class RectTransform;
class Text;
class Transform;

// The multiplier bar whose arrow sweeps to and fro over the fields, eased; the field nearest to it
// is selected, grows, and its multiplied reward shows on the reward button. The button stops the
// arrow and asks for a rewarded ad; once granted, the level's cash is paid multiplied (the count-up
// already paid it once, so the bar adds the rest), the total counts up again, the celebration shows
// and the level is left 4 seconds later. It sits on MultiplierBarObj and starts when that is first
// shown.
class SmoothMultiplierArrow : public Behaviour {
 public:
  Handle<RectTransform> arrow;
  std::vector<Handle<RectTransform>> multiplierPositions;  // field centres, left to right
  std::vector<Handle<Transform>> multiplierObjects;        // field views, scaled to mark the selected one
  float moveDuration = 2;  // seconds for one sweep from the first field to the last
  Handle<Button> rewardButton;
  Handle<Text> rewardText;
  Handle<GameObject> ParticlePanel;
  Handle<Text> ParticlePanelAmountText;
  int baseReward = 0;  // cash: the controller's TotalRewardPrivate when first shown
  std::array<int, 5> multiplierValues = kFieldMultipliers;
  InterfaceHandle<RewardsLevel> gameplayHandler;
  Handle<AudioSource> CongratulationsSound, CoinCollectSound;
  AudioClipRef CoinCollectClip;
  int currentIndex = 0;
  Tween arrowTween;
  float coinSoundCooldown = 0.05f;  // seconds of game time between two coin sounds
  float lastCoinSoundTime = -1;     // game time of the last coin sound

  static constexpr float kSelectedScale = 1.2f;
  static constexpr float kScaleSeconds = 0.2f;
  static constexpr float kCountUpSeconds = 1;
  static constexpr double kLeaveAfterSeconds = 4;
  static constexpr float kSoundGate = 0.05f;  // the stored Sounds volume it takes to play

  void OnRewardButtonPressed();
  // The payout without an ad.
  void GiveReward();
  void StartSmoothArrow();
  // The payout, then the level is left.
  Routine WaitForDeactivation();
  void UpdateVisuals();
  void PlayCoinCollectSound();

  bool paid() const { return paid_; }

 protected:
  void Start() override;

 private:
  int multiplierAt(int index) const;
  void PayOut();

  bool stopped_ = false;
  bool paid_ = false;
};

}  // namespace gv
