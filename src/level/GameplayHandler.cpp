#include "level/GameplayHandler.hpp"

#include <algorithm>
#include <cstdio>

#include "level/AirstrikeManager.hpp"
#include "level/CoverPoint.hpp"
#include "level/LevelFlow.hpp"
#include "level/LevelMoneyRules.hpp"
#include "level/LevelsHandler.hpp"
#include "level/LootBoxOpen.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UITweens.hpp"
#include "player/CharacterActions.hpp"
#include "player/PathFollower.hpp"
#include "player/Weapon.hpp"
#include "player/MovableCrosshair.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "rewards/LevelsOnBar.hpp"
#include "services/AdsManager.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"

// Sections of this file:
//   [SECTION] Helpers
//   [SECTION] Creation and first frame
//   [SECTION] Level flow: victory, defeat, the level timer
//   [SECTION] Level advance and scene changes
//   [SECTION] Pause and resume
//   [SECTION] Player actions
//   [SECTION] HUD services
//   [SECTION] Consumables

namespace gv {
namespace {

// [SECTION] Helpers

void SetText(const Handle<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// The frame an object sits in (the level number's, the airstrike count's badge).
GameObject* ParentObject(const Component* component) {
  if (!component) return nullptr;
  Transform* parent = component->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An index read from the save or from content, checked against its list: out of range falls
// back to 0 with a log line naming what was looked up.
int CheckedIndex(int index, size_t size, const char* what) {
  if (index >= 0 && static_cast<size_t>(index) < size) return index;
  Log::Warning(Cat("GameplayHandler: ", what, " ", index, " is out of range (", size, " entries); using 0"));
  return 0;
}

// The magazine size of entry `index` of one of the soldier's weapon lists, as HUD text.
std::string MagazineText(const std::vector<Handle<Weapon>>& weapons, int index, const char* what) {
  if (weapons.empty()) return "0";
  const Handle<Weapon>& weapon = weapons[CheckedIndex(index, weapons.size(), what)];
  return std::to_string(weapon ? weapon->maxAmmo : 0);
}

}  // namespace

// [SECTION] Creation and first frame

void GameplayHandler::Awake() {
  instance = this;
  EnemyLevel::current = this;
  PlayerLevel::current = this;
  currentLevelIndex = DataSaver::currentLevel;
  GlobalcurrentLevelIndex = DataSaver::GlobalLevels;
  SelectLevelObject();
  WriteAmmunitionTexts();
}

void GameplayHandler::SelectLevelObject() {
  const bool testing = testingPurpose && testingPurpose->isTesting;
  const int wanted = testing ? testingPurpose->TestingLevelIndex : currentLevelIndex;
  if (levels.empty()) {
    Log::Error("GameplayHandler: no level objects are assigned; the level cannot start");
    shownLevelIndex_ = 0;
  } else {
    shownLevelIndex_ =
        CheckedIndex(wanted, levels.size(), testing ? "TestingLevelIndex" : "stored currentLevel");
    currentLevelObject = levels[shownLevelIndex_];
  }
  SetActive(NavMeshForFreightMap, NeedsFreightNavMesh(shownLevelIndex_));
}

void GameplayHandler::WriteAmmunitionTexts() {
  if (!characterActions) return;
  SetText(RifleAmmoText, MagazineText(characterActions->AllRifles, DataSaver::currentWeaponSlot1,
                                      "stored currentWeaponSlot1"));
  SetText(ShotgunAmmoText, MagazineText(characterActions->AllShotguns, DataSaver::currentWeaponSlot2,
                                        "stored currentWeaponSlot2"));
  SetText(RPGAmmoText, std::to_string(characterActions->RPG ? characterActions->RPG->maxAmmo : 0));
  if (RPGAmmoText) RPGAmmoText->gameObject()->SetActive(false);
}

void GameplayHandler::Start() {
  if (currentLevelObject) currentLevelObject->gameObject()->SetActive(true);
  SetUpSensitivity();
  SetText(AirstrikeCountText, std::to_string(DataSaver::AirstrikeCount));
  UpdateCurrency();
  UpdateGrenadeText();
  UpdateMedkit();
  SetUpTutorialHud();
  AirstrikeInitialization();
  SendLevelStartEvents();
  if (AdsManager::Instance) {
    AdsManager::ShowBanner();
    AdsManager::HideMREC();
  }
  ShowSecondSlotFlare();
  WarmUpLootBox();
  isActionCamLevel = Contains(levelsToShowActionCamera, GlobalcurrentLevelIndex);
  levelStartTime = Time::time();
  isTimerRunning = true;
}

void GameplayHandler::SetUpSensitivity() {
  // Without notifying: the slider's own change handler would store the value straight back.
  if (SensitivitySlider) SensitivitySlider->SetValueWithoutNotify(DataSaver::TouchSensitivity);
  const float value = SensitivitySlider ? SensitivitySlider->value() : DataSaver::TouchSensitivity;
  if (movableCrosshair) movableCrosshair->sensitivity = value;
  WriteSensitivityText(value);
}

// One decimal place: a value dragged on the slider is rarely a short decimal, and its shortest
// exact text ("3.0249999") is noise to a player.
void GameplayHandler::WriteSensitivityText(float value) {
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(value));
  SetText(SensitivityText, std::string("Sensitivity: ") + shown);
}

void GameplayHandler::SetUpTutorialHud() {
  const bool tutorial = currentLevelIndex == 0;
  SetActive(HealthBarObject, !tutorial);
  SetActive(HealthKitButton, !tutorial);
  SetActive(AimToFireObj, tutorial);
  if (tutorial) {
    SetActive(PauseButton, false);
    if (GameObject* frame = ParentObject(LevelNoText.get())) frame->SetActive(false);
  } else {
    SetText(LevelNoText, std::to_string(GlobalcurrentLevelIndex));
  }
}

void GameplayHandler::SendLevelStartEvents() {
  const int global = DataSaver::GlobalLevels;
  AnalyticsManager::ProgressionEvent(1, global);
  AdjustEventsData data;
  data.levelNumber = std::to_string(global);
  AnalyticsManager::AdjustProgressionEvent(ProgressionType::LevelStart, data);
}

void GameplayHandler::ShowSecondSlotFlare() {
  if (!SecondSlotFlare) return;
  const bool show = GlobalcurrentLevelIndex == kSecondSlotFlareLevel;
  SecondSlotFlare->SetActive(show);
  if (!show) return;
  // A value tween used as a timer on game time: the flare waits out a pause with the game.
  Handle<GameObject> flare = SecondSlotFlare;
  secondSlotFlareTween_ = DOVirtual::Float(0, kSecondSlotFlareSeconds, kSecondSlotFlareSeconds, [](float) {})
                              .SetEase(Ease::Linear)
                              .SetTarget(this)
                              .OnComplete([flare] { SetActive(flare, false); });
}

void GameplayHandler::WarmUpLootBox() {
  const bool tutorial = currentLevelObject && currentLevelObject->isTutorialLevel;
  if (lootBoxOpen) lootBoxOpen->canPlaySoundsNow = !tutorial;
  if (tutorial) StartCoroutine(LootBoxWarmUp());
}

// Shows the briefcase panel and the loot box once for a second, silently, so that their first
// real showing after the tutorial does not stall.
Routine GameplayHandler::LootBoxWarmUp() {
  GameObject* box = lootBoxOpen ? lootBoxOpen->gameObject() : nullptr;
  SetActive(BriefcaseRewardsPanel, true);
  if (box) box->SetActive(true);
  co_await wait(1);
  SetActive(BriefcaseRewardsPanel, false);
  if (lootBoxOpen) lootBoxOpen->gameObject()->SetActive(false);
}

// [SECTION] Level flow: victory, defeat, the level timer

// Runs once per level: a second clearing or a second reward screen leaving must not pay twice.
void GameplayHandler::Victory() {
  if (victoryStarted_) return;
  victoryStarted_ = true;
  Trace::Record({{"kind", "level"}, {"event", "victory"}});
  if (characterActions && characterActions->currentWeapon)
    missionCompleteWeaponName = characterActions->currentWeapon->gameObject()->name;
  calculateTotalWinReward();
  StopLevelTimer();
  SendLevelCompleteEvents();
  isInAimState = false;
  SetActive(VoiceOvers, false);
  SetActive(AirstrikeBtn, false);
  if (menus) menus->StopMusic();
  const CoverPoint* stop = currentLevelObject ? currentLevelObject->currentCoverPoint.get() : nullptr;
  const bool cutSceneStop = stop && stop->currentcover == Cover::hasLastCutscene;
  StartCoroutine(DelayForVictory(cutSceneStop ? 0 : 1));
}

void GameplayHandler::SendLevelCompleteEvents() {
  if (AlreadySentEvents) return;
  AlreadySentEvents = true;
  AnalyticsManager::CustomScreenEvent("Screen_Victory");
  AnalyticsManager::ProgressionEvent(2, DataSaver::GlobalLevels);
  SendLevelEndRecord(ProgressionType::LevelComplete);
}

Routine GameplayHandler::DelayForVictory(float FirstDelay) {
  const bool tutorial = currentLevelIndex == 0;
  AimInAimOut(false);
  co_await wait(FirstDelay);
  if (tutorial) SetActive(MultiplierBarObj, false);
  if (VictorySound) VictorySound->Play();
  SetActive(AllOtherControls, false);
  // The HUD's counters, bar and markers would show through the result panel's veil.
  SetActive(HUDCanvas, false);
  HideDefeatPanel();
  SetActive(LevelCompletePanel, true);
  if (!comingFromBriefcaseReward && !tutorial) {
    SetActive(ExtraVictoryAnimation, true);
    co_await wait(kExtraVictorySeconds);
    SetActive(ExtraVictoryAnimation, false);
  }
  SetActive(WinP, !tutorial);
  SetActive(ResultsP, !tutorial);
  if (menus) menus->OfferRateUs();
  if (!AlreadySeenRewarded && !AlreadySeenInter) {
    AlreadySeenInter = true;
    ShowInter("lvlcomplete_");
    co_await wait(kAfterInterstitialSeconds);
  }
  if (!tutorial) {
    if (levelsOnBar) levelsOnBar->EnableLevelsBar();
    co_await wait(kProgressBarSeconds);
  }
  LevelWinReward();
}

void GameplayHandler::calculateTotalWinReward() {
  TotalRewardPrivate = WinPay().total;
}

VictoryPay GameplayHandler::WinPay() const {
  const LevelsHandler* level = currentLevelObject;
  return level ? VictoryReward(level->LevelReward, level->TotalDefeatedEnemies) : VictoryPay{};
}

void GameplayHandler::LevelWinReward() {
  if (currentLevelIndex == 0) {
    CutsceneRewardUI();
    return;
  }
  const VictoryPay pay = WinPay();
  // Paid before the count-up runs: leaving the screen early loses nothing.
  DataSaver::Cash.Add(pay.total);
  UpdateCurrency();
  // A victory pays no head shots: an earlier defeat screen's figure must not stand beside the total.
  SetText(HeadshotRewardText, "0");
  CountUpWinReward(pay.kills, pay.level, pay.total);
}

// Kills, then the level reward, then the total, each counted up from 0 in a second with the
// counting sound restarted; the multiplier bar shows as the total starts. The result screen's
// continue button waits for the end of the count-up.
void GameplayHandler::CountUpWinReward(int kills, int level, int total) {
  auto restartCounting = [this] {
    if (!CountingSound) return;
    if (CountingSound->isPlaying()) CountingSound->Stop();
    CountingSound->Play();
  };
  auto countUp = [this](const Handle<Text>& text, int to) {
    return DOVirtual::Int(0, to, kCountUpSeconds, [text](int v) { SetText(text, std::to_string(v)); })
        .SetEase(Ease::Linear)
        .SetTarget(this);
  };
  restartCounting();
  countUpTween_ = countUp(KillsCountText, kills).OnComplete([=, this] {
    restartCounting();
    countUpTween_ = countUp(LevelRewardText, level).OnComplete([=, this] {
      restartCounting();
      SetActive(MultiplierBarObj, true);
      countUpTween_ = countUp(TotalRewardText, total).OnComplete([=, this] {
        SetText(KillsCountText, std::to_string(kills));
        SetText(LevelRewardText, std::to_string(level));
        SetText(TotalRewardText, std::to_string(total));
        SetActive(ContinueButton, true);
      });
    });
  });
}

// A soldier who falls as his last opponent falls (a rocket or a grenade still in flight) has won:
// once the victory has started, the defeat screen would open over the result screen, pay the kills
// a second time and offer a revive after the win.
void GameplayHandler::Defeat() {
  if (victoryStarted_) return;
  Trace::Record({{"kind", "level"}, {"event", "defeat"}});
  StopLevelTimer();
  SetActive(VoiceOvers, false);
  isInAimState = false;
  if (menus) menus->StopMusic();
  if (DefeatSound && DataSaver::Sounds >= 0.1f) DefeatSound->Play();
  LevelFailRewards();
  SetActive(WinP, false);
  SetActive(ResultsP, false);
  SetActive(FailP, true);
  SetActive(HUDCanvas, false);
  SetActive(LevelCompletePanel, true);
  SetActive(Set2Buttons, false);
  SetActive(YouDiedObject, false);
  SetActive(ReviveButton, true);
  SetActive(DeadInObject, true);
  Handle<Text> counter = ReviveCounterText;
  reviveTween.Kill();
  reviveTween = DOVirtual::Int(kReviveSeconds, 0, kReviveSeconds, [counter](int v) { SetText(counter, std::to_string(v)); })
                    .SetEase(Ease::Linear)
                    .SetTarget(this)
                    .OnComplete([this] { ShowFailButtons(); });
}

// The countdown ran out without a revive: restart and home, and the level's fail events.
void GameplayHandler::ShowFailButtons() {
  SetActive(ReviveButton, false);
  SetActive(DeadInObject, false);
  SetActive(Set2Buttons, true);
  SetActive(YouDiedObject, true);
  AnalyticsManager::CustomScreenEvent("Screen_Failed");
  AnalyticsManager::ProgressionEvent(3, DataSaver::GlobalLevels);
  SendLevelEndRecord(ProgressionType::LevelFail);
}

void GameplayHandler::LevelFailRewards() {
  const LevelsHandler* level = currentLevelObject;
  const int defeats = level ? level->TotalDefeatedEnemies : 0;
  const int headshots = level ? level->TotalHeadshots : 0;
  // A second death in the same level pays only what was killed since the first.
  const DefeatPay pay = DefeatReward(defeats, headshots, paidDefeatKills_, paidDefeatHeadshots_);
  paidDefeatKills_ = pay.paidDefeats;
  paidDefeatHeadshots_ = pay.paidHeadshots;
  const int total = pay.total;
  TotalRewardPrivate = total;
  SetText(KillsCountText, std::to_string(pay.kills));
  SetText(LevelRewardText, "0");
  SetText(HeadshotRewardText, std::to_string(pay.headshots));
  SetText(TotalRewardText, std::to_string(total));
  DataSaver::Cash.Add(total);
  const int global = DataSaver::GlobalLevels;
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                               AdjustEventsData::Balance(global, DataSaver::Gold, DataSaver::Cash));
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Earn,
                                               AdjustEventsData::CashEarned(global, total, "level_failed", "Free"));
}

