/*
 * Builds the two halves of a playable level out of GameContent's definitions. BuildEnvironment
 * makes the scenery of one band and an inactive object per authored level, and leaves those levels
 * in the AdditiveSceneLoader. BuildController builds the HUD from its layout and fills a
 * GameplayHandler that stays inactive meanwhile: HUD fields are found by object name, world
 * objects are made and linked to it step by step. The handler is the state these steps share, so
 * their order counts: the levels come first, then the HUD and the soldier, then what refers to
 * them. Activating the handler is the last step.
 */
#include "level/LevelScenes.hpp"

#include "level/ComfortHudBuilder.hpp"

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyBullet.hpp"
#include "enemies/EnemyBulletPool.hpp"
#include "enemies/EnemyBuilder.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "enemies/EnemyVoiceBuilder.hpp"
#include "enemies/FloatingText.hpp"
#include "enemies/HUDNavigationElement.hpp"
#include "enemies/Spawner.hpp"
#include "level/AdditiveSceneLoader.hpp"
#include "level/AirstrikeBuilder.hpp"
#include "level/AirstrikeManager.hpp"
#include "level/AutoDeactivate.hpp"
#include "level/ButtonIndicatorManager.hpp"
#include "level/CoverPoint.hpp"
#include "level/GameContent.hpp"
#include "level/GameplayHandler.hpp"
#include "level/EnvironmentNavigation.hpp"
#include "level/FinalCutSceneBuilder.hpp"
#include "level/GeometryBox.hpp"
#include "level/KillBadgeManager.hpp"
#include "level/LevelObjectBuilder.hpp"
#include "level/LevelsHandler.hpp"
#include "level/LootBoxOpen.hpp"
#include "level/MountedMachineGun.hpp"
#include "level/NavMeshVariant.hpp"
#include "level/ShippedNavMeshes.hpp"
#include "level/PropBuilder.hpp"
#include "level/StoryDialogueBuilder.hpp"
#include "level/BackgroundTrafficBuilder.hpp"
#include "level/WorldEffectsBuilder.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/HoldButton.hpp"
#include "platform/ui/UI.hpp"
#include "player/ActionCamBullet.hpp"
#include "player/BulletCamManager.hpp"
#include "player/CharacterActions.hpp"
#include "player/CinematicCamerasBuilder.hpp"
#include "player/EffectPool.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/PathFollower.hpp"
#include "player/Weapon.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/Cameras.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/SoldierBuilder.hpp"
#include "rewards/LevelsOnBar.hpp"
#include "rewards/RewardScenes.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

// [SECTION] Environments

void AddBox(const BoxDef& box, Transform* parent) {
  // A box authored without a name still gets an object, called "Box". Several objects may share
  // that name, so it does not identify one.
  GeometryBox::AddTo(GameObject::Create(box.name.empty() ? "Box" : box.name, parent), box);
}

// The ground and the boxes of the four lists become direct children of one root, which
// BuildEnvironment passes on to the world effects.
Transform* AddEnvironmentGeometry(const EnvironmentDef& env) {
  GameObject* root = GameObject::Create("Environment");
  AddBox(env.ground, root->transform());
  // The list holds pointers because an initializer list of the containers themselves would copy
  // them with all their boxes.
  for (const auto* list : {&env.walls, &env.crates, &env.buildings, &env.props})
    for (const BoxDef& box : *list) AddBox(box, root->transform());
  return root->transform();
}

// [SECTION] The controller scene

// Assigns a handle field from the authored object of the same name: the object itself, or its
// component of the handle's type.
template <class T>
void Wire(Handle<T>& field, const ObjectIndex& ui, const std::string& name) {
  // A GameObject is not a component, so it needs the other lookup. The choice is made at compile
  // time, and the branch not taken is not instantiated for that type.
  if constexpr (std::is_same_v<T, GameObject>) {
    field = ui.Get(name);
  } else {
    field = ui.Component<T>(name);
  }
}

