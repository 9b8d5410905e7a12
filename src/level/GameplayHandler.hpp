#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyLevel.hpp"
#include "player/PlayerLevel.hpp"
#include "rewards/RewardsLevel.hpp"
#include "progress/TestingPurpose.hpp"
#include "level/LevelMenus.hpp"
#include "level/content/FinalCutScenesDef.hpp"
#include "level/WeaponIconSettings.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class AirstrikeManager;
struct VictoryPay;
class AudioSource;
class CanvasGroup;
class CharacterActions;
class Image;
class LevelsHandler;
class LevelsOnBar;
class LevelRewardManager;
class LootBoxOpen;
class MovableCrosshair;
class EffectPool;
class BulletCamManager;
class ActionCamBullet;
class KillBadgeManager;
class Spawner;
class Slider;
class Text;
enum class ProgressionType;

// The controller of the level being played, reached through `instance` by nearly every component
// of the level. It selects and activates the level object of the stored level index, prepares and
// serves the HUD, offers the player's HUD actions (pause, resume, restart, home, skip, next, aim,
// reload, weapon switch, sensitivity), advances the stored level and picks the scene of the next
// one, asks for interstitials at the flow points and counts what the player used in the level.
//
// Every reference is a public field the scene builder assigns before Awake; a missing one is
// skipped. Leaving the level always goes through the loading screen, so each level starts with a
// fresh controller and fresh counters.
//
// Sections (here and in the .cpp):
//   [SECTION] Level identity and flow settings
//   [SECTION] Collaborators
//   [SECTION] HUD references
//   [SECTION] Per-level state and level-end counters
//   [SECTION] Player actions
//   [SECTION] Level flow: victory, defeat, the level timer
//   [SECTION] HUD services
//   [SECTION] Counters
//   [SECTION] Consumables: the grenade button; the airstrike inert until it exists
//   [SECTION] Final cut scene, briefcase and loot box (GameplayHandlerFinalCutScene.cpp)
class GameplayHandler : public Behaviour, public EnemyLevel, public PlayerLevel, public RewardsLevel {
 public:
  static inline Handle<GameplayHandler> instance;

  // [SECTION] What the lower folders ask of the level (GameplayHandlerLinks.cpp)
  CharacterActions* Soldier() const override;
  MovableCrosshair* Crosshair() const override;
  EffectPool* ImpactEffects() const override;
  Transform* AimReference() const override;
  RouteStop* CurrentStop() const override;
  int StopIndexOf(const RouteStop* stop) const override;
  void CountHeadshot() override;
  Spawner* FloatingTexts() const override;
  int RevivesUsed() const override;
  void ShowKillBadge(bool headshot) override;
  void OnFightAlert() override;
  BulletCamManager* BulletCam() const override;
  ActionCamBullet* ActionCam() const override;
  GameObject* BrainCamera() const override;
  SoldierHud Hud() const override;
  int CurrentStopIndex() const override;
  bool IsTutorialLevel() const override;
  bool IsFinalEnemyAndCoverReached() const override;
  void RenewStopEnemies() override;
  bool AimHeld() const override { return isInAimState; }
  void SetAimHeld(bool held) override { isInAimState = held; }
  bool IsActionCamLevel() const override { return isActionCamLevel; }
  bool ActionCamRunning() const override { return ActionCamActivated; }
  void SetActionCamRunning(bool running) override { ActionCamActivated = running; }
  void CountMedkitUsed() override { IncreaseHealthUsed(); }
  void CountGrenadeUsed() override { IncreaseGrenadeUsed(); }
  void OnSoldierDeath() override;
  void OnStopReached() override;
  int RewardLevelIndex() const override { return currentLevelIndex; }
  int LevelCashReward() const override { return TotalRewardPrivate; }
  void SetLevelCashReward(int cash) override { TotalRewardPrivate = cash; }
  Text* TotalRewardLabel() const override;
  void ShowMainUiAfterReward() override;

  // [SECTION] Level identity and flow settings
  int currentLevelIndex = 0;                  // stored currentLevel at creation; 0 is the tutorial
  int GlobalcurrentLevelIndex = 0;            // stored GlobalLevels at creation; the HUD's level number
  std::vector<Handle<LevelsHandler>> levels;  // entry i belongs to level index i
  Handle<LevelsHandler> currentLevelObject;
  std::shared_ptr<const TestingPurpose> testingPurpose;  // null: no test override
  std::vector<std::string> SceneNames;                   // the four environment scenes, by level-index band
  std::string MenuSceneName;
  std::vector<int> levelsToReturnToMenu;               // global level numbers
  std::vector<int> levelsToShowVideoRewardOnCutscene;  // level numbers
  std::vector<int> levelsToShowActionCamera;           // global level numbers
  Handle<GameObject> NavMeshForFreightMap;

