/*
 * Prepares the end of a level in two independent steps. Build wires the handler to the cut-scene
 * camera, the loot box, the reward manager and the buttons that lead through them. AddStopTimeline
 * gives the level's last stop a staged scene made of simple shapes, with its own camera, target
 * and blast sound. HUD parts are found by name, and most that are missing are skipped, so the
 * handler's fields for them can stay unset. Within Build, the loot box has to come before the
 * reward manager, which links itself to it.
 */
#include "level/FinalCutSceneBuilder.hpp"

#include "level/CoverPoint.hpp"
#include "level/FinalCutSceneStage.hpp"
#include "level/GameContent.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "level/LootBoxOpen.hpp"
#include "platform/anim/CutSceneTimeline.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "rewards/AchievementRewardItem.hpp"
#include "rewards/LevelRewardManager.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

// Each sound gets an object of its own, so it can be heard while the screen part it belongs to is
// hidden.
AudioSource* Sound(const char* name) {
  auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
  s->playOnAwake = false;
  return s;
}

// A reward item view on `object`: the icon and the line of text found by name under it.
AchievementRewardItem* ItemView(GameObject* object, const char* icon, const char* line) {
  auto* item = object->AddComponent<AchievementRewardItem>();
  if (Transform* t = object->transform()->Find(icon)) item->iconImage = t->GetComponent<Image>();
  if (Transform* t = object->transform()->Find(line)) item->Amount = t->GetComponent<Text>();
  return item;
}

// Turns a layout node into a function that builds a fresh slot under the parent it is given. A
// missing template gives an empty function, so the caller has to test it before calling.
LevelRewardManager::SlotTemplate SlotTemplate(const UiNode& layout, const char* name) {
  const UiNode* found = UiLayout::Find(layout, name);
  if (!found) {
    // The key contains the template's name, so the item and the weapon template are each reported
    // once.
    Log::Once(Cat("FinalCutSceneBuilder.template.", name),
              Cat("FinalCutSceneBuilder: the layout has no slot template \"", name, "\"; its rewards are paid unseen"));
    return {};
  }
  // Works on a copy: the layout is const, and the copy is switched on so that built slots show
  // even if the template itself is authored hidden.
  UiNode node = *found;
  node.active = true;
  // The node is captured by value, so the function stays valid after the layout is gone.
  return [node](Transform* parent) { return ItemView(UiLayout::Build(node, parent), "RewardIcon", "RewardAmount"); };
}

// The cut-scene camera rides on the soldier with the kind's third-person settings; it outranks
// the gameplay cameras while it is shown.
void BuildCutSceneCamera(GameplayHandler& h, const FinalCutScenesDef* cutScenes, Transform* soldier) {
  GameObject* object = GameObject::Create("LastCutsceneVirtualCamera", nullptr, false);
  auto* camera = object->AddComponent<VirtualCamera>();
  camera->SetBody<ThirdPersonFollow>();
  camera->follow = soldier;
  camera->priority = 50;
  h.LastCutsceneVirtualCamera = object;
  // Without cut-scene content the handler keeps the camera details it already has.
  if (cutScenes) h.lastCutSceneCameraDetails = cutScenes->cameras;
}

// Without a "LootBox" in the HUD nothing is created and the handler's lootBoxOpen is left as it
// was.
void BuildLootBox(GameplayHandler& h, const ObjectIndex& ui, const FinalCutScenesDef* cutScenes) {
  GameObject* box = ui.Get("LootBox");
  if (!box) return;
  auto* loot = box->GetComponent<LootBoxOpen>();
  // A component that is already on the box is reused, so the box does not end up with two of them.
  if (!loot) loot = box->AddComponent<LootBoxOpen>();
  loot->_audio = Sound("LootBoxAudio");
  loot->ChestBoxDropClip = GameClips::Get(GameClips::kJump);
  loot->ChestBoxShakeClip = GameClips::Get(GameClips::kSlide);
  loot->ChestBoxOpenClip = GameClips::Get(GameClips::kExplosion);
  loot->Reward1CollectClip = GameClips::Get(GameClips::kCoin);
  loot->gameplayHandler = &h;
  loot->lid = ui.Component<RectTransform>("LootBoxLid");
  auto* opening = box->AddComponent<CutSceneTimeline>();
  if (cutScenes) opening->timeline = cutScenes->lootBox;
  h.lootBoxOpen = loot;
}