// Needs locals named h and ui where it is used. The field's own spelling is the lookup name:
// GV_WIRE(WinP) becomes Wire(h->WinP, ui, "WinP"). Renaming such a field of the handler therefore
// means renaming its object in the layout too.
#define GV_WIRE(field) Wire(h->field, ui, #field)

// Each weapon slot shows the picture of the gun equipped in it, over the slot's own rect (the
// slot keeps its size and place, so its touch area is the same for every gun).
void WireWeaponIcons(GameplayHandler* h) {
  const WeaponCatalogue& weapons = GameContent::player().weapons;
  const auto fill = [](Image* slot, const std::vector<WeaponCatalogue::Entry>& entries,
                       std::vector<WeaponIconSettings>& out) {
    // Without the slot there is no rect to read, and its list gets no entries.
    if (!slot) return;
    const RectTransform* rect = slot->rectTransform();
    // The whole catalogue list goes in, in its own order, and not just the equipped gun. Position
    // and size are read once here, so moving or resizing the slot afterwards does not change the
    // entries.
    for (const WeaponCatalogue::Entry& e : entries)
      out.push_back({e.arsenal.Name, e.arsenal.WeaponSprite, rect->anchoredPosition(), rect->sizeDelta(), 0});
  };
  fill(h->UIWeapon1.get(), weapons.rifles, h->rifleIconSettings);
  fill(h->UIWeapon2.get(), weapons.shotguns, h->shotgunIconSettings);
}

void WireHud(GameplayHandler* h, const ObjectIndex& ui) {
  GV_WIRE(CashCurrencyText); GV_WIRE(GoldCurrencyText); GV_WIRE(GrenadeCountText); GV_WIRE(GrenadeCountObject);
  GV_WIRE(adIconOnGrenadeBtn); GV_WIRE(MedkitCountText); GV_WIRE(MedkitCountObject); GV_WIRE(adIconOnMedkitBtn);
  GV_WIRE(LevelNoText);
  GV_WIRE(RifleAmmoText); GV_WIRE(ShotgunAmmoText); GV_WIRE(RPGAmmoText); GV_WIRE(ReloadingText);
  GV_WIRE(ReloadImageObject); GV_WIRE(ReloadImageFiller); GV_WIRE(ReloadBtn);
  GV_WIRE(HealthPercentageText); GV_WIRE(HealthBar); GV_WIRE(HealthBarObject); GV_WIRE(HitEffectImage);
  GV_WIRE(HealEffect); GV_WIRE(HealthAlreadyFull); GV_WIRE(MedkitReloading); GV_WIRE(HealthLessThan20);
  GV_WIRE(HealthKitButton);
  GV_WIRE(UIWeapon1); GV_WIRE(UIWeapon2); GV_WIRE(SlotsObject); GV_WIRE(RewardedAdButton); GV_WIRE(SecondSlotFlare);
  // Reads the UIWeapon1 and UIWeapon2 handles, so it has to follow their wiring just above; before
  // it they are empty and no icon entries would be made.
  WireWeaponIcons(h);
  // Two numbered objects go into one list field, which the name-matching macro cannot express. The
  // order follows the slots: index 0 for UIWeapon1, index 1 for UIWeapon2.
  h->UIWeaponHighlighters = {ui.Get("UIWeaponHighlighter1"), ui.Get("UIWeaponHighlighter2")};
  GV_WIRE(AllOtherControls); GV_WIRE(GrenadeButton); GV_WIRE(GrenadeOverall); GV_WIRE(AimAndFireBtn);
  GV_WIRE(AimToFireObj); GV_WIRE(PauseButton); GV_WIRE(SensitivitySlider); GV_WIRE(SensitivityText);
  GV_WIRE(HUDCanvas); GV_WIRE(PausePanel);
  GV_WIRE(AirStrikeCountObject); GV_WIRE(AirstrikeCountText); GV_WIRE(AirStrikeUnlockAtLevelTxt);
  GV_WIRE(AirStrikeADIcon); GV_WIRE(AirStrikeLockIcon); GV_WIRE(AirstrikeComingPanel); GV_WIRE(AirstrikeReloading);
  GV_WIRE(AirstrikeTutorialPanel); GV_WIRE(AirstrikeBtn);
  GV_WIRE(LevelCompletePanel); GV_WIRE(WinP); GV_WIRE(FailP); GV_WIRE(ResultsP); GV_WIRE(ExtraVictoryAnimation);
  GV_WIRE(MultiplierBarObj); GV_WIRE(ContinueButton); GV_WIRE(KillsCountText); GV_WIRE(HeadshotRewardText);
  GV_WIRE(LevelRewardText); GV_WIRE(TotalRewardText); GV_WIRE(ReviveButton); GV_WIRE(ReviveCounterText);
  GV_WIRE(Set2Buttons); GV_WIRE(Fader); GV_WIRE(DeadInObject); GV_WIRE(YouDiedObject);
  GV_WIRE(MainUICanvas); GV_WIRE(StartingCutsceneCanvas); GV_WIRE(LastCutsceneRewardPanelCutsceneCanvas);
  GV_WIRE(StartingCutScenePanel); GV_WIRE(EndingCutScenePanel); GV_WIRE(OpenLastCutscenePanel);
  GV_WIRE(OpenLastCutsceneText); GV_WIRE(OpenLastCutsceneBtnImage); GV_WIRE(CutSceneButtonText);
  GV_WIRE(EndingCutSceneButtonText); GV_WIRE(LastCutsceneButton); GV_WIRE(LastCutsceneButtonMissOut);
  GV_WIRE(BriefcaseRewardsPanel); GV_WIRE(CurrentLvlLastCutSceneText); GV_WIRE(PreviousLvlLastCutSceneText);
  GV_WIRE(WeaponRewardPopUpFromCrate); GV_WIRE(ClaimAndEquipBtnOnWeaponReward);
  GV_WIRE(GrenadeTutorialPanel);
}

