#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "level/AirstrikeManager.hpp"
#include "level/CoverPoint.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelObjectBuilder.hpp"
#include "level/LevelsHandler.hpp"
#include "level/LootBoxOpen.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "menus/GameplayMenus.hpp"
#include "menus/LoadingScreen.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/VibrationController.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/ui/UI.hpp"
#include "player/CharacterActions.hpp"
#include "player/PathFollower.hpp"
#include "player/Weapon.hpp"
#include "player/CamFollow.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/SoldierBuilder.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "services/AdsManager.hpp"
#include "support/ShippedPlayer.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// [SECTION] Small level content

// One stop that generates `generated` enemies and is cleared by `max` defeats.
inline CoverPointDef Stop(int max, int generated, int maxActive = 2) {
  CoverPointDef stop;
  stop.MaxEnemiesToDefeat = max;
  stop.maxActiveEnemies = maxActive;
  for (int i = 0; i < generated; ++i) {
    EnemyDetailsToBeAdded enemy;
    enemy.Name = "Enemy " + std::to_string(i + 1);
    enemy.EnemyPositionMain.position = Vector3(static_cast<float>(i), 0, 20);
    enemy.canPatrol = i % 2 == 0;
    enemy.patrolPoints = {Vector3(static_cast<float>(i), 0, 25)};
    stop.enemyDetailsToBeAdded.push_back(enemy);
  }
  return stop;
}

// A level of these stops, 38 m apart, the soldier starting 10 m before the first; the first stop's
// enemies exist from the start.
inline LevelDef Level(std::vector<CoverPointDef> stops) {
  LevelDef level;
  level.waypoints.push_back({Vector3(0, 0, -10), false, false, false});
  for (size_t i = 0; i < stops.size(); ++i) {
    stops[i].position = Vector3(0, 0, 38.0f * static_cast<float>(i));
    level.waypoints.push_back({stops[i].position, true, false, false});
  }
  if (!stops.empty()) stops[0].isFirstCheckpoint = true;
  level.coverPoints = std::move(stops);
  return level;
}

// [SECTION] The controller scene

// A headless gameplay scene: the level play controller with the HUD objects it drives, the
// stand-ins it talks to, a loading screen, and one level object per level index built from the
// same small level. Tests set the stored values first, then Build().
class ControllerScene {
 public:
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();

  GameplayHandler* gh = nullptr;
  CharacterActions* player = nullptr;  // the soldier as the gameplay scene builds him
  CamFollow* camFollow = nullptr;
  MovableCrosshair* crosshair = nullptr;
  AirstrikeManager* airstrike = nullptr;
  LoadingScreen* loading = nullptr;
  GameObject* navMesh = nullptr;
  std::shared_ptr<TestingPurpose> testing;
  bool withServices = true;
  std::vector<std::string> sceneNames{"DesertEnvironment", "ValkyrieEnvironment", "FreightEnvironment",
                                      "FavelaEnvironment"};
  std::vector<int> levelsToReturnToMenu;
  // Runs once every object exists, before any of them wakes (to change the soldier's set-up).
  std::function<void(ControllerScene&)> beforeStart;

  ControllerScene() { Prefs::Install(store.get()); }
  ~ControllerScene() {
    Prefs::Install(nullptr);
    DataSaver::comingFromGameplayAfterMissionComplete = false;
    DataSaver::isMissionCompleteScreenLevel = false;
    AdNetwork::SetFillMode(AdFillMode::Fill);
  }
  ControllerScene(const ControllerScene&) = delete;
  ControllerScene& operator=(const ControllerScene&) = delete;

  // Builds the scene and runs the frames up to the level object's start (the soldier sent to
  // the first stop, the first stop's enemies let in).
  void Build(const LevelDef& level) { Build(std::vector<LevelDef>(ContentCatalogue::kLevelCount, level)); }

  // The same with level object i built from levels[i].
  void Build(const std::vector<LevelDef>& levels) {
    if (withServices) {
      // The ads' start-up (consent, both networks, their first ads) before the level is built.
      AdsManager::ResetForTesting();
      CreateServiceObjects();
      for (int frame = 0; frame < 120 && !AdsManager::IsAdmobInitSuccess; ++frame) tw.Step();
      tw.Step(2);
    }
    {
      World::Batch batch(tw.world());
      GameObject* root = GameObject::Create("GameplayHandler");
      gh = root->AddComponent<GameplayHandler>();
      BuildCollaborators();
      BuildHud();
      for (size_t i = 0; i < levels.size(); ++i)
        gh->levels.push_back(BuildLevelObject(levels[i], "Level " + std::to_string(i)));
      gh->testingPurpose = testing;
      gh->SceneNames = sceneNames;
      gh->MenuSceneName = "MainMenu";
      gh->levelsToReturnToMenu = levelsToReturnToMenu;
      if (beforeStart) beforeStart(*this);
    }
    tw.Step(2);
  }