// A revive is offered only to a fallen soldier of a level not yet won. The defeat panel's revive
// button used to stay active under the result screen after a revive, so a later victory showed it
// beside "Victory" and a press paid a second revive and hid the result screen with its Continue.
bool GameplayHandler::ReviveOffered() const {
  const bool fallen = characterActions && !characterActions->isAlive;
  return fallen && !victoryStarted_ && !nextRequested_;
}

void GameplayHandler::RevivePlayerADButton() {
  if (!ReviveOffered()) return;
  Handle<GameplayHandler> self = this;
  // The grant arrives on a later frame, possibly after the countdown ended: it still revives,
  // unless the soldier is no longer down by then.
  Controller::RewardedVideo(
      [self](bool granted) {
        if (!granted || !self || !self->ReviveOffered()) return;
        self->IncreaseReviveUsed();
        self->IncreaseRwdAdsWatched();
        if (self->DefeatSound) self->DefeatSound->Stop();
        self->RevivePlayerReward();
      },
      "RevivePlayer_" + std::to_string(DataSaver::GlobalLevels));
}

// Back to the same stop with the same counters; the timer, the music and the voices stay off.
void GameplayHandler::RevivePlayerReward() {
  SetActive(HUDCanvas, true);
  reviveTween.Kill();  // without its completion: no fail events
  if (characterActions) characterActions->RevivePlease();
  HideDefeatPanel();
  SetActive(LevelCompletePanel, false);
  FadeIn();
  DOVirtual::DelayedCall(kSetAnimDelaySeconds, [self = Handle<GameplayHandler>(this)] {
    if (self) self->SetAnim();
  });
}