#undef GV_WIRE

// The HUD's flashes over the whole screen (red on a hit, green on a heal) are shown by the game and
// clear by themselves a moment later.
void HideFlashesByThemselves(const ObjectIndex& ui) {
  constexpr std::pair<const char*, float> kFlashes[] = {{"HitEffectImage", 0.25f}, {"HealEffect", 1.0f}};
  for (const auto& [name, seconds] : kFlashes) {
    GameObject* flash = ui.Get(name);
    if (!flash) continue;
    auto* hide = flash->AddComponent<AutoDeactivate>();
    hide->deactivateTime = seconds;
    hide->targetObject = flash;
  }
}

// Objects of the scene that are not UI: the player's stand-ins, cameras, sounds, markers.
GameObject* Named(const char* name, bool active = true) { return GameObject::Create(name, nullptr, active); }

// Enemy guns aim at the soldier's chest: the point rides on him, at the height of his chest as he
// peeks out to aim, so a low cover shields it while he sits behind it.
Transform* EnemyAimReference(CharacterActions& soldier, float chestHeight) {
  Transform* aim = Named("AimRefForEnemies")->transform();
  aim->SetParent(soldier.transform(), false);
  // The position is local to the soldier, so chestHeight is measured from his own origin and the
  // point moves and turns with him.
  aim->SetLocalPosition(Vector3(0, chestHeight, 0));
  return aim;
}

// A null clip makes a source with nothing to play yet, as for tutorialAudioSource and
// AllRandomSoundForUI below.
AudioSource* Sound(const char* name, const char* clip) {
  auto* s = Named(name)->AddComponent<AudioSource>();
  // These sounds answer events such as a victory or a claim, so a source must wait for an explicit
  // Play and not start with the scene.
  s->playOnAwake = false;
  if (clip) s->clip = GameClips::Get(clip);
  return s;
}

