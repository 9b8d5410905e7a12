#pragma once

#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/math/Vector3.hpp"
#include "rewards/RewardsLevel.hpp"

namespace gv {

class AudioSource;
class Button;
class RectTransform;
class Text;

// The multiplier bar whose arrow steps from field to field (one second a step at the initial
// speed, to and fro); the field just reached grows, and the field the arrow heads to is the
// selected one, its multiplied reward shown on the stop button. The button stops the arrow and asks
// for a rewarded ad; once granted, the extra cash of the selected multiplier is paid, counted up,
// celebrated, and the level is left 4 seconds later. It sits on MultiplierBarObj and starts when
// that is first shown.
//
// A stop lets the step under way finish, so the arrow lands on the selected field; the selection
// itself no longer moves, so the bar pays the multiplier the button showed when it was pressed.
class MultiplierBar : public Behaviour {
 public:
  std::vector<Handle<RectTransform>> multipliers;  // field views, left to right
  Handle<RectTransform> arrow;
  float moveSpeed = 1;         // step progress per second (a step takes 1 / moveSpeed seconds)
  float scaleMultiplier = 1.5f;  // growth of the field the arrow has reached
  float scaleSpeed = 0.1f;     // growth or shrink progress per frame
  int currentMultiplier = 0;   // the field the arrow heads to: the selected field
  int previousMultiplier = -1;  // the field last reached (grown)
  bool isMoving = true;
  bool movingForward = true;
  Vector3 targetPosition;      // local position the arrow steps to
  Handle<Button> stopButton;
  float positionThreshold = 0.01f;  // arrival distance, reference units
  InterfaceHandle<RewardsLevel> gameplayHandler;
  bool RewardMultiplied = false;  // the ad was granted
  Handle<Text> MultpliedRewardTextInBtn;
  Handle<GameObject> Flare;  // may be absent
  Handle<GameObject> ParticlePanel;
  Handle<Text> ParticlePanelAmountText;
  Handle<AudioSource> CongratulationsSound, CoinCollectSound;
  AudioClipRef CoinCollectClip;
  float coinSoundCooldown = 0.05f;  // seconds of game time between two coin sounds
  float lastCoinSoundTime = -1;     // game time of the last coin sound

  static constexpr float kCountUpSeconds = 1;
  static constexpr double kLeaveAfterSeconds = 4;
  static constexpr float kSoundGate = 0.05f;  // the stored Sounds volume it takes to play

  void StopArrow();
  Routine AutoMoveArrow();
  Routine SmoothMoveArrow();
  void SetTargetPosition(int index);
  void ScaleMultiplierUp(int index);
  void ResetMultiplierScale(int index);
  void ScaleMultiplierDown(Handle<RectTransform> multiplier);
  void RewardMultiplyButton();
  void FuncToInvoke();
  void DoubleReward();
  // The reward as it stands: the level's cash until the ad is granted, then multiplied.
  int GetReward() const;
  // The multiplier of a field: 2, 3, 5, 3, 2, and 0 outside them.
  int GetReward(int multiplierIndex) const;
  // The multiplied reward of the selected field.
  int RewardDetailPrintInText() const;
  // Writes it on the stop button.
  void RewardDetailText();
  void PlayCoinCollectSound();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Arrive();
  void ScaleField(int index, float to, bool relative);
  Routine ScaleRoutine(Handle<RectTransform> field, Vector3 from, Vector3 to);
  int levelReward() const;

  bool stopRequested_ = false;
  std::vector<RoutineId> scaling_;  // the running scale routine of each field
};

}  // namespace gv