// The defeat's own parts of the result screen: what the next showing of it must not inherit.
void GameplayHandler::HideDefeatPanel() {
  SetActive(FailP, false);
  SetActive(ReviveButton, false);
  SetActive(DeadInObject, false);
  SetActive(Set2Buttons, false);
  SetActive(YouDiedObject, false);
}

// The fader covers the screen and clears from it as the soldier gets up.
void GameplayHandler::FadeIn() {
  if (!Fader) return;
  Fader->SetActive(true);
  auto* image = Fader->GetComponent<Image>();
  if (!image) return;
  Color c = image->color;
  c.a = 1;
  image->color = c;
  Handle<GameObject> fader = Fader;
  faderTween_.Kill();
  faderTween_ = DOFade(image, 0, kFaderSeconds).SetEase(Ease::Linear).OnComplete([fader] { SetActive(fader, false); });
}

void GameplayHandler::SetAnim() {
  if (characterActions && characterActions->animator) characterActions->animator->SetInt("BackFromDead", 5);
}

void GameplayHandler::HomeAfterFail() {
  ShowInter("lvlFailHome_");
  Home();
}

// The level-end record: what the level took and used, and the balances at sending.
void GameplayHandler::SendLevelEndRecord(ProgressionType type) {
  AdjustEventsData r;
  r.levelNumber = std::to_string(DataSaver::GlobalLevels);
  r.levelPlaytime = std::to_string(static_cast<int>(totalPlaytime));
  r.killCount = std::to_string(currentLevelObject ? currentLevelObject->TotalDefeatedEnemies : 0);
  r.rewardedCount = std::to_string(totalRewardedAdsWatched);
  r.interstitalCount = std::to_string(totalInterstitialAdsWatched);
  r.health_used = std::to_string(totalHealthUsed);
  r.airstrike_used = std::to_string(totalAirstrikeUsed);
  r.grenade_used = std::to_string(totalGrenadeUsed);
  r.mission_complete_weapon_name = missionCompleteWeaponName;
  r.rwd_multiplier_used = std::to_string(totalmultiplierBarUsed);
  r.rwd_watched_for_health = std::to_string(totalRWDWatechedForHealth);
  r.rwd_watched_for_airstrike = std::to_string(totalRWDWatechedForAirstrike);
  r.rwd_watched_for_grenade = std::to_string(totalRWDWatechedForGrenade);
  r.revive_count = std::to_string(totalReviveCount);
  r.totalcash = std::to_string(DataSaver::Cash);
  r.totalgold = std::to_string(DataSaver::Gold);
  AnalyticsManager::AdjustProgressionEvent(type, r);
}