// The order follows what each step takes from the earlier ones. The soldier comes first, since the
// crosshair, airstrike, enemies' aim point and cinematic cameras are given parts of him. The
// crosshair precedes the guns' aim and the cameras, and the effect pool precedes the bullet pool.
void WireWorld(GameplayHandler* h, const ObjectIndex& ui) {
  const Soldier soldier = BuildSoldier(GameContent::player());
  h->characterActions = soldier.actions;
  // The link runs both ways: the handler drives the soldier, and he reaches the handler through
  // this field. The crosshair below is tied to both in the same manner.
  soldier.actions->gameplayHandler = h;
  // On an object of its own: hiding the crosshair must not stop its updates.
  auto* crosshair = Named("MovableCrosshair")->AddComponent<MovableCrosshair>();
  crosshair->WireFromLayout(ui);
  crosshair->mainCamera = soldier.mainCamera;
  crosshair->gameplayHandler = h;
  crosshair->OffsetManager = GameContent::player().body.OffsetManager;
  h->movableCrosshair = crosshair;
  soldier.actions->movableCrosshair = crosshair;
  // The guns aim along the camera ray through the crosshair's screen point.
  Transform* aim = crosshair->crosshairParent ? crosshair->crosshairParent->transform() : nullptr;
  // Every rifle and shotgun he carries is covered, not just the one in hand, so a gun already has
  // its aim point when it is switched to. If the layout has no crosshair parent, the point is null
  // for them all.
  for (const auto* guns : {&soldier.actions->AllRifles, &soldier.actions->AllShotguns})
    for (const Handle<Weapon>& gun : *guns)
      if (gun) gun->crosshair = aim;
  if (soldier.actions->RPG) soldier.actions->RPG->crosshair = aim;
  const EffectsDef& effects = GameContent::player().effects;
  h->effectPool = EffectsBuilder::BuildEffectPool(effects);
  EffectsBuilder::BuildBulletPool(effects, h, h->effectPool);
  // addMenuPanels is a hook that the menus' side may set. When it is unset, h->menus keeps its
  // initial value and the level runs without menu parts.
  if (LevelScenes::addMenuPanels) h->menus = LevelScenes::addMenuPanels(ui);
  h->airstrikeManager = AirstrikeBuilder::Build(GameContent::catalogue().airstrike, h, soldier.actions->transform());
  h->AimRefForEnemies = EnemyAimReference(*soldier.actions, GameContent::player().body.chestHeight);
  // Starts inactive because only some levels need this extra navigation data: NeedsFreightNavMesh
  // answers true for indices 21 to 30.
  h->NavMeshForFreightMap = Named("NavMeshForFreightMap", false);
  h->NavMeshForFreightMap->AddComponent<NavMeshVariant>();
  Named("EnemyToSpawn", false);  // the enemy template; the level objects copy it through EnemyToSpawn
  h->brainCamera = soldier.brainCamera;
  const CinematicCamerasBuilder::Cameras cinematic =
      CinematicCamerasBuilder::Build(GameContent::player().cinematicCameras, h, h->movableCrosshair,
                                     soldier.brainCamera->GetComponent<CameraBrain>(), ui.Component<Canvas>("HUDCanvas"));
  h->bulletCamManager = cinematic.bulletCam;
  h->actionCamBullet = cinematic.actionCam;
  h->CharacterMesh = {soldier.body};
  h->VoiceOvers = EnemyVoiceBuilder::BuildVoiceOvers(GameContent::enemy().voices);
  h->tutorialAudioSource = Sound("tutorialAudioSource", nullptr);
  h->VictorySound = Sound("VictorySound", GameClips::kVictory);
  h->DefeatSound = Sound("DefeatSound", GameClips::kDefeat);
  h->CountingSound = Sound("CountingSound", GameClips::kCountTick);
  h->BriefcaseOpenSound = Sound("BriefcaseOpenSound", GameClips::kClick);
  h->ClaimSound = Sound("ClaimSound", GameClips::kClick);
  h->AllRandomSoundForUI = Sound("AllRandomSoundForUI", nullptr);
}

// [SECTION] What the enemies reach: the hub, their bullets, the hit texts and the kill badge

