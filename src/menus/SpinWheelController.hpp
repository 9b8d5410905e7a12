#pragma once

#include <string>
#include <vector>

#include "menus/content/SpinWheelDef.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/DateTime.hpp"

namespace gv {

class Button;
class Image;
class RectTransform;
class Text;

// The menu's lucky wheel (panel `SpinWheelScreen`): eight sectors of 45 degrees, one reward each.
// A spin picks a sector uniformly on the seeded random source, turns the wheel for 3 to 5 seconds
// with a cubic ease-out and a tick at every sector boundary, lands exactly on the sector, holds a
// second, pays the reward and shows it in a pop-up. One free spin per cycle of 8 hours from the
// latest spin; further spins cost a rewarded ad each. The countdown shows in the panel and on the
// main menu's wheel button, so the controller lives on an object of its own that stays active
// while the panel is closed.
//
// [SECTION] Fields
// [SECTION] Spin
// [SECTION] Reward and pop-up
// [SECTION] Stored cycle and countdown
// [SECTION] Rules (pure)
class SpinWheelController : public Behaviour {
 public:
  using Reward = SpinWheelDef::Reward;

  static inline Handle<SpinWheelController> instance;

  static constexpr float anglePerReward = 45;  // degrees per sector
  static constexpr double kHoldSeconds = 1;    // the wheel rests on its sector before the pay
  static constexpr float kMinSpinSeconds = 3, kMaxSpinSeconds = 5;
  static constexpr const char* kPlacement = "SpinWheel";
  static constexpr const char* kFreeSpinAvailable = "Free Spin Available!";
  static constexpr const char* kSpinAvailable = "Spin Available!";

  // [SECTION] Fields
  Handle<RectTransform> wheel;  // turned about the screen axis: its rotation shows `angle`
  int fullSpins = 4;
  std::vector<Reward> rewards;             // sector i holds rewards[i]
  std::vector<Handle<Text>> rewardTexts;   // the amount label of each sector
  // The sectors' chips on the wheel, turned back by the wheel's angle so their labels stay
  // upright (and their round look round) while the wheel turns.
  std::vector<Handle<RectTransform>> uprightSectors;
  float autoDisableDelay = 2.5f;           // seconds the pop-up stays
  Handle<Button> spinButton;
  std::string defaultSpinSprite = "spin_button", watchAdSprite = "watch_ad_button";
  Handle<Text> spinButtonText;  // the spin button's label, which follows its look
  Handle<GameObject> rewardPopup;
  Handle<Image> popupIcon;
  Handle<Text> popupText;
  Handle<Button> popupCloseButton;
  Handle<Text> spinCounterText;
  Handle<Text> timerTextInPanel, timerTextONMM;
  Handle<GameObject> CrossBtn;  // the panel's close button, hidden while spinning
  Handle<GameObject> panel;     // SpinWheelScreen: closing it ends the spin and the pop-up
  int maxSpinsPerCycle = 1;
  int currentSpins = 0;  // spins used in the cycle
  float cooldownHours = 8;
  DateTime nextFreeSpinTime;  // local
  bool isCooldownActive = false;
  bool isSpinning = false;
  int index = -1;     // the sector of the latest spin (-1: none yet)
  double angle = 0;   // degrees, counter-clockwise; kept here, not read back from the rotation

  // The authored values of the wheel.
  void Configure(const SpinWheelDef& def);

  // [SECTION] Spin
  void OnSpinButtonPressed();
  void StartSpin();
  void ShowRewardedAd();
  // Test aid: what a completed rewarded ad does.
  void RewardedAdSimulated();

  // [SECTION] Reward and pop-up
  void ShowReward(const Reward& reward);
  void HideRewardPopup();

  // [SECTION] Stored cycle and countdown
  void SaveSpinData();
  void LoadSpinData();
  void UpdateSpinUI();
  void PopulateWheel();

  // [SECTION] Rules (pure)
  // The rest angle of sector `index`: -((360 - 45 index) mod 360) degrees.
  static double RestAngle(int index);
  // How far a spin from `startAngle` turns (degrees, in the negative direction) to land on sector
  // `index` after `fullSpins` whole turns. From angle 0: ((8 - index) mod 8) x 45 + fullSpins x 360.
  static double TotalTurn(double startAngle, int index, int fullSpins);
  // The sector under the pointer at `angle`: floor(((angle mod 360) + 360) mod 360 / 45).
  static int SectorOf(double angle);
  static double Eased(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }  // cubic ease-out, t in 0..1
  // "HH:MM:SS" of the whole seconds left.
  static std::string Countdown(double seconds);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Phase { Idle, Turning, Holding };
  double period() const { return static_cast<double>(cooldownHours) * 3600; }
  void SetAngle(double degrees);
  void StepSpin(double dt);
  void Land();
  void Pay(const Reward& reward);
  // The panel closed during the spin or its hold: the spin pays now and the wheel rests on it.
  void FinishSpinNow();
  void OnPanelClosed();
  void TickCountdown();
  void ShowAvailable();
  void ShowRemaining(double seconds);
  void SetSpinReady();

  Phase phase_ = Phase::Idle;
  double start_ = 0, target_ = 0;  // degrees
  double elapsed_ = 0, length_ = 0, holdLeft_ = 0;  // seconds
  int lastSector_ = 0;
  bool panelWasOpen_ = false;
};

}  // namespace gv