  LevelsHandler* level() const { return gh->currentLevelObject; }
  // Steps until the soldier has taken cover at the stop he runs to (at most a minute); false if he
  // never gets there.
  bool ArriveAtStop() {
    for (int frame = 0; frame < 60 * 60 && !player->isInCover; ++frame) tw.Step();
    return player->isInCover;
  }
  CoverPoint* stop(int index) const { return level()->coverPoints[static_cast<size_t>(index)]; }

  // The generated enemies of a stop that are in play, in the order they came in (a vehicle is
  // none of them).
  static std::vector<EnemyAI*> ActiveEnemies(const CoverPoint* s) {
    std::vector<EnemyAI*> active;
    for (const Handle<Transform>& e : s->Enemies)
      if (auto* enemy = e && e->gameObject()->activeSelf() ? e->GetComponent<EnemyRandomizer>() : nullptr)
        active.push_back(enemy->enemyAI);
    return active;
  }
  // Defeats the first `count` active enemies of a stop, one after the other.
  static void Defeat(const CoverPoint* s, int count) {
    for (int i = 0; i < count; ++i)
      ActiveEnemies(s).front()->enemyHealth->TakeDamage(1000, HitLocation::Body, nullptr, Vector3::zero, 0);
  }

  // The service calls of the test so far with operation `op`, as their argument lists.
  std::vector<nlohmann::ordered_json> ServiceCalls(const std::string& op) const {
    std::vector<nlohmann::ordered_json> calls;
    for (const auto& r : tw.TraceOfKind("service"))
      if (r["op"] == op) calls.push_back(r["args"]);
    return calls;
  }
  int Vibrations() const { return static_cast<int>(tw.TraceOfKind("vibrate").size()); }
  bool SceneLoadAsked() const { return loading->gameObject()->activeSelf(); }

  // HUD objects the tests look at.
  GameObject* ui(const std::string& name) const { return hud_->transform()->Find(name)->gameObject(); }
  Text* text(const std::string& name) const { return ui(name)->GetComponent<Text>(); }

 private:
  void BuildCollaborators() {
    const Soldier soldier = BuildSoldier(ShippedPlayerContent());
    player = soldier.actions;
    player->gameplayHandler = gh;
    camFollow = soldier.camFollow;
    gh->characterActions = player;
    gh->effectPool = EffectsBuilder::BuildEffectPool(ShippedPlayerContent().effects);
    EffectsBuilder::BuildBulletPool(ShippedPlayerContent().effects, gh, gh->effectPool);
    gh->movableCrosshair = crosshair = GameObject::Create("Crosshair")->AddComponent<MovableCrosshair>();
    player->movableCrosshair = crosshair;
    gh->airstrikeManager = airstrike =
        GameObject::Create("AirstrikeManager")->AddComponent<AirstrikeManager>();
    auto* menus = GameObject::Create("GameplayMenus")->AddComponent<GameplayMenus>();
    menus->vibrationController = GameObject::Create("Vibration")->AddComponent<VibrationController>();
    menus->settingsManager = GameObject::Create("Settings")->AddComponent<SettingsManager>();
    gh->lootBoxOpen = GameObject::Create("LootBox", nullptr, false)->AddComponent<LootBoxOpen>();
    loading = GameObject::Create("LoadingScreen", nullptr, false)->AddComponent<LoadingScreen>();
    menus->LoadingScreen = loading;
    gh->menus = menus;
    gh->NavMeshForFreightMap = navMesh = GameObject::Create("NavMeshForFreightMap", nullptr, false);
    gh->brainCamera = soldier.brainCamera;
    gh->CharacterMesh = {soldier.body};
  }