FloatingText* MakeHitText() {
  // Created inactive so that the text, life time and colours are in place before the label is
  // first activated. WireEnemies hands this function to the Spawner as its source of labels.
  GameObject* label = GameObject::Create("TextFloat", nullptr, false);
  auto* floating = label->AddComponent<FloatingText>();
  floating->textMeshPro = label->AddComponent<Text>();
  floating->LifeTime = 1;
  floating->FadeEnd = true;
  floating->colors = {Color(1, 0.85f, 0.2f, 1)};
  return floating;
}

// The marker over one enemy on the HUD: a small diamond with its health bar above it (the
// trailing fill under the front one), hidden until the enemy's marker places it on screen.
// Gives a newly made enemy its HUD marker: the image under `markers`, driven from the enemy's
// indicator anchor (so it follows the enemy and stops with it).
void AddEnemyMarker(EnemyRandomizer& enemy, Transform* markers) {
  EnemyHealth* health = enemy.enemyHealth;
  Transform* anchor = enemy.transform()->Find("EnemyAI/IndicatorAnchor");
  // Checked before the image is built, so an enemy that cannot have a marker leaves no stray image
  // on the HUD. It still plays, only without one.
  if (!health || !anchor) return;
  GameObject* image = UiLayout::Build(GameContent::layouts().enemyMarker, markers);
  // The element sits on the anchor while the image it drives lives under the HUD's marker layer,
  // so the two are separate objects joined by these fields.
  auto* marker = anchor->gameObject()->AddComponent<HUDNavigationElement>();
  marker->target = anchor;
  marker->indicator = image->GetComponent<Image>();
  // Looks a bar up among the image's children; a layout lacking that child, or an Image on it,
  // gives null and the marker goes without that bar.
  auto bar = [image](const char* name) -> Image* {
    Transform* part = image->transform()->Find(name);
    return part ? part->GetComponent<Image>() : nullptr;
  };
  marker->healthBarBack = bar("EnemyHealthBack");
  marker->healthBarFront = bar("EnemyHealthFront");
  // Set last, when the marker already has its image and both bars, so the health component is
  // handed a finished marker.
  health->hUDNavigationElement = marker;
}

// Every level object makes its enemies from the enemy template, each with its HUD marker.
void BindEnemyTemplate(GameplayHandler* h, const ObjectIndex& ui) {
  // The template is made once and copied into each level's callback below, so the levels share the
  // same enemy content.
  const EnemyTemplate make = MakeEnemyTemplate(GameContent::enemy());
  GameObject* markers = ui.Get("EnemyIndicators");
  // A handle and not a plain pointer: the callbacks outlive this function, and the layer may be
  // destroyed before the levels stop making enemies. It then tests false and the enemies come
  // without markers.
  Handle<Transform> layer = markers ? markers->transform() : nullptr;
  for (const Handle<LevelsHandler>& level : h->levels) {
    if (!level) continue;
    // Runs later, once for each enemy the level asks for, hence the captures by value. A null from
    // the template is passed back to the level as it is.
    level->EnemyToSpawn = [make, layer](Transform* parent) {
      EnemyRandomizer* enemy = make(parent);
      if (enemy && layer) AddEnemyMarker(*enemy, layer);
      return enemy;
    };
  }
}

// [SECTION] The vehicles' markers

// A vehicle's marker is the enemy marker drawn larger and square, without a health bar: a gun
// that small arms cannot hurt has nothing to show there.
void AddVehicleMarker(MountedMachineGun& gun, Transform* markers) {
  // The anchor is a direct child of the vehicle, unlike an enemy's, which lies under EnemyAI. A
  // vehicle without one gets no marker.
  Transform* anchor = gun.transform()->Find("IndicatorAnchor");
  if (!anchor) return;
  GameObject* image = UiLayout::Build(GameContent::layouts().enemyMarker, markers);
  image->name = "VehicleIndicator";
  // The shared layout is drawn as a diamond; clearing its rotation is what makes it a square.
  image->transform()->SetLocalEulerAngles(Vector3::zero);
  image->transform()->SetLocalScale(Vector3::one * 1.5f);
  auto* marker = anchor->gameObject()->AddComponent<HUDNavigationElement>();
  marker->target = anchor;
  marker->indicator = image->GetComponent<Image>();
  // The gun holds the marker itself, where an enemy's is held by its health component.
  gun.marker = marker;
}