  // [SECTION] Collaborators
  Handle<CharacterActions> characterActions;
  Handle<MovableCrosshair> movableCrosshair;
  Handle<EffectPool> effectPool;
  Handle<BulletCamManager> bulletCamManager;
  Handle<ActionCamBullet> actionCamBullet;
  InterfaceHandle<LevelMenus> menus;  // the settings' sounds, the haptics, the loading panel, rate-us
  Handle<AirstrikeManager> airstrikeManager;
  Handle<LootBoxOpen> lootBoxOpen;  // its object is the loot box shown by the warm-up
  Handle<Transform> AimRefForEnemies;
  Handle<KillBadgeManager> killBadgeManager;
  Handle<Spawner> floatingTextSpawner;
  Handle<LevelsOnBar> levelsOnBar;  // the result screen's row of the mission's levels

  // [SECTION] HUD references
  // Currencies and counts
  Handle<Text> CashCurrencyText, GoldCurrencyText;
  Handle<Text> GrenadeCountText;
  Handle<GameObject> GrenadeCountObject, adIconOnGrenadeBtn;
  Handle<Text> MedkitCountText;
  Handle<GameObject> MedkitCountObject, adIconOnMedkitBtn;
  Handle<Text> LevelNoText;  // its parent object is the level number's frame
  // Ammunition and reload
  Handle<Text> RifleAmmoText, ShotgunAmmoText, RPGAmmoText, ReloadingText;
  Handle<GameObject> ReloadImageObject;
  Handle<Image> ReloadImageFiller;
  Handle<GameObject> ReloadBtn;
  // Health
  Handle<Text> HealthPercentageText;
  Handle<Image> HealthBar;
  Handle<GameObject> HealthBarObject;
  Handle<Image> HitEffectImage;
  Handle<GameObject> HealEffect, HealthAlreadyFull, MedkitReloading, HealthLessThan20, HealthKitButton;
  // Weapon slots; the parents of UIWeapon1 and UIWeapon2 are the slot frames
  Handle<Image> UIWeapon1, UIWeapon2;
  std::vector<Handle<GameObject>> UIWeaponHighlighters;  // one per slot
  Handle<GameObject> SlotsObject, RewardedAdButton, SecondSlotFlare;
  std::vector<WeaponIconSettings> rifleIconSettings;    // indexed like the soldier's rifle list
  std::vector<WeaponIconSettings> shotgunIconSettings;  // indexed like the soldier's shotgun list
  // Controls
  Handle<GameObject> AllOtherControls, GrenadeButton, GrenadeOverall, AimAndFireBtn, AimToFireObj;
  Handle<GameObject> PauseButton;
  Handle<Slider> SensitivitySlider;
  Handle<Text> SensitivityText;
  Handle<GameObject> HUDCanvas, PausePanel;
  // Airstrike; the parent of AirstrikeCountText is the count badge
  Handle<GameObject> AirStrikeCountObject;
  Handle<Text> AirstrikeCountText, AirStrikeUnlockAtLevelTxt;
  Handle<GameObject> AirStrikeADIcon, AirStrikeLockIcon, AirstrikeComingPanel;
  Handle<Image> AirstrikeReloading;  // the cool-down ring
  Handle<GameObject> AirstrikeTutorialPanel, AirstrikeBtn;
  // Result screen
  Handle<GameObject> LevelCompletePanel, WinP, FailP, ResultsP, ExtraVictoryAnimation, MultiplierBarObj;
  Handle<GameObject> ContinueButton;
  Handle<Text> KillsCountText, HeadshotRewardText, LevelRewardText, TotalRewardText;
  Handle<GameObject> ReviveButton;
  Handle<Text> ReviveCounterText;
  Handle<GameObject> Set2Buttons, Fader, DeadInObject, YouDiedObject;
  // Cut scenes and briefcase
  Handle<CanvasGroup> MainUICanvas, StartingCutsceneCanvas, LastCutsceneRewardPanelCutsceneCanvas;
  Handle<GameObject> StartingCutScenePanel, EndingCutScenePanel, OpenLastCutscenePanel;
  Handle<Text> OpenLastCutsceneText;
  Handle<Image> OpenLastCutsceneBtnImage;
  std::vector<std::string> OpenLastCutsceneBtnSprites;  // names of the sprite registry
  Handle<Text> CutSceneButtonText, EndingCutSceneButtonText;
  Handle<GameObject> LastCutsceneButton, LastCutsceneButtonMissOut, BriefcaseRewardsPanel;
  Handle<Text> CurrentLvlLastCutSceneText, PreviousLvlLastCutSceneText;
  Handle<GameObject> UICameraForLootBox, WeaponRewardPopUpFromCrate, ClaimAndEquipBtnOnWeaponReward;
  Handle<GameObject> brainCamera;  // the object of the camera that blends the virtual cameras
  Handle<GameObject> LastCutsceneVirtualCamera;
  std::vector<Handle<GameObject>> CharacterMesh;
  Handle<GameObject> VoiceOvers;
  // Tutorial
  Handle<GameObject> GrenadeTutorialPanel;
  Handle<AudioSource> tutorialAudioSource;
  AudioClipRef FirstAudioClip, SecondAudioClip, ThirdAudioClip;
  // Sounds
  Handle<AudioSource> VictorySound, DefeatSound, CountingSound, BriefcaseOpenSound, ClaimSound;
  Handle<AudioSource> AllRandomSoundForUI;