void BuildRewardManager(GameplayHandler& h, const ObjectIndex& ui, const UiNode& layout,
                        const FinalCutSceneBuilder::Content& content) {
  // On an object of its own: its reveal and its claim button's wiring must not wait for the
  // reward screen to be shown.
  auto* m = GameObject::Create("LevelRewardManager")->AddComponent<LevelRewardManager>();
  if (content.rewards) m->levelRewards = content.rewards->levelRewards;
  // A slot missing from the HUD is left out and the later ones move up: with the second of three
  // missing, the third is at index 1.
  for (const std::string& name : GameContent::RewardSlotNames(layout))
    if (GameObject* slot = ui.Get(name)) m->rewardSlotParent.push_back(slot->transform());
  m->itemSlotTemplate = SlotTemplate(layout, "RewardItemTemplate");
  m->weaponSlotTemplate = SlotTemplate(layout, "WeaponRewardItemTemplate");
  if (GameObject* at = ui.Get("LootBoxPosition")) m->lootBoxPosition = at->transform();
  m->claimButton = ui.Component<Button>("claimButton");
  m->ClaimBtnPointer = ui.Get("ClaimBtnPointer");
  m->gameplayHandler = &h;
  if (GameObject* item = ui.Get("WeaponRewardItem"))
    m->itemForPopUpScreen = ItemView(item, "WeaponRewardIcon", "WeaponRewardName");
  m->audioSource = Sound("RewardSlotAudio");
  m->audioclip = GameClips::Get(GameClips::kCoin);
  m->rifleCount = content.rifleCount;
  m->shotgunCount = content.shotgunCount;
  h.levelRewardManager = m;
  // Closes the link between the two objects, which is why BuildLootBox runs first; a level without
  // a loot box skips it.
  if (h.lootBoxOpen) h.lootBoxOpen->levelRewardManager = m;
}

// Ties a button to an action on the handler; a button that is not in the HUD is passed over.
template <class Fn>
void OnClick(const ObjectIndex& ui, const char* button, GameplayHandler& h, Fn action) {
  if (auto* b = ui.Component<Button>(button))
    b->onClick.AddListener([handle = Handle<GameplayHandler>(&h), action] {
      // The listener holds a Handle and tests it, so a click that comes after the handler is gone
      // does nothing.
      if (handle) action(*handle);
    });
}

}  // namespace

void FinalCutSceneBuilder::Build(GameplayHandler& h, const ObjectIndex& ui, const UiNode& layout,
                                 const Content& content, Transform* soldier) {
  h.OpenChestBoxButton = ui.Get("OpenChestBoxButton");
  // Names of the button's two looks, plain first and ad second; keep the order, since the list
  // carries no other mark of which is which.
  h.OpenLastCutsceneBtnSprites = {"LastCutsceneButtonPlain", "LastCutsceneButtonAd"};
  BuildCutSceneCamera(h, content.cutScenes, soldier);
  // The loot box's own camera: the reward screen is drawn over it while the world's camera is off.
  GameObject* uiCamera = GameObject::Create("UICameraForLootBox", nullptr, false);
  uiCamera->AddComponent<Camera>();
  h.UICameraForLootBox = uiCamera;
  BuildLootBox(h, ui, content.cutScenes);
  BuildRewardManager(h, ui, layout, content);
  // This button and the chest button both accept with `true`; the miss-out button takes the same
  // path with `false`.
  OnClick(ui, "LastCutsceneButton", h, [](GameplayHandler& g) { g.OpenBriefCaseOrCancel(true); });
  OnClick(ui, "OpenChestBoxButton", h, [](GameplayHandler& g) { g.OpenBriefCaseOrCancel(true); });
  OnClick(ui, "LastCutsceneButtonMissOut", h, [](GameplayHandler& g) { g.OpenBriefCaseOrCancel(false); });
  OnClick(ui, "ClaimAndEquipBtnOnWeaponReward", h, [](GameplayHandler& g) { g.ClaimAndEquipWeaponFromMenu(); });
}