void GameplayHandler::StopLevelTimer() {

  if (!isTimerRunning) return;
  isTimerRunning = false;
  totalPlaytime = Time::time() - levelStartTime;
}

// [SECTION] Level advance and scene changes

void GameplayHandler::Next() {
  // Once per scene: a second call (a double tap on the result screen, two reward screens
  // leaving at once) would advance the stored level twice.
  if (nextRequested_) return;
  nextRequested_ = true;
  SendLevelEarnEvents();
  PlayButtonClick();
  DataSaver::GlobalLevels.Add(1);
  DataSaver::currentLevel = NextLevelIndex(DataSaver::currentLevel);
  if (Contains(levelsToReturnToMenu, DataSaver::GlobalLevels)) {
    DataSaver::comingFromGameplayAfterMissionComplete = true;
    DataSaver::isMissionCompleteScreenLevel = true;
    Home();
    return;
  }
  ChooseSceneOfLevel(DataSaver::currentLevel);
}

// The cash of the level and the balances, for attribution; the tutorial (global level 0) sends
// neither.
void GameplayHandler::SendLevelEarnEvents() {
  const int global = DataSaver::GlobalLevels;
  if (global == 0) return;
  AnalyticsManager::AdjustAssetEventForCalling(
      AssetUsageType::Asset_Earn, AdjustEventsData::CashEarned(global, TotalRewardPrivate, "level_finished", "Free"));
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                               AdjustEventsData::Balance(global, DataSaver::Gold, DataSaver::Cash));
}