  // [SECTION] Per-level state and level-end counters
  bool isInAimState = false;
  bool AirStrikeRunning = false;
  bool isActionCamLevel = false;
  bool ActionCamActivated = false;
  bool isVoiceOverActivated = false;
  float vibrationCooldown = 0.12f;  // seconds of game time between two vibrations
  // Game time of the last vibration. It starts far in the past, not at 0, so that a vibration in
  // the first 0.12 s of a run is not refused.
  float lastVibrationTime = -1e30f;
  float levelStartTime = 0;  // seconds of game time
  bool isTimerRunning = false;
  float totalPlaytime = 0;     // seconds of game time
  int TotalRewardPrivate = 0;  // cash
  std::string missionCompleteWeaponName;
  bool AlreadySeenRewarded = false;
  bool AlreadySeenInter = false;
  bool AlreadySentEvents = false;
  bool comingFromBriefcaseReward = false;
  std::string currentCutSceneTypeString;
  Tween reviveTween;
  RoutineId healthFullRoutine;
  RoutineId airstrikeBannerRoutine;

  int totalRewardedAdsWatched = 0;
  int totalInterstitialAdsWatched = 0;
  int totalHealthUsed = 0;
  int totalAirstrikeUsed = 0;
  int totalGrenadeUsed = 0;
  int totalRWDWatechedForHealth = 0;
  int totalRWDWatechedForAirstrike = 0;
  int totalRWDWatechedForGrenade = 0;
  int totalmultiplierBarUsed = 0;
  int totalReviveCount = 0;

  // [SECTION] Player actions
  void PauseGame();
  void ResumeGame();
  void Restart();
  void Home();
  void SkipLevel();
  // Stores the advanced level and loads its scene, or returns to the menu. Once per scene.
  void Next() override;
  void SetSensitivity();
  void SwitchWeapon(int index);
  void ReloadWeapon();
  void AimInAimOut(bool aimin) override;

  // [SECTION] Level flow: victory, defeat, the level timer
  // The victory runs once per level and is traced as {"kind":"level","event":"victory"}: its events,
  // the timed result screen and the cash count-up. Every death opens the defeat screen
  // ({"kind":"level","event":"defeat"}) with its five-second revive offer.
  void Victory();
  Routine DelayForVictory(float FirstDelay);  // seconds of game time before the victory panel
  // Pays the level's cash at once and counts kills, level reward and total up on the result screen.
  void LevelWinReward();
  void calculateTotalWinReward();
  VictoryPay WinPay() const;  // what the current level pays if won now
  void Defeat();
  // Pays the kills (and head shots) of the level that no earlier defeat of it has paid.
  void LevelFailRewards();
  void RevivePlayerADButton();
  void RevivePlayerReward();
  void SetAnim();
  void HomeAfterFail();
  // Stops the timer once and keeps the game time played in totalPlaytime.
  void StopLevelTimer();