// Vehicles are already in the level as inactive children of the level object, so their markers can
// be made now. Enemies do not exist yet, which is why theirs are made by the template's callback.
void AddVehicleMarkers(GameplayHandler* h, const ObjectIndex& ui) {
  GameObject* markers = ui.Get("EnemyIndicators");
  if (!markers) return;
  for (const Handle<LevelsHandler>& level : h->levels) {
    if (!level) continue;
    for (const Handle<CoverPoint>& stop : level->coverPoints) {
      // Only stops flagged as having a vehicle are searched, and within them an opponent without a
      // MountedMachineGun is passed over.
      if (!stop || !stop->hasAIVehicle) continue;
      for (const Handle<Transform>& opponent : stop->Enemies)
        if (auto* gun = opponent ? opponent->GetComponent<MountedMachineGun>() : nullptr)
          AddVehicleMarker(*gun, markers->transform());
    }
  }
}

void WireEnemies(GameplayHandler* h, const ObjectIndex& ui) {
  // The hub and the bullet pool are both created inactive, so neither wakes with its fields half
  // set. The pool is filled and activated first, then given to the hub, so the hub wakes with a
  // working pool.
  GameObject* hub = Named("AlertManager", false);
  auto* alerts = hub->AddComponent<AlertManager>();
  alerts->gameplayHandler = h;
  GameObject* poolObject = Named("EnemyBulletPool", false);
  auto* pool = poolObject->AddComponent<EnemyBulletPool>();
  SetUpEnemyBulletPool(GameContent::enemy().bullet, *pool);
  poolObject->SetActive(true);
  alerts->enemyBulletPool = pool;
  hub->SetActive(true);

  auto* spawner = Named("FloatingTextSpawner")->AddComponent<Spawner>();
  spawner->TextFloat = MakeHitText;
  spawner->gameplayHandler = h;
  h->floatingTextSpawner = spawner;

  auto* badges = Named("KillBadgeManager")->AddComponent<KillBadgeManager>();
  badges->badgeImage = ui.Component<Image>("KillBadgeImage");
  badges->killMessageText = ui.Component<Text>("KillMessageText");
  badges->BadgeSound = Sound("BadgeSound", GameClips::kClick);
  // The order is a contract with KillBadgeManager, which picks index 0 for a head shot and 1 for
  // any other kill. With an empty list it would show no badge at all.
  badges->badgeSprites = {"KillBadgeHeadshot", "KillBadgeKill"};
  h->killBadgeManager = badges;
  // This call and the next walk h->levels, so a level added to the handler afterwards would have
  // neither this enemy template nor vehicle markers.
  BindEnemyTemplate(h, ui);
  AddVehicleMarkers(h, ui);
}

// [SECTION] Guidance: the tutorial's voice lines and the pointers over the grenade and airstrike buttons

void WireGuidance(GameplayHandler* h, const ObjectIndex& ui) {
  h->FirstAudioClip = GameClips::Get(GameClips::kTutorialVoice1);
  h->SecondAudioClip = GameClips::Get(GameClips::kTutorialVoice2);
  h->ThirdAudioClip = GameClips::Get(GameClips::kTutorialVoice3);
  auto* pointers = Named("ButtonIndicatorManager")->AddComponent<ButtonIndicatorManager>();
  pointers->GrenadeButtonIndicator = ui.Get("GrenadeButtonIndicator");
  pointers->AirstrikeButtonIndicator = ui.Get("AirstrikeButtonIndicator");
  pointers->gameplayHandler = h;
}

// Binds a button by its object name and skips a name the layout does not have. The listener holds
// a handle, so a click that comes after the handler is destroyed does nothing.
template <class Fn>
void OnClick(const ObjectIndex& ui, const char* button, GameplayHandler* h, Fn action) {
  if (auto* b = ui.Component<Button>(button))
    b->onClick.AddListener([handle = Handle<GameplayHandler>(h), action] {
      if (handle) action(*handle);
    });
}