void GameplayHandler::Restart() {
  ShowInter("lvlFailRestart_");
  AnalyticsManager::ProgressionEvent(5, DataSaver::GlobalLevels);
  PlayButtonClick();
  ChooseSceneOfLevel(DataSaver::currentLevel);
}

void GameplayHandler::Home() {
  PlayButtonClick();
  LoadScene(MenuSceneName);
}

void GameplayHandler::SkipLevel() {
  Handle<GameplayHandler> self = this;
  // The grant arrives on a later frame; the controller may be gone by then.
  Controller::RewardedVideo(
      [self](bool granted) {
        if (!granted || !self) return;
        AnalyticsManager::ProgressionEvent(4, DataSaver::GlobalLevels);
        self->Next();
      },
      "LevelSkipped_" + std::to_string(DataSaver::currentLevel));
}

// The environment of the level's band; a level outside every band keeps the scene the loading
// screen already holds.
void GameplayHandler::ChooseSceneOfLevel(int levelIndex) {
  const int band = EnvironmentBand(levelIndex);
  if (band < 0) {
    Log::Warning(Cat("GameplayHandler: level index ", levelIndex, " is in no environment band; loading ",
                     "the scene the loading screen holds"));
  } else if (static_cast<size_t>(band) >= SceneNames.size()) {
    Log::Error(Cat("GameplayHandler: no scene name for environment band ", band, " (", SceneNames.size(),
                   " SceneNames); loading the scene the loading screen holds"));
  } else {
    LoadScene(SceneNames[band]);
    return;
  }
  LoadScene(menus ? menus->SceneToLoad() : std::string());
}

void GameplayHandler::LoadScene(const std::string& sceneName) {
  if (!menus || !menus->LoadScene(sceneName))
    Log::Error(Cat("GameplayHandler: no loading screen is assigned; cannot load '", sceneName, "'"));
}

void GameplayHandler::PlayButtonClick() {
  if (menus) menus->PlayButtonClick();
}

// [SECTION] Pause and resume

void GameplayHandler::PauseGame() {
  // Once the last stop is cleared the victory flow runs, and it must not be paused.
  if (characterActions && characterActions->lastPlayerEliminated) return;
  PlayButtonClick();
  Time::Pause();
  SetActive(PausePanel, true);
  SetActive(HUDCanvas, false);
  ShowInter("pausescreen_");
  AnalyticsManager::CustomScreenEvent("Screen_Pause");
}