  static constexpr int kReviveSeconds = 5;    // the revive countdown, shown from 5 down to 0
  // The victory's timeline, in seconds of game time.
  static constexpr float kExtraVictorySeconds = 1.7f;
  static constexpr float kAfterInterstitialSeconds = 0.2f;
  static constexpr float kProgressBarSeconds = 1.2f;
  static constexpr float kCountUpSeconds = 1;  // each of the three count-ups
  static constexpr float kSetAnimDelaySeconds = 2;
  static constexpr float kFaderSeconds = 1;  // the fade back in after a revive

  // [SECTION] HUD services
  void UpdateCurrency() override;
  void UpdateGrenadeText() override;
  void UpdateMedkit();
  void ActivateOrDeactivateUI(bool activate) override;
  void ApplyWeaponIconSize(bool isRifle, int index) override;
  void UpdateHighlighter(int index) override;
  void DeactivateAllHighlighter() override;
  void FillReloadImage(float reloadTime) override;  // seconds
  void VibrateDevice(int duration) override;  // milliseconds, unused: the pulse is always 20 ms
  void ShowInter(const std::string& str);
  void IncreaseDefeatedEnemies() override;
  void UpdateLevelCompleteWeaponName(const std::string& _name);
  void ActivateVoiceOver();
  void PlayAllRandomSoundForUI(const AudioClipRef& clip);

  // [SECTION] Counters
  void IncreaseRwdAdsWatched() override { ++totalRewardedAdsWatched; }
  void IncreaseInterstitialAdsWatched() { ++totalInterstitialAdsWatched; }
  void IncreaseHealthUsed() { ++totalHealthUsed; }
  void IncreaseAirstrikeUsed() { ++totalAirstrikeUsed; }
  void IncreaseGrenadeUsed() { ++totalGrenadeUsed; }
  void IncreaseRwdAdsWatchedForHealth() { ++totalRWDWatechedForHealth; }
  void IncreaseRwdAdsWatchedForAirstrike() { ++totalRWDWatechedForAirstrike; }
  void IncreaseRwdAdsWatchedForGrenade() { ++totalRWDWatechedForGrenade; }
  void IncreaseMultiplierBarUsed() override { ++totalmultiplierBarUsed; }
  void IncreaseReviveUsed() { ++totalReviveCount; }

  // [SECTION] Consumables
  // The grenade button: refused during an airstrike, once the stop or the level is won, while the
  // soldier aims out of cover, is dead or already throws. A stored grenade is thrown; with none
  // left a rewarded ad is offered that grants kGrenadesPerAd and throws one of them at once.
  void ThrowGrenade();
  void BuyGrenade();
  void GrenadeVideoReward();
  static constexpr int kGrenadesPerAd = 3;
  // The medkit button: refused during a reload or a weapon swap, once the stop or the level is
  // won, and for a fallen soldier. At full health it only shows the health-full notice; else a
  // stored medkit heals kMedkitHeal of the maximum, and with none left a rewarded ad heals as
  // much without touching the stock.
  void UseMedkit();
  Routine healthAlreadyFullEnumerator();
  void MedkitVideoReward();
  static constexpr float kMedkitHeal = 0.5f;         // share of the maximum health
  static constexpr float kFullHealth = 99;           // health points from which a heal is refused
  static constexpr float kHealthFullNoticeSeconds = 2;
  // The airstrike button's look at the level start: locked below the show level, locked until
  // the lesson at the start of the show level, else its count badge (or the ad icon when empty).
  void AirstrikeInitialization();
  // On each arrival at a stop: the second stop of the show level opens the airstrike lesson.
  void CheckForShowingAirstrikeTutorialPanel();
  void ActivateAirstrikeTutorialPanel(bool activate);
  // The airstrike has started: the cool-down ring empties over kAirstrikeCooldownSeconds (grenades
  // are refused meanwhile) and the incoming banner shows for kAirstrikeBannerSeconds.
  void AirstrikeFiring();
  Routine AirstrikeBanner();
  static constexpr float kAirstrikeCooldownSeconds = 10;
  static constexpr float kAirstrikeBannerSeconds = 2;
  // The unlock-by-ad button of the second weapon slot.
  void UnlockSecondWeaponSlot();
  void SecondWeaponSlotReward();

