#pragma once

#include <array>
#include <string>
#include <vector>

#include "progress/TestingPurpose.hpp"
#include "platform/core/Core.hpp"

namespace gv {

class AudioSource;
class Button;
class Camera;
class DailyRewardManager;
class LoadingScreen;
class MissionManager;
class SettingsManager;
class ShopManager;
class Text;
class VibrationController;

// The menu scene's controller: the currency read-outs, one stack of panels with back navigation
// (a panel pushed as an overlay keeps the one below it visible), the menu camera's culling mask
// per panel, the bottom button bar's highlighted entry, the menu's sounds and haptic ticks, the
// notices, and the way into the next level (the scene of its band handed to the loading panel).
//
// [SECTION] Panel stack
// [SECTION] Opening panels
// [SECTION] Main button and loading
// [SECTION] Bottom bar, currencies, notices
// [SECTION] Sounds and haptics
class MainMenuManagerScript : public Behaviour {
 public:
  // One entry of the stack: the panel pushed, and whether the panel below it stayed visible.
  struct PanelState {
    Handle<GameObject> Panel;
    bool KeepPreviousActive = false;
  };

  static inline Handle<MainMenuManagerScript> instance;
  // The cached instance, else the first one in the loaded scenes (null when there is none).
  static MainMenuManagerScript* Instance();

  std::vector<PanelState> panelStack;  // last in, first out; back() is the top

  Handle<Text> cashDisplaytxt, goldDisplaytxt;
  Handle<Text> completeMissionToUnlockText;
  Handle<GameObject> mainMenuPanel, settingsPanel, ArsenalPanel, ShopPanel, ProfilePanel, AchievementsPanel,
      LoadingPanel;
  Handle<GameObject> RewardGotScreen, RemainingAdsScreen, NotEnoughCurrencyPanel, WeaponUnlockedPanel,
      DailyRewardScreen, SpinWheelScreen, CompleteMissionToUnlockScreen, newMissionUnlockedScreen;
  // The three hints of the arsenal lesson after global level 6: the arsenal button, the rifle to
  // equip, the main button that ends the lesson.
  Handle<GameObject> TutorialLvl_Panel1, TutorialLvl_Panel2, TutorialLvl_Panel3;
  std::array<std::string, 4> ScenesToLoad;  // gameplay scenes of the level bands
  // Highlighted and plain look of each bottom-bar entry: 0 main, 1 arsenal, 2 shop, 3 profile,
  // 4 achievements.
  std::vector<Handle<GameObject>> LBBHighlighters, LBBSimpleIcons;
  Handle<LoadingScreen> loadingScreen;
  Handle<SettingsManager> settingsManager;        // found in the scene when not wired
  Handle<DailyRewardManager> dailyRewardManager;  // the reward calendar (its claim state)
  Handle<ShopManager> shopManager;                 // the shop page's, whose notices the menu shows
  Handle<VibrationController> vibrationController;  // found in the scene when not wired
  Handle<MissionManager> missionManager;
  TestingPurpose testingPurpose;
  Handle<Camera> _camera;
  // Culling masks (bits of object layers): the arsenal, the profile, pure UI panels, the main panel.
  int WeaponsLayerMask = 0, CharacterLayerMask = 0, UILayerMask = 0, LevelsMask = 0;
  Handle<AudioSource> GunUnllockedSound, RewardPopUpSound, SpinWheelSound, ClaimSound, SelectWeaponSound;
  bool isStart = true;  // until the first frame: pushes and pops make no click
  bool comingFromSplash = false;
  float vibrationCooldown = 0.12f;  // seconds between two haptic ticks
  double lastVibrationTime = -1e9;  // game seconds of the last tick (none yet)

  static constexpr double kWeaponUnlockedSeconds = 3;  // the weapon-unlocked notice closes itself
  static constexpr double kRewardGotSeconds = 3;       // and so does the shop's reward-got notice
  static constexpr int kHapticTickMs = 20;
  static constexpr int32_t kTestAidAmount = 100000;

  // [SECTION] Panel stack
  void PushPanel(GameObject* panel, bool keepPreviousActive);
  void PopPanel();
  void GoBack() { PopPanel(); }
  GameObject* TopPanel() const;
  // The top panel's back or close button when it is shown and can be pressed (Esc presses it);
  // none on the main panel.
  Button* TopPanelBackButton() const;

  // [SECTION] Opening panels
  void OpenSettings();
  void OpenArsenal();
  void OpenShop();
  void OpenProfile();
  void OpenAchievements();
  void OpenDailyRewards();
  void OpenSpinWheel();
  void OpenRewardGivenShop();
  void OpenRemainingAdsShop();
  void OpenNotEnoughCash();
  void OpenWeaponUnlocked();
  void CloseWeaponUnlockedPanel();

  // [SECTION] Main button and loading
  // The main button: shows the main panel, or, when it is showing with no full panel over it,
  // starts the next level.
  void OpenMainMenu();
  // Hands the scene of the level's band to the loading screen and shows the loading panel.
  void OpenLoading();

  // [SECTION] Bottom bar, currencies, notices
  void UpdateLBB(int index);
  int HighlightedLBB() const;  // the bar entry shown highlighted, -1 for none
  void OnCashUpdate(int cash);
  void OnGoldUpdate(int gold);
  void UpdateAllCurrency();
  void ActivateCompleteMissionToUnlockScreen(bool activate);
  // The shop's reward-got notice with the effect of its reward type; shown, it hides itself after
  // kRewardGotSeconds (a second showing starts the wait again).
  void ActivateRewardGotPanel(bool activate);
  void ActivateRemainingAdsPanel(bool activate);
  void UpdateTextCompleteMission(const std::string& str);
  // Shows arsenal-lesson hint `index` (1 to 3) alone; any other index hides all three.
  void ActivateTutorialPanelLvl6(int index);
  // Test aids, on buttons that exist only in runs with --test-aids.
  void AddCash();
  void AddUnlimitedCurrency();

  // [SECTION] Sounds and haptics
  void PlaySound(AudioSource* source);
  void StopSound(AudioSource* source);
  void VibrateDevice(float duration);  // always a 20 ms pulse, whatever the duration

  // The name of the culling mask the camera has ("LevelsMask" ...), empty when it has none of them.
  std::string CameraMaskName() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindHelpers();
  void SetCameraMask(int mask);
  void PlayClick();
  void ShowTopAgain(GameObject* panel);
  // Whether the main panel is showing as the page the player is on: active, and nothing but
  // overlays pushed over its last entry.
  bool MainPanelIsPage() const;
  int shownCash_ = -1, shownGold_ = -1;
};

}  // namespace gv