void GameplayHandler::ResumeGame() {
  PlayButtonClick();
  Time::SetTimeScale(1);
  SetActive(PausePanel, false);
  SetActive(HUDCanvas, true);
}

// [SECTION] Player actions

void GameplayHandler::SetSensitivity() {
  if (!SensitivitySlider) return;
  const float value = SensitivitySlider->value();
  DataSaver::TouchSensitivity = value;
  if (movableCrosshair) movableCrosshair->sensitivity = value;
  WriteSensitivityText(value);
}

void GameplayHandler::SwitchWeapon(int index) {
  isInAimState = false;
  if (characterActions) characterActions->SwitchWeapon(index);
}

void GameplayHandler::ReloadWeapon() {
  Weapon* weapon = characterActions ? characterActions->currentWeapon.get() : nullptr;
  if (weapon && !weapon->isReloading) weapon->ReloadWeapon();
}

void GameplayHandler::AimInAimOut(bool aimin) {
  if (aimin) {
    isInAimState = true;
    if (movableCrosshair) movableCrosshair->isZoomed = true;
    if (characterActions) characterActions->AimIn();
    return;
  }
  // The action camera holds the aim until its bullet speeds up: an aim out then changes nothing.
  if (!characterActions || !characterActions->canAimOut) return;
  if (movableCrosshair) movableCrosshair->isZoomed = false;
  isInAimState = false;
  characterActions->AimOut();
}

// [SECTION] HUD services

void GameplayHandler::UpdateCurrency() {
  SetText(CashCurrencyText, std::to_string(DataSaver::Cash));
  SetText(GoldCurrencyText, std::to_string(DataSaver::Gold));
}

void GameplayHandler::UpdateGrenadeText() {
  const int count = DataSaver::GrenadeCount;
  SetText(GrenadeCountText, std::to_string(count));
  SetActive(GrenadeCountObject, count > 0);
  SetActive(adIconOnGrenadeBtn, count <= 0);
}

void GameplayHandler::UpdateMedkit() {
  const int count = DataSaver::MedkitCount;
  SetText(MedkitCountText, std::to_string(count));
  SetActive(MedkitCountObject, count > 0);
  SetActive(adIconOnMedkitBtn, count <= 0);
}

void GameplayHandler::ActivateOrDeactivateUI(bool activate) {
  SetActive(GrenadeButton, activate);
  if (currentLevelObject && currentLevelObject->isTutorialLevel) {
    SetActive(ReloadBtn, false);
    SetActive(AirstrikeBtn, false);
  } else {
    SetActive(AllOtherControls, activate);
  }
}

void GameplayHandler::ApplyWeaponIconSize(bool isRifle, int index) {
  Image* image = isRifle ? UIWeapon1.get() : UIWeapon2.get();
  const std::vector<WeaponIconSettings>& settings = isRifle ? rifleIconSettings : shotgunIconSettings;
  if (!image || settings.empty()) return;
  const WeaponIconSettings& icon =
      settings[CheckedIndex(index, settings.size(), isRifle ? "rifle icon" : "shotgun icon")];
  image->sprite = icon.iconSprite;
  icon.ApplyTo(*image);
}

void GameplayHandler::UpdateHighlighter(int index) {
  DeactivateAllHighlighter();
  if (index >= 0 && static_cast<size_t>(index) < UIWeaponHighlighters.size())
    SetActive(UIWeaponHighlighters[index], true);
}

void GameplayHandler::DeactivateAllHighlighter() {
  for (const Handle<GameObject>& highlighter : UIWeaponHighlighters) SetActive(highlighter, false);
}

void GameplayHandler::FillReloadImage(float reloadTime) {
  if (!ReloadImageFiller) return;
  // A reload that starts again before the last one's ring finished must not be hidden by it.
  reloadFillTween_.Kill();
  ReloadImageFiller->SetFillAmount(0);
  GameObject* ring = ReloadImageObject ? ReloadImageObject.get() : ReloadImageFiller->gameObject();
  ring->SetActive(true);
  Handle<GameObject> ringHandle = ring;
  reloadFillTween_ =
      DOFillAmount(ReloadImageFiller.get(), 1, reloadTime).SetEase(Ease::Linear).OnComplete([ringHandle] {
        SetActive(ringHandle, false);
      });
}

void GameplayHandler::VibrateDevice(int) {
  if (DataSaver::Heptic != 1) return;
  const float now = Time::time();
  if (now - lastVibrationTime < vibrationCooldown) return;
  lastVibrationTime = now;
  if (!menus || !menus->Vibrate(kVibrationPulse))
    Log::Once("GameplayHandler.vibrationController", "GameplayHandler: no vibration controller is assigned");
}