namespace {

// Makes an empty child placed in its parent's frame, so the whole stage moves and turns with the
// stop.
Transform* StagePoint(const char* name, Transform* parent, const Vector3& local) {
  Transform* t = GameObject::Create(name, parent)->transform();
  t->SetLocalPosition(local);
  return t;
}

// Where the stage's things stand, in the stop's frame (metres: right, up, forward).
constexpr Vector3 kTarget{0, 0, 16};
// The camera starts 6 m behind the stop and ends 3 m in front of it, closing in on the target at
// 16 m while it sinks from 3.5 m to 2.5 m.
constexpr Vector3 kCameraStart{2.5f, 3.5f, -6};
constexpr Vector3 kCameraEnd{1.5f, 2.5f, 3};

// What stands at the stage's target for each kind, drawn as one unit shape: its form, size
// (metres) and colour. The captives stand beside it as figures of their own.
struct StageProp {
  MeshShape::Form form;
  Vector3 size;
  Color color;
};

// The default case serves the captives' kinds, and also gives a shape to any kind that has no
// entry of its own.
StageProp PropOf(LastCutSceneType type) {
  switch (type) {
    case LastCutSceneType::OpenChestBox: return {MeshShape::Form::Cube, {0.6f, 0.45f, 0.2f}, {0.25f, 0.18f, 0.1f, 1}};
    case LastCutSceneType::TowerBlast: return {MeshShape::Form::Cylinder, {2.2f, 14, 2.2f}, {0.55f, 0.55f, 0.5f, 1}};
    case LastCutSceneType::TakePapers: return {MeshShape::Form::Cube, {1.4f, 0.9f, 0.8f}, {0.4f, 0.3f, 0.2f, 1}};
    case LastCutSceneType::BuildingBlast: return {MeshShape::Form::Cube, {9, 7, 7}, {0.62f, 0.58f, 0.5f, 1}};
    case LastCutSceneType::DestroyTrainCargo: return {MeshShape::Form::Cube, {3, 2.6f, 9}, {0.35f, 0.3f, 0.26f, 1}};
    default: return {MeshShape::Form::Cube, {2, 1, 2}, {0.4f, 0.4f, 0.38f, 1}};  // the captives' hut
  }
}

constexpr Color kCaptiveColour{0.85f, 0.8f, 0.7f, 1};

void AddShape(Transform* at, const StageProp& prop) {
  // Unit shapes stand on their centre: lift the shape by half its height.
  GameObject* look = GameObject::Create("StageShape", at);
  // The 14 m tower, for example, is lifted by 7 m, so its foot is level with the point it stands
  // on.
  look->transform()->SetLocalPosition({0, prop.size.y / 2, 0});
  auto* shape = look->AddComponent<MeshShape>();
  shape->form = prop.form;
  shape->size = prop.size;
  shape->color = prop.color;
}

// The staged sequence: its camera, its target and, for the captives, where they stand.
void AddStage(GameObject* object, LastCutSceneType type) {
  auto* stage = object->AddComponent<FinalCutSceneStage>();
  Transform* root = object->transform();
  stage->target = StagePoint("StageTarget", root, kTarget);
  Transform* camera = StagePoint("StageCamera", root, kCameraStart);
  // Uses world positions, so both points must already be in place; the rotation then fits whatever
  // way the stop faces.
  camera->SetRotation(Quaternion::LookRotation(stage->target->position() - camera->position()));
  camera->gameObject()->AddComponent<Camera>();
  stage->stageCamera = camera;
  stage->cameraEnd = StagePoint("StageCameraEnd", root, kCameraEnd);
  // Three figures for the hostages, one for the president and none for the other kinds, which then
  // show the prop alone.
  const int captives = type == LastCutSceneType::FreeHostages ? 3 : type == LastCutSceneType::FreePresident ? 1 : 0;
  // The integer division centres the row on the target: three captives stand at x = -1.5, 0 and
  // 1.5, a single one at 0, and all of them 1 m nearer the camera than the target, at z = 15.
  for (int i = 0; i < captives; ++i)
    stage->figures.push_back(
        StagePoint("StageFigure", root, kTarget + Vector3(1.5f * static_cast<float>(i - captives / 2), 0, -1)));
  AddShape(stage->target, PropOf(type));
  for (const Handle<Transform>& figure : stage->figures)
    AddShape(figure, {MeshShape::Form::Cylinder, {0.45f, 1.75f, 0.45f}, kCaptiveColour});
  auto* blast = object->AddComponent<AudioSource>();
  blast->playOnAwake = false;
  blast->clip = GameClips::Get(GameClips::kExplosion);
  stage->blastSound = blast;
}

}  // namespace

// Needs the level's cover points to be filled in already, because it takes the last one in the
// list; an empty list or an unset last entry is left alone.
void FinalCutSceneBuilder::AddStopTimeline(LevelsHandler& level, const FinalCutScenesDef& cutScenes) {
  if (level.coverPoints.empty() || !level.coverPoints.back()) return;
  CoverPoint* stop = level.coverPoints.back();
  const int kind = static_cast<int>(stop->lastCutSceneType);
  // Both conditions count: the stop must be marked as a cut-scene stop and name a kind from 1 up,
  // which also keeps the index below from going negative.
  if (stop->currentcover != Cover::hasLastCutscene || kind < 1) return;
  GameObject* object = GameObject::Create("CutSceneTimeline", stop->transform(), false);
  AddStage(object, stop->lastCutSceneType);
  auto* timeline = object->AddComponent<CutSceneTimeline>();
  // Kinds count from 1 and the list from 0, so kind 3 takes timelines[2]. When the list is too
  // short the stage is still built, and its timeline component keeps its default content.
  if (static_cast<size_t>(kind) <= cutScenes.timelines.size()) timeline->timeline = cutScenes.timelines[kind - 1];
  // Stored last, when the stage and its timeline are complete; the stop hands this object out
  // through CutSceneTimelineObject.
  stop->CutSceneTimeline = object;
}

}  // namespace gv