void BindButtons(GameplayHandler* h, const ObjectIndex& ui) {
  OnClick(ui, "PauseButton", h, [](GameplayHandler& g) { g.PauseGame(); });
  OnClick(ui, "ResumeButton", h, [](GameplayHandler& g) { g.ResumeGame(); });
  OnClick(ui, "RestartButton", h, [](GameplayHandler& g) { g.Restart(); });
  OnClick(ui, "HomeButton", h, [](GameplayHandler& g) { g.Home(); });
  OnClick(ui, "SkipLevelButton", h, [](GameplayHandler& g) { g.SkipLevel(); });
  OnClick(ui, "ContinueButton", h, [](GameplayHandler& g) { g.Next(); });
  OnClick(ui, "FailRestartButton", h, [](GameplayHandler& g) { g.Restart(); });
  OnClick(ui, "FailHomeButton", h, [](GameplayHandler& g) { g.HomeAfterFail(); });
  OnClick(ui, "ReviveButton", h, [](GameplayHandler& g) { g.RevivePlayerADButton(); });
  // The numbers are weapon slots counted from 0: UIWeapon1, which shows the rifles, is 0, and
  // UIWeapon2, which shows the shotguns, is 1.
  OnClick(ui, "UIWeapon1", h, [](GameplayHandler& g) { g.SwitchWeapon(0); });
  OnClick(ui, "UIWeapon2", h, [](GameplayHandler& g) { g.SwitchWeapon(1); });
  OnClick(ui, "ReloadBtn", h, [](GameplayHandler& g) { g.ReloadWeapon(); });
  OnClick(ui, "GrenadeButton", h, [](GameplayHandler& g) { g.ThrowGrenade(); });
  OnClick(ui, "HealthKitButton", h, [](GameplayHandler& g) { g.UseMedkit(); });
  OnClick(ui, "AirstrikeBtn", h, [](GameplayHandler& g) {
    // Tested at the click and not at binding, because the manager is a separate object that may be
    // absent by then.
    if (g.airstrikeManager) g.airstrikeManager->CallAirstrike();
  });
  OnClick(ui, "RewardedAdButton", h, [](GameplayHandler& g) { g.UnlockSecondWeaponSlot(); });
  // The slider's new value is dropped: SetSensitivity takes no argument, and the handler has the
  // slider itself through its SensitivitySlider field.
  if (auto* slider = ui.Component<Slider>("SensitivitySlider"))
    slider->onValueChanged.AddListener([handle = Handle<GameplayHandler>(h)](float) {
      if (handle) handle->SetSensitivity();
    });
  // The aim button aims while a finger holds it: down aims in, up aims out.
  if (GameObject* aim = ui.Get("AimAndFireBtn")) {
    // A click would report only one event, while aiming needs both the press and the release, so
    // the component is added to the button here.
    auto* hold = aim->AddComponent<HoldButton>();
    hold->onDown = [handle = Handle<GameplayHandler>(h)] { if (handle) handle->AimInAimOut(true); };
    hold->onUp = [handle = Handle<GameplayHandler>(h)] { if (handle) handle->AimInAimOut(false); };
  }
}

void BuildFinalCutScenes(GameplayHandler* h, const ObjectIndex& ui) {
  const WeaponCatalogue& weapons = GameContent::player().weapons;
  // Runs after WireWorld because the soldier's transform is passed in; without a soldier the
  // builder gets null. The two sizes tell it how many rifles and shotguns the catalogue has.
  FinalCutSceneBuilder::Build(*h, ui, GameContent::layouts().controller,
                              {&GameContent::finalCutScenes(), &GameContent::levelRewards(), weapons.rifles.size(),
                               weapons.shotguns.size()},
                              h->characterActions ? h->characterActions->transform() : nullptr);
}

}  // namespace