void GameplayHandler::ShowInter(const std::string& str) {
  if (!AdsManager::Instance) return;
  ++totalInterstitialAdsWatched;  // requests, whether or not an ad is then shown
  AdsManager::ShowInterstitial(str + std::to_string(DataSaver::GlobalLevels));
}

void GameplayHandler::IncreaseDefeatedEnemies() {
  if (currentLevelObject) currentLevelObject->IncreaseDefeatedEnemies();
}

void GameplayHandler::UpdateLevelCompleteWeaponName(const std::string& _name) {
  missionCompleteWeaponName = _name;
}

void GameplayHandler::ActivateVoiceOver() {
  if (isVoiceOverActivated) return;
  isVoiceOverActivated = true;
  SetActive(VoiceOvers, true);
}

void GameplayHandler::PlayAllRandomSoundForUI(const AudioClipRef& clip) {
  if (!AllRandomSoundForUI || !clip || DataSaver::Sounds < 0.05f) return;
  // Past the first cover point: the level's opening stays free of these sounds.
  if (!currentLevelObject || currentLevelObject->currentCoverPointIndex <= 0) return;
  AllRandomSoundForUI->PlayOneShot(clip);
}

// [SECTION] Consumables

void GameplayHandler::ThrowGrenade() {
  CharacterActions* soldier = characterActions;
  if (AirStrikeRunning || !soldier) return;
  if (soldier->lastPlayerAtAnyCoverPointEliminated || soldier->lastPlayerEliminated) return;
  if (soldier->isFiring || soldier->okStopGrenadeBeacuseFiring) return;
  // No ad is offered for a throw that could not happen.
  if (!soldier->isAlive || soldier->isThrowingGrenade()) return;
  isInAimState = false;
  if (currentLevelObject && currentLevelObject->isTutorialLevel) {
    SetActive(AimAndFireBtn, true);
    SetActive(GrenadeTutorialPanel, false);
  }
  if (DataSaver::GrenadeCount <= 0) {
    BuyGrenade();
    return;
  }
  soldier->ThrowGrenade();
}

void GameplayHandler::BuyGrenade() {
  Handle<GameplayHandler> self = this;
  // The grant arrives on a later frame; a refused ad leaves the count as it was.
  Controller::RewardedVideo(
      [self](bool granted) {
        if (granted && self) self->GrenadeVideoReward();
      },
      "buy_Grenade_Gameplay" + std::to_string(DataSaver::GlobalLevels));
}

// The grant sets the stock (it was empty) and throws one grenade of it; if the throw is refused
// by then (the stop was won meanwhile), the grenades stay in stock.
void GameplayHandler::GrenadeVideoReward() {
  IncreaseRwdAdsWatched();
  IncreaseRwdAdsWatchedForGrenade();
  DataSaver::GrenadeCount = kGrenadesPerAd;
  UpdateGrenadeText();
  if (characterActions) characterActions->ThrowGrenade();
  AnalyticsManager::CustomBtnEvent("grenadeboughtUsingGameplay");
}

// The medkit. A heal, from stock or from an ad, counts itself in totalHealthUsed (the soldier's
// Heal does it).
void GameplayHandler::UseMedkit() {
  CharacterActions* soldier = characterActions;
  if (!soldier || !soldier->isAlive) return;
  if (const Weapon* gun = soldier->currentWeapon; gun && (gun->isReloading || gun->AddDelayAfterReloadForChangingWeapon))
    return;
  if (soldier->isSwitchingWeapon) return;
  if (soldier->lastPlayerAtAnyCoverPointEliminated || soldier->lastPlayerEliminated) return;
  if (soldier->currentHealth >= kFullHealth) {
    if (IsRunning(healthFullRoutine)) {
      SetActive(HealthAlreadyFull, false);
      StopCoroutine(healthFullRoutine);
    }
    healthFullRoutine = StartCoroutine(healthAlreadyFullEnumerator());
    return;
  }
  if (DataSaver::MedkitCount <= 0) {
    Handle<GameplayHandler> self = this;
    Controller::RewardedVideo(
        [self](bool granted) {
          if (granted && self) self->MedkitVideoReward();
        },
        "buy_MedKit_Gameplay" + std::to_string(DataSaver::GlobalLevels));
    return;
  }
  DataSaver::MedkitCount.Add(-1);
  soldier->Heal(kMedkitHeal);
  UpdateMedkit();
}

Routine GameplayHandler::healthAlreadyFullEnumerator() {
  SetActive(HealthAlreadyFull, true);
  co_await wait(kHealthFullNoticeSeconds);
  SetActive(HealthAlreadyFull, false);
}

// The ad was watched, so it counts even if the soldier fell meanwhile; the heal itself refuses a
// fallen soldier.
void GameplayHandler::MedkitVideoReward() {
  IncreaseRwdAdsWatched();
  IncreaseRwdAdsWatchedForHealth();
  if (characterActions) characterActions->Heal(kMedkitHeal);
}