  void BuildHud() {
    hud_ = UI::CreateObject("HUDCanvas");
    hud_->AddComponent<Canvas>();
    gh->HUDCanvas = hud_;
    auto object = [&](const std::string& name, Transform* parent = nullptr, bool active = true) {
      return UI::CreateObject(name, parent ? parent : hud_->transform(), active);
    };
    auto text = [&](const std::string& name, Transform* parent = nullptr) {
      return object(name, parent)->AddComponent<Text>();
    };
    gh->CashCurrencyText = text("Cash");
    gh->GoldCurrencyText = text("Gold");
    gh->GrenadeCountText = text("GrenadeCount");
    gh->MedkitCountText = text("MedkitCount");
    gh->AirstrikeCountText = text("AirstrikeCount");
    gh->LevelNoText = text("LevelNo", object("LevelNoFrame")->transform());
    gh->SensitivityText = text("Sensitivity");
    gh->RifleAmmoText = text("RifleAmmo");
    gh->ShotgunAmmoText = text("ShotgunAmmo");
    gh->RPGAmmoText = text("RPGAmmo");
    gh->PausePanel = object("PausePanel", nullptr, false);
    gh->PauseButton = object("PauseButton");
    gh->HealthBarObject = object("HealthBar");
    gh->HealthBar = object("HealthFill", gh->HealthBarObject->transform())->AddComponent<Image>();
    gh->HealthPercentageText = text("HealthPercentage");
    gh->HealthLessThan20 = object("HealthLessThan20", nullptr, false);
    gh->HitEffectImage = object("HitEffect", nullptr, false)->AddComponent<Image>();
    gh->HealEffect = object("HealEffect", nullptr, false);
    gh->MedkitReloading = object("MedkitReloading", nullptr, false);
    gh->MedkitReloading->AddComponent<Image>();
    gh->HealthKitButton = object("HealthKit");
    gh->AimToFireObj = object("AimToFire");
    gh->AllOtherControls = object("AllOtherControls");
    gh->AirstrikeBtn = object("AirstrikeBtn");
    gh->RewardedAdButton = object("RewardedAdButton", nullptr, false);
    gh->SecondSlotFlare = object("SecondSlotFlare");
    gh->UIWeapon1 = object("UIWeapon1", object("Slot1", nullptr, false)->transform())->AddComponent<Image>();
    gh->UIWeapon2 = object("UIWeapon2", object("Slot2", nullptr, false)->transform())->AddComponent<Image>();
    gh->GrenadeButton = object("GrenadeButton");
    gh->ReloadBtn = object("ReloadBtn");
    gh->ReloadImageObject = object("ReloadRing", nullptr, false);
    gh->ReloadImageFiller = object("ReloadFill", gh->ReloadImageObject->transform())->AddComponent<Image>();
    gh->BriefcaseRewardsPanel = object("BriefcaseRewardsPanel", nullptr, false);
    gh->StartingCutScenePanel = object("StartingCutScenePanel", nullptr, false);
    gh->MainUICanvas = object("MainUICanvas")->AddComponent<CanvasGroup>();
    gh->StartingCutsceneCanvas = object("StartingCutsceneCanvas")->AddComponent<CanvasGroup>();
    gh->LastCutsceneRewardPanelCutsceneCanvas =
        object("LastCutsceneRewardCanvas")->AddComponent<CanvasGroup>();
    // The result screen, beside the HUD: the defeat hides the HUD and shows it.
    gh->LevelCompletePanel = UI::CreateObject("LevelCompletePanel", nullptr, false);
    Transform* result = gh->LevelCompletePanel->transform();
    for (auto [field, name] : {std::pair{&gh->WinP, "WinP"}, {&gh->FailP, "FailP"}, {&gh->ResultsP, "ResultsP"},
                               {&gh->ExtraVictoryAnimation, "ExtraVictoryAnimation"},
                               {&gh->MultiplierBarObj, "MultiplierBarObj"}, {&gh->ContinueButton, "ContinueButton"},
                               {&gh->ReviveButton, "ReviveButton"}, {&gh->Set2Buttons, "Set2Buttons"},
                               {&gh->DeadInObject, "DeadInObject"}, {&gh->YouDiedObject, "YouDiedObject"}})
      *field = object(name, result, false);
    gh->KillsCountText = text("KillsCountText", result);
    gh->HeadshotRewardText = text("HeadshotRewardText", result);
    gh->LevelRewardText = text("LevelRewardText", result);
    gh->TotalRewardText = text("TotalRewardText", result);
    gh->ReviveCounterText = text("ReviveCounterText", result);
    gh->Fader = object("Fader", nullptr, false);
    gh->Fader->AddComponent<Image>();
    gh->VoiceOvers = object("VoiceOvers");
    Slider* slider = object("SensitivitySlider")->AddComponent<Slider>();
    slider->SetMinValue(0.5f);
    slider->SetMaxValue(10);
    gh->SensitivitySlider = slider;
  }

  GameObject* hud_ = nullptr;
};

}  // namespace gv::test