  // [SECTION] Final cut scene, briefcase and loot box
  // The level's ending at a hasLastCutscene stop: the kind's camera and action panel, the
  // optional rewarded ad, the timed cut scene, the briefcase reward screen with its loot box, the
  // weapon pop-up and the hand-over to the victory, or at global level 6 straight to the menu.
  // The action acts once, whatever is pressed again (a double tap, the refusal after the action,
  // two granted ads); the ad's look, request and refusal all go by the stored global level.
  std::vector<LastCutSceneCameraDetails> lastCutSceneCameraDetails;  // entry k - 1 for kind k
  Handle<LevelRewardManager> levelRewardManager;
  Handle<GameObject> OpenChestBoxButton;  // the chest's action button on OpenLastCutscenePanel
  void UpdateLastCutsceneCameraUpdate(int _lastCutSceneType) override;
  void ShowLastCutScenePanel() override;
  void OpenBriefCaseOrCancel(bool Open);
  void GiveCutSceneReward();
  void CutsceneRewardUI() override;
  Routine waitininter();
  void OpenLootBoxObject();
  void ClaimBriefCaseRewards() override;
  void NoThanksOnBriefCaseRewards();
  void WeaponRewardPopUpActivate() override;
  Routine waitForAutoRedirect();
  void ClaimWeaponFromWeaponRewardPopUp();
  // Global level 6: pays the level's cash, stores the next level and the arsenal lesson's flags,
  // and loads the menu directly; traced as {"kind":"level","event":"menuAfterClaim"}.
  void ClaimAndEquipWeaponFromMenu();
  // Whether the stored global level's final cut scene asks for a rewarded ad first.
  bool IsCutSceneAdLevel() const;

  static constexpr float kLootBoxDelaySeconds = 0.2f;      // after the interstitial request
  static constexpr float kClaimAndEquipSeconds = 2;        // global level 6: the button appears
  static constexpr float kAutoRedirectSeconds = 3.5f;      // other levels: the pop-up claims itself
  static constexpr float kRefusalButtonSeconds = 3;        // the refusal follows the action button
  static constexpr int kClaimAndEquipLevel = 6;            // global level

  // The level index whose level object is shown: the test override or the stored index, checked.
  int shownLevelIndex() const { return shownLevelIndex_; }
  bool nextRequested() const { return nextRequested_; }

  // The pulse the vibration controller is asked for, whatever duration the caller passes.
  static constexpr int kVibrationPulse = 20;  // milliseconds
  // How long the second weapon slot's flare shows on the level that introduces the slot.
  static constexpr float kSecondSlotFlareSeconds = 10;
  static constexpr int kSecondSlotFlareLevel = 2;  // global level

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SelectLevelObject();
  void WriteAmmunitionTexts();
  void SetUpSensitivity();
  void SetUpTutorialHud();
  void SendLevelStartEvents();
  void ShowSecondSlotFlare();
  void WarmUpLootBox();
  Routine LootBoxWarmUp();
  void WriteSensitivityText(float value);
  void PlayButtonClick();
  void LoadScene(const std::string& sceneName);
  void ChooseSceneOfLevel(int levelIndex);
  void SendLevelEarnEvents();

  int shownLevelIndex_ = 0;
  bool nextRequested_ = false;
  void SendLevelEndRecord(ProgressionType type);
  void CountUpWinReward(int kills, int level, int total);
  void ShowFailButtons();
  void HideDefeatPanel();
  bool ReviveOffered() const;
  void FadeIn();

  bool victoryStarted_ = false;
  // [SECTION] Final cut scene state
  bool EndingPanelHasDialogue() const;
  void ShowActionButtonWithoutDialogue();
  void ShowRefusalButton();
  void LeaveRewardScreen();
  // The level-complete events, sent once by the victory or by the briefcase reward screen.
  void SendLevelCompleteEvents();
  Tween refusalTween_;
  bool cutSceneActionTaken_ = false;  // the action (or the refusal) was taken: it acts once
  bool rewardScreenShown_ = false;
  bool weaponPopUpClaimed_ = false;
  bool leftForMenu_ = false;
  int paidDefeatKills_ = 0;      // defeats of the level already paid by a defeat screen
  int paidDefeatHeadshots_ = 0;  // head-shot kills of the level already paid by a defeat screen
  Tween countUpTween_;
  Tween faderTween_;
  Tween reloadFillTween_;
  Tween secondSlotFlareTween_;
  Tween airstrikeCooldownTween_;
  // The airstrike's show level as read at the level start: a remote value that arrives later
  // takes effect at the next level.
  int airstrikeShowLevel_ = 0;
};

}  // namespace gv