// The airstrike button. Its lock icon and cool-down ring catch the touches on it while shown (see
// the HUD layout), so a locked or cooling button cannot be pressed.
void GameplayHandler::AirstrikeInitialization() {
  const int G = DataSaver::GlobalLevels;
  const int S = airstrikeShowLevel_ = GlobalConstant::AirstrikeShowLevel;
  const int count = DataSaver::AirstrikeCount;
  // The count badge is AirStrikeCountObject, the frame of AirstrikeCountText.
  auto showBadge = [this](bool show) { SetActive(AirStrikeCountObject, show); };
  if (G < S) {
    SetActive(AirStrikeUnlockAtLevelTxt ? AirStrikeUnlockAtLevelTxt->gameObject() : nullptr, true);
    SetText(AirStrikeUnlockAtLevelTxt, "Lvl " + std::to_string(S));
    SetActive(AirStrikeLockIcon, true);
    showBadge(false);
    SetActive(AirStrikeADIcon, false);
    return;
  }
  const bool beforeLesson = GlobalcurrentLevelIndex == S && currentLevelObject &&
                            currentLevelObject->currentCoverPointIndex == 0 && DataSaver::AirstrikeFiredOnce == 0;
  SetActive(AirStrikeUnlockAtLevelTxt ? AirStrikeUnlockAtLevelTxt->gameObject() : nullptr, beforeLesson);
  SetActive(AirStrikeLockIcon, beforeLesson);
  showBadge(!beforeLesson);
  SetActive(AirStrikeADIcon, count < 1);
}

void GameplayHandler::CheckForShowingAirstrikeTutorialPanel() {
  if (GlobalcurrentLevelIndex != airstrikeShowLevel_) return;
  if (!currentLevelObject || currentLevelObject->currentCoverPointIndex != 1) return;
  if (DataSaver::AirstrikeFiredOnce != 0) return;
  SetActive(AirStrikeUnlockAtLevelTxt ? AirStrikeUnlockAtLevelTxt->gameObject() : nullptr, false);
  SetActive(AirStrikeLockIcon, false);
  SetActive(AirStrikeADIcon, false);
  ActivateAirstrikeTutorialPanel(true);
  SetActive(AimAndFireBtn, false);
}

void GameplayHandler::ActivateAirstrikeTutorialPanel(bool activate) { SetActive(AirstrikeTutorialPanel, activate); }

void GameplayHandler::AirstrikeFiring() {
  AirStrikeRunning = true;
  Image* ring = AirstrikeReloading;
  if (ring) {
    ring->gameObject()->SetActive(true);
    ring->SetFillAmount(1);
  }
  // An airstrike called while the last one cools down restarts the ring.
  airstrikeCooldownTween_.Kill();
  Handle<Image> ringHandle = ring;
  Handle<GameplayHandler> self = this;
  airstrikeCooldownTween_ = DOVirtual::Float(1, 0, kAirstrikeCooldownSeconds,
                                             [ringHandle](float value) {
                                               if (ringHandle) ringHandle->SetFillAmount(value);
                                             })
                                .SetEase(Ease::Linear)
                                .SetTarget(this)
                                .OnComplete([self, ringHandle] {
                                  if (ringHandle) ringHandle->gameObject()->SetActive(false);
                                  if (!self) return;
                                  self->AirStrikeRunning = false;
                                  const bool empty = DataSaver::AirstrikeCount <= 0;
                                  SetActive(self->AirStrikeCountObject, !empty);
                                  SetActive(self->AirStrikeADIcon, empty);
                                });
  if (IsRunning(airstrikeBannerRoutine)) StopCoroutine(airstrikeBannerRoutine);
  airstrikeBannerRoutine = StartCoroutine(AirstrikeBanner());
}

Routine GameplayHandler::AirstrikeBanner() {
  SetActive(AirstrikeComingPanel, true);
  co_await wait(kAirstrikeBannerSeconds);
  SetActive(AirstrikeComingPanel, false);
}

// The slot frames are already shown by the level's weapon-slot check, so the second gun can be
// chosen as soon as the ad is granted.
void GameplayHandler::UnlockSecondWeaponSlot() {
  isInAimState = false;
  Handle<GameplayHandler> self = this;
  Controller::RewardedVideo(
      [self](bool granted) {
        if (granted && self) self->SecondWeaponSlotReward();
      },
      "secondslotunlockedgameplay" + std::to_string(DataSaver::GlobalLevels));
}

void GameplayHandler::SecondWeaponSlotReward() {
  DataSaver::SecondWeaponSlot = 1;
  SetActive(RewardedAdButton, false);
}

}  // namespace gv