// A band with no environment, such as EnvironmentBand's -1 converted to size_t, where it becomes
// the largest value, skips the scenery, props, traffic and navigation. The levels and their loader
// are still made.
void LevelScenes::BuildEnvironment(size_t band) {
  const ContentCatalogue& content = GameContent::catalogue();
  if (band < content.environments.size()) {
    const EnvironmentDef& env = content.environments[band];
    // The inner call runs first: the geometry has to exist before the effects, which are built
    // with its root.
    WorldEffectsBuilder::Build(env, AddEnvironmentGeometry(env));
    PropBuilder::Build(content.props, env.breakables, GameObject::Create("Props")->transform());
    BackgroundTrafficBuilder::Build(env.traffic, GameObject::Create("Traffic")->transform());
    // Navigation is worked out from the environment's definition and not from the objects just
    // made, so a box added by hand to the scene would not be taken into account.
    EnvironmentNavigation::Install(EnvironmentNavigation::BoxesOf(env), EnvironmentNavigation::EnemySettings(),
                                   env.name.c_str(), ShippedNavMeshes::EnvironmentKey(env.name));
  }
  GameObject* levelsRoot = GameObject::Create("Levels");
  auto* loader = GameObject::Create("AdditiveSceneLoader")->AddComponent<AdditiveSceneLoader>();
  loader->testingPurpose = *TestingPurpose::Shared();
  for (size_t i = 0; i < content.levels.size(); ++i) {
    // The position in the list is the level index: content level 0, the tutorial, becomes "Level
    // 0" at Levels[0]. Skipping or reordering an entry would shift the levels after it. The
    // objects are built inactive, so none of them starts here.
    loader->Levels.push_back(BuildLevelObject(content.levels[i], Cat("Level ", i), levelsRoot->transform(),
                                              content.gameplay.DummyTarget));
    FinalCutSceneBuilder::AddStopTimeline(*loader->Levels.back(), GameContent::finalCutScenes());
  }
}

// Requires the content to be loaded and, for the handler to have levels, BuildEnvironment to have
// run before.
void LevelScenes::BuildController() {
  const ContentCatalogue& content = GameContent::catalogue();
  // The index lives only as long as this function, so whatever outlasts the build must keep
  // handles to the objects and not the index itself.
  const ObjectIndex ui(UiLayout::Build(GameContent::layouts().controller));
  // Inactive until the end, so the handler's start-up code does not run while its fields are still
  // empty.
  GameObject* controller = GameObject::Create("GameplayHandler", nullptr, false);
  auto* h = controller->AddComponent<GameplayHandler>();
  h->testingPurpose = TestingPurpose::Shared();
  h->SceneNames = content.gameplay.SceneNames;
  h->MenuSceneName = content.gameplay.MenuSceneName;
  h->levelsToReturnToMenu = content.gameplay.levelsToReturnToMenu;
  h->levelsToShowVideoRewardOnCutscene = content.gameplay.levelsToShowVideoRewardOnCutscene;
  h->levelsToShowActionCamera = content.gameplay.levelsToShowActionCamera;
  // Takes the level list as it stands now, and must come before WireEnemies, which reads it.
  // Without a loader the list stays empty and no enemy template is bound.
  if (AdditiveSceneLoader::Instance) h->levels = AdditiveSceneLoader::Instance->Levels;
  WireHud(h, ui);
  HideFlashesByThemselves(ui);
  WireWorld(h, ui);
  WireEnemies(h, ui);
  // From here on the builders take the handler by reference and rely on the HUD, soldier and
  // enemies wired above.
  h->levelsOnBar = RewardScenes::Build(*h, ui, GameContent::rewards(), GameContent::layouts().controller);
  StoryDialogueBuilder::Build(*h, ui, GameContent::story());
  BuildFinalCutScenes(h, ui);
  BindButtons(h, ui);
  WireGuidance(h, ui);
  ComfortHudBuilder::Build(*h, ui);
  // Starts the handler with everything in place. A step added to this function belongs above this
  // line, or the handler would wake without its result.
  controller->SetActive(true);
}

}  // namespace gv
