#include "player/CharacterActions.hpp"

#include "platform/anim/Anim.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UITweens.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/math/Random.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/BulletCamManager.hpp"
#include "player/CamFollow.hpp"
#include "player/MobileGrenadeThrower.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/PathFollower.hpp"
#include "player/Weapon.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr float kCoverCameraSide = 0.51f;  // the follow body's side on every cover arrival
constexpr float kLauncherReleaseDelay = 1;  // seconds of game time from the rocket to the zoom-out

// The eight pose bools a stop leaves behind: the four peeks, then the four cover poses.
constexpr const char* kPoseBools[] = {"OutOfCoverStraightUpLeft", "OutOfCoverStraightUpRight",
                                      "OutOfCoverStandingLeft",   "OutOfCoverStandingRight",
                                      "SittingRightCover",        "SittingLeftCover",
                                      "StandingRightCover",       "StandingLeftCover"};

// What arriving at a stop of each cover kind does to the soldier and the camera rig.
struct CoverKind {
  Cover cover;
  CharacterActions::CurrentState state;
  CameraState camera;
  const char* poseBool;
};

constexpr CoverKind kCoverKinds[] = {
    {Cover::RightSitting, CharacterActions::CurrentState::SittingRightCover, CameraState::SittingRight,
     "SittingRightCover"},
    {Cover::LeftSitting, CharacterActions::CurrentState::SittingLeftCover, CameraState::SittingLeft,
     "SittingLeftCover"},
    {Cover::RightStanding, CharacterActions::CurrentState::StandingRightCover, CameraState::StandingRight,
     "StandingRightCover"},
    {Cover::LeftStanding, CharacterActions::CurrentState::StandingLeftCover, CameraState::StandingLeft,
     "StandingLeftCover"},
};

const CoverKind* CoverKindOf(Cover cover) {
  for (const CoverKind& kind : kCoverKinds)
    if (kind.cover == cover) return &kind;
  return nullptr;
}

bool IsCoverState(CharacterActions::CurrentState state) {
  return state >= CharacterActions::CurrentState::SittingLeftCover &&
         state <= CharacterActions::CurrentState::StandingRightCover;
}

}  // namespace

// [SECTION] Lifecycle

void CharacterActions::Awake() {
  if (!gameplayHandler) gameplayHandler = PlayerLevel::current;
  RegisterAnimationEvents();
}

void CharacterActions::Start() {
  isAlive = true;
  canAimOut = true;
  if (Image* bar = gameplayHandler ? gameplayHandler->Hud().HealthBar.get() : nullptr) DOColor(bar, highHealthColor, 0.3f);
  SetUpWeapons();
}

void CharacterActions::RegisterAnimationEvents() {
  RegisterMethod("ActivateLeftHandMag", [this] { ActivateLeftHandMag(); });
  RegisterMethod("PlayFootstepSound", [this] { PlayFootstepSound(); });
  RegisterMethod("ActivateKnife", [this] { ActivateKnife(); });
  RegisterMethod("ShowLastCutscenePanel", [this] { ShowLastCutscenePanel(); });
  RegisterMethod("CloseGun", [this] { CloseGun(); });
  RegisterMethod("OpenGun", [this] { OpenGun(); });
  RegisterMethod("HolsterWeapons", [this] { HolsterWeapons(); });
  RegisterMethod("ActivateWeapon", std::function<void(int)>([this](int activate) { ActivateWeapon(activate); }));
  RegisterMethod("EquipRPGWeapon", [this] { EquipRPGWeapon(); });
  RegisterMethod("DropRPGWeapon", [this] { DropRPGWeapon(); });
  RegisterMethod("PlayThrowGrenadeSound", [this] { PlayThrowGrenadeSound(); });
  RegisterMethod("ActivateGrenadeUI", std::function<void(int)>([this](int activate) { ActivateGrenadeUI(activate); }));
  RegisterMethod("ThrowActualGrenade", std::function<void(int)>([this](int left) { ThrowActualGrenade(left); }));
}

// [SECTION] Arriving at a stop

void CharacterActions::TakeCover() {
  RouteStop* stop = Coverpoint;
  if (!stop) {
    Log::Error(Cat("CharacterActions '", name(), "': arrived at a stop with no cover point set"));
    return;
  }
  arrivedStopIndex_ = gameplayHandler ? gameplayHandler->CurrentStopIndex() : 0;
  TraceStop("arrive", arrivedStopIndex_);
  if (stop->RotatesCamera() && camFollow) camFollow->RotateCameraDegrees(stop->CameraYaw());
  GoToCover(stop->StopCover(), stop->StopCutSceneType());
}

void CharacterActions::GoToCover(Cover currentcover, LastCutSceneType lastCutSceneType) {
  if (currentcover == Cover::hasLastCutscene) {
    if (movableCrosshair) movableCrosshair->ActivateDeactivateCrosshair(false);
    const RouteStop* stop = gameplayHandler ? gameplayHandler->CurrentStop() : nullptr;
    if (stop && stop->StopCutSceneType() != LastCutSceneType::None)
      gameplayHandler->UpdateLastCutsceneCameraUpdate(static_cast<int>(stop->StopCutSceneType()));
    currentCoverState = CurrentState::HasLastCutScene;
    PerformCutSceneAction(lastCutSceneType);
    return;
  }
  if (currentcover == Cover::None) {
    currentCoverState = CurrentState::None;
    PlayAnimation("Running");
    // A stop of kind None is only passed through.
    LeaveStop();
    if (pathFollower) pathFollower->StartFollowing();
  } else {
    ApplyCoverKind(currentcover);
  }
  if (camFollow) camFollow->FocusOnPlayerWhenChangingCover();
  if (gameplayHandler) gameplayHandler->ActivateOrDeactivateUI(true);
  if (Coverpoint && Coverpoint->HasLauncher()) SwitchWeaponToRPG();
}

void CharacterActions::ApplyCoverKind(Cover cover) {
  const CoverKind* kind = CoverKindOf(cover);
  if (!kind) return;
  if (camFollow && camFollow->followComponent) camFollow->followComponent->cameraSide = kCoverCameraSide;
  if (camFollow) camFollow->SwitchCameraStateData(kind->camera);
  PlayAnimation(kind->poseBool);
  currentCoverState = kind->state;
}

// [SECTION] Leaving a stop

void CharacterActions::MoveToNextCover(RouteStop* cp, float delay) {
  if (currentWeapon) currentWeapon->CancelReload();
  LeaveStop();
  isInCover = false;
  AimOut();
  if (gameplayHandler) gameplayHandler->ActivateOrDeactivateUI(false);
  if (movableCrosshair) movableCrosshair->ActivateDeactivateCrosshair(false);
  for (const char* pose : kPoseBools) StopAnimation(pose);
  PlayAnimation("Running");
  Coverpoint = cp;
  StartCoroutine(StartFollowingAfter(delay));
}

void CharacterActions::LeaveStop() {
  if (arrivedStopIndex_ < 0) return;
  TraceStop("leave", arrivedStopIndex_);
  arrivedStopIndex_ = -1;
}

Routine CharacterActions::StartFollowingAfter(float delaySeconds) {
  co_await wait(delaySeconds);
  if (pathFollower) pathFollower->StartFollowing();
}

// [SECTION] Aim in and out

const char* CharacterActions::PeekBoolOf(CurrentState state) {
  switch (state) {
    case CurrentState::SittingLeftCover: return "OutOfCoverStraightUpLeft";
    case CurrentState::SittingRightCover: return "OutOfCoverStraightUpRight";
    case CurrentState::StandingLeftCover: return "OutOfCoverStandingLeft";
    case CurrentState::StandingRightCover: return "OutOfCoverStandingRight";
    default: return "";
  }
}

void CharacterActions::AimIn() {
  // A dead soldier cannot aim: the aim button stays live through the death wait.
  if (!isAlive) return;
  if (currentWeapon && currentWeapon->isReloading) return;
  if (!isInCover || isSwitchingWeapon) return;
  if (BulletCamManager::Instance && BulletCamManager::Instance->ActionCamActivated) return;
  okStopGrenadeBeacuseFiring = true;
  if (const std::string peek = PeekBoolOf(currentCoverState); !peek.empty()) PlayAnimation(peek);
  if (currentWeaponType == WeaponType::RPG && currentWeapon) currentWeapon->ChangeWeaponPlacement(true);
  if (camFollow) camFollow->ZoomIn();
}

void CharacterActions::AimOut() {
  okStopGrenadeBeacuseFiring = false;
  float delay = 0;
  // The launcher fires when the aim is released after a completed aim; not when a swap puts it
  // away, which ends its aim and its pending fire: the request would wait on the hidden launcher
  // and fire it, untouched, when it is next drawn.
  if (isFiring && currentWeaponType == WeaponType::RPG && !isSwitchingWeapon) {
    if (currentWeapon) currentWeapon->RPGCanFire = true;
    PlayAnimation("HeavyShoot");
    delay = kLauncherReleaseDelay;
  }
  StartCoroutine(AimOutAfter(delay));
}

Routine CharacterActions::AimOutAfter(float delaySeconds) {
  co_await wait(delaySeconds);
  if (IsCoverState(currentCoverState)) StopAnimation(PeekBoolOf(currentCoverState));
  if (currentCoverState != CurrentState::None && camFollow) camFollow->ZoomOut();
}

// [SECTION] Final cut scene

void CharacterActions::PerformCutSceneAction(LastCutSceneType lastCutSceneType) {
  if (lastCutSceneType == LastCutSceneType::None) return;
  PlayerLevel* gh = gameplayHandler;
  std::string chosen = "PlayOpenBriefcaseStart";
  if (lastCutSceneType != LastCutSceneType::OpenChestBox) {
    chosen = "Idle";
    if (gh) {
      const SoldierHud hud = gh->Hud();
      SetActive(hud.EndingCutScenePanel, true);
      CanvasGroup::SetShown(hud.MainUICanvas, false);
      CanvasGroup::SetShown(hud.StartingCutsceneCanvas, true);
      CanvasGroup::SetShown(hud.LastCutsceneRewardPanelCutsceneCanvas, false);
    }
  }
  if (gh) SetActive(gh->Hud().VoiceOvers, false);
  if (MainRig) MainRig->weight = 0;
  PlayAnimation("AllOtherLastCutscenes");
  PlayAnimation(chosen);
}

void CharacterActions::ShowLastCutscenePanel() {
  PlayerLevel* gh = gameplayHandler;
  if (!gh) return;
  const Handle<GameObject> aimToFire = gh->Hud().AimToFireObj;
  if (aimToFire && aimToFire->transform()->parent()) aimToFire->transform()->parent()->gameObject()->SetActive(false);
  gh->ShowLastCutScenePanel();
}

void CharacterActions::LastCutSceneAction(float delay) {
  PlayerLevel* gh = gameplayHandler;
  if (gh)
    for (const Handle<GameObject>& mesh : gh->Hud().CharacterMesh) SetActive(mesh, false);
  if (Coverpoint) {
    SetActive(Coverpoint->CutSceneFakeTable(), false);
    SetActive(Coverpoint->CutSceneTimelineObject(), true);
  }
  SetActive(Knife, false);
  StartCoroutine(GoAfter(delay));
}

Routine CharacterActions::GoAfter(float delaySeconds) {
  co_await wait(delaySeconds);
  GO();
}

void CharacterActions::GO() {
  if (gameplayHandler) gameplayHandler->CutsceneRewardUI();
}

// [SECTION] Animation

void CharacterActions::PlayAnimation(const std::string& animationName) {
  if (animator) animator->SetBool(animationName, true);
}

void CharacterActions::StopAnimation(const std::string& animationName) {
  if (animator) animator->SetBool(animationName, false);
}

void CharacterActions::SetLeftHandIKWeight(float weight) {
  if (twoBoneIKConstraintLeftHand) twoBoneIKConstraintLeftHand->weight = weight;
}

float CharacterActions::leftHandIKWeight() const {
  return twoBoneIKConstraintLeftHand ? twoBoneIKConstraintLeftHand->weight : 0;
}

// [SECTION] Animation events

void CharacterActions::ActivateLeftHandMag() {
  if (currentWeapon) currentWeapon->ActivateLeftHandMag();
}

// Footsteps and hit grunts play only at full sound volume.
void CharacterActions::PlayFootstepSound() {
  if (!isAlive || DataSaver::Sounds != 1.0f) return;
  if (!footstepAudioSource || footstepSounds.empty()) return;
  footstepAudioSource->clip = footstepSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(footstepSounds.size())))];
  footstepAudioSource->Play();
}

void CharacterActions::ActivateKnife() { SetActive(Knife, true); }

// [SECTION] Health

namespace {

constexpr float kLowHealth = 40;       // below it a bullet takes at most the low limit
constexpr float kWarningHealth = 20;   // below it a hit shows the warning
constexpr float kDeathHealth = 0.5f;   // at or below it the soldier dies
constexpr float kMinBulletDamage = 0.5f;
constexpr float kMinGrenadeDamage = 10, kMaxGrenadeDamage = 20;
constexpr float kDeathFieldOfView = 60;  // degrees, on death and on revive
constexpr float kBarSeconds = 0.5f, kBarColourSeconds = 0.3f, kMedkitRingSeconds = 1.8f, kRigSeconds = 1;

// The pose the soldier gets up in, by the kind of stop he died at; -1 leaves it unchanged.
int BackFromDeadPose(Cover cover) {
  switch (cover) {
    case Cover::RightSitting: return 1;
    case Cover::LeftSitting: return 0;
    case Cover::RightStanding: return 3;
    case Cover::LeftStanding: return 2;
    default: return -1;
  }
}

void SetText(const Handle<Text>& text, int value) {
  if (text) text->text = std::to_string(value);
}

}  // namespace

void CharacterActions::DealDamage() {
  const float limit = currentHealth < kLowHealth ? MaxDamageToGetWhenHealtLessThan40 : MaxDamageToGetWhenHealthFull;
  TakeHit(Random::Range(kMinBulletDamage, limit));
}

void CharacterActions::DealDamageFromGrenade() { TakeHit(Random::Range(kMinGrenadeDamage, kMaxGrenadeDamage)); }

// A dead soldier takes no further hits (two fatal hits in one frame give one death), and neither
// does one whose level is won: a late grenade must not end a victory in defeat.
void CharacterActions::TakeHit(float damage) {
  if (!isAlive || lastPlayerEliminated) return;
  const SoldierHud hud = gameplayHandler ? gameplayHandler->Hud() : SoldierHud();
  if (currentHealth < kWarningHealth && hud.HealthLessThan20 && !hud.HealthLessThan20->activeSelf())
    hud.HealthLessThan20->SetActive(true);
  currentHealth -= damage;
  SetText(hud.HealthPercentageText, static_cast<int>(currentHealth));
  if (currentHealth >= 0 && hud.HitEffectImage) hud.HitEffectImage->gameObject()->SetActive(true);
  if (currentHealth <= kDeathHealth) {
    Die();
    UpdateHealthBarVisuals(damage, 0, MaxHealth);
    return;
  }
  PlayHitSound();
  UpdateHealthBarVisuals(damage + currentHealth, currentHealth, MaxHealth);
}

// Grunts play only at full sound volume and never over the death cry. The last clip of the list is
// kept out of the pick; with fewer than two clips the first one (if any) plays.
void CharacterActions::PlayHitSound() {
  if (!deathAudioSource || deathAudioSource->isPlaying() || DataSaver::Sounds != 1.0f || hitSounds.empty()) return;
  const int pickable = static_cast<int>(hitSounds.size()) - 1;
  const int index = pickable >= 1 ? Random::Range(0, pickable) : 0;
  deathAudioSource->PlayOneShot(hitSounds[static_cast<size_t>(index)]);
}

void CharacterActions::Die() {
  isAlive = false;
  if (deathAudioSource && DataSaver::Sounds >= 0.1f) {
    deathAudioSource->clip = deathClip;
    deathAudioSource->Play();
  }
  currentHealth = 0;
  if (gameplayHandler) SetText(gameplayHandler->Hud().HealthPercentageText, 0);
  AimOut();
  SetGameplayFieldOfView(ComfortRules::FieldOfView(kDeathFieldOfView, DataSaver::FieldOfViewBonus));
  PlayAnimation("Death");
  TweenRigWeight(MainRig ? MainRig->weight : 1, 0);
  if (Trace::enabled()) Trace::Record({{"kind", "playerDeath"}});
  StartCoroutine(WaitForDeath());
}

// Real time: slow motion does not delay the defeat screen. The restore of the time scale obeys a
// pause taken meanwhile (the game stays paused until resumed).
Routine CharacterActions::WaitForDeath() {
  co_await waitRealtime(DeathTime);
  if (gameplayHandler) gameplayHandler->OnSoldierDeath();
  Time::EndSlowMotion();
}

void CharacterActions::UpdateHealthBarVisuals(float fromValue, float toValue, float maxHealth) {
  PlayerLevel* gh = gameplayHandler;
  if (!gh) return;
  const SoldierHud hud = gh->Hud();
  const float f = maxHealth > 0 ? toValue / maxHealth : 0;
  if (Image* bar = hud.HealthBar) DOFillAmount(bar, f, kBarSeconds).SetEase(Ease::Linear);
  Handle<Text> number = hud.HealthPercentageText;
  if (number) {
    DOVirtual::Float(fromValue, f * 100, kBarSeconds, [number](float v) { SetText(number, static_cast<int>(v)); })
        .SetUpdate(true)
        .SetTarget(number.get())
        .OnComplete([number, toValue] { SetText(number, static_cast<int>(toValue)); });
  }
  const Color colour = f <= 0.2f ? lowHealthColor : f <= 0.4f ? midHealthColor : highHealthColor;
  if (Image* bar = hud.HealthBar) DOColor(bar, colour, kBarColourSeconds);
}

// A dead soldier cannot heal: a medkit used during the death wait would leave him dead at half
// health.
void CharacterActions::Heal(float percentage) {
  if (!isAlive) return;
  PlayerLevel* gh = gameplayHandler;
  if (gh) {
    gh->CountMedkitUsed();
    const SoldierHud hud = gh->Hud();
    SetActive(hud.HealthLessThan20, false);
    if (hud.MedkitReloading) {
      Handle<GameObject> ring = hud.MedkitReloading;
      if (Image* fill = ring->GetComponent<Image>()) {
        fill->SetFillAmount(1);
        DOFillAmount(fill, 0, kMedkitRingSeconds).SetEase(Ease::Linear).OnComplete([ring] { SetActive(ring, false); });
      }
      ring->SetActive(true);
    }
  }
  currentHealth = Mathf::Clamp(currentHealth + MaxHealth * percentage, 0.0f, MaxHealth);
  UpdateHealthBarVisuals(0, currentHealth, MaxHealth);
  PlayHealEffect();
}

void CharacterActions::RevivePlease() {
  StopAnimation("Death");
  const Cover cover = Coverpoint ? Coverpoint->StopCover() : Cover::None;
  if (const int pose = BackFromDeadPose(cover); pose >= 0 && animator) animator->SetInt("BackFromDead", pose);
  isAlive = true;
  currentHealth = MaxHealth;
  SetGameplayFieldOfView(ComfortRules::FieldOfView(kDeathFieldOfView, DataSaver::FieldOfViewBonus));
  TweenRigWeight(0, 1);
  PlayHealEffect();
  if (gameplayHandler) SetActive(gameplayHandler->Hud().HealthLessThan20, false);
  UpdateHealthBarVisuals(0, 100, MaxHealth);
  if (Trace::enabled()) Trace::Record({{"kind", "revive"}});
}

void CharacterActions::PlayHealEffect() {
  if (gameplayHandler) SetActive(gameplayHandler->Hud().HealEffect, true);
}

void CharacterActions::SetGameplayFieldOfView(float degrees) {
  if (camFollow && camFollow->virtualCamera) camFollow->virtualCamera->lens.fieldOfView = degrees;
}

void CharacterActions::TweenRigWeight(float from, float to) {
  Handle<Rig> rig = MainRig;
  if (!rig) return;
  DOVirtual::Float(from, to, kRigSeconds, [rig](float w) {
    if (rig) rig->weight = w;
  }).SetTarget(rig.get());
}

// [SECTION] Weapon slots

namespace {

constexpr int kSwitchLayer = 1;  // animation layer of the weapon swap
constexpr int kAimLayer = 2;     // animation layer of aiming and shooting
constexpr int kLauncherLayer = 4;  // animation layer of the launcher take-up
constexpr float kLayerOutSeconds = 0.1f, kLeftHandInSeconds = 0.15f, kControlsBackSeconds = 0.5f;
constexpr float kDroppedLauncherSeconds = 3;

template <class T>
T* At(const std::vector<Handle<T>>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

void Hang(GameObject* copy, Transform* port) {
  if (!copy || !port) return;
  copy->transform()->SetParent(port);
  copy->transform()->SetLocalPosition(Vector3::zero);
  copy->transform()->SetLocalRotation(Quaternion::identity);
}

}  // namespace

int CharacterActions::SlotIndex(int stored, size_t count, const char* slot) {
  if (stored >= 0 && static_cast<size_t>(stored) < count) return stored;
  Log::Warning(Cat("CharacterActions: the stored ", slot, " index ", stored, " is not in the list of ", count,
                   "; slot weapon 0 is used"));
  return 0;
}

void CharacterActions::SetUpWeapons() {
  const int rifle = SlotIndex(DataSaver::currentWeaponSlot1, AllRifles.size(), "slot-1 rifle");
  const int shotgun = SlotIndex(DataSaver::currentWeaponSlot2, AllShotguns.size(), "slot-2 shotgun");
  Hang(At(AllFakeRifles, rifle), Port1);
  if (GameObject* fake = At(AllFakeShotguns, shotgun)) {
    Hang(fake, Port2);
    fake->SetActive(true);
  }
  const int inHands = isTest ? SlotIndex(TestWeaponIndex, AllRifles.size(), "test rifle") : rifle;
  currentWeapon = At(AllRifles, inHands);
  currentFakeWeapon = At(AllFakeRifles, inHands);
  if (Weapon* w = currentWeapon) {
    currentWeaponType = w->currentWeaponType;
    w->ChangeLeftHandPositions();
    w->gameObject()->SetActive(true);
  }
  if (!isTest && gameplayHandler) {
    gameplayHandler->ApplyWeaponIconSize(true, rifle);
    gameplayHandler->ApplyWeaponIconSize(false, shotgun);
    gameplayHandler->UpdateHighlighter(0);
  }
}

void CharacterActions::SwitchWeapon(int index) { BeginSwap(index, true); }

// A swap asked by the launcher's drop skips the guards of the slot buttons: the soldier must never
// be left holding the empty, hidden launcher.
void CharacterActions::BeginSwap(int index, bool guarded) {
  if (guarded) {
    const Weapon* w = currentWeapon;
    if (w && (w->isReloading || w->AddDelayAfterReloadForChangingWeapon)) return;
    if (isSwitchingWeapon || lastPlayerEliminated || lastPlayerAtAnyCoverPointEliminated) return;
    if (index == LastOpenedWeapon) {
      if (currentWeapon) currentWeapon->ReloadWeapon();
      return;
    }
  }
  LastOpenedWeapon = index;
  isSwitchingWeapon = true;
  if (gameplayHandler) gameplayHandler->ActivateOrDeactivateUI(false);
  // The aim ends on the gun being put away, before the new one is named current.
  EndAimOf(currentWeapon);
  AimOut();
  const bool rifle = index == 0;
  ClosingIndex = rifle ? 1 : 0;
  OpeningIndex = rifle ? 0 : 1;
  const SlotGuns guns = GunsOfSlot(index);
  currentWeapon = guns.firing;
  currentFakeWeapon = guns.holstered;
  if (Weapon* w = currentWeapon) {
    currentWeaponType = w->currentWeaponType;
    w->ChangeLeftHandPositions();
  }
  if (gameplayHandler) gameplayHandler->UpdateHighlighter(rifle ? 0 : 1);
  StartCoroutine(SwapSequence());
}

void CharacterActions::EndAimOf(Weapon* weapon) {
  if (!weapon) return;
  weapon->hasStartedFiring = false;
  weapon->RPGCanFire = false;  // an ended aim fires nothing later
  StopAnimation(weapon->currentWeaponType == WeaponType::Rifle ? "LightShoot" : "HeavyShoot");
}

// The swap and the launcher take-up share their animation: the left hand off the gun, the layer
// in, the clip for EquipUnequipTime, then the layer blends out (stopping the bool) and the hand
// goes back.
Routine CharacterActions::PlayEquipLayer(int layer, std::string boolName) {
  SetLeftHandIKWeight(0);
  if (animator) animator->SetLayerWeight(layer, 1);
  PlayAnimation(boolName);
  co_await wait(EquipUnequipTime);
  TweenLayerWeightOut(layer, boolName);
  TweenLeftHandIn();
}

Routine CharacterActions::SwapSequence() {
  co_await PlayEquipLayer(kSwitchLayer, "EquipOther");
  co_await wait(kControlsBackSeconds);
  if (gameplayHandler) gameplayHandler->ActivateOrDeactivateUI(true);
  isSwitchingWeapon = false;
}

void CharacterActions::TweenLayerWeightOut(int layer, const std::string& boolToStop) {
  Handle<Animator> anim = animator;
  Handle<CharacterActions> self(this);
  DOVirtual::Float(1, 0, kLayerOutSeconds, [anim, layer](float w) {
    if (anim) anim->SetLayerWeight(layer, w);
  })
      .SetTarget(this)
      .OnComplete([self, boolToStop] {
        if (self) self->StopAnimation(boolToStop);
      });
}

void CharacterActions::TweenLeftHandIn() {
  Handle<CharacterActions> self(this);
  DOVirtual::Float(0, 1, kLeftHandInSeconds, [self](float w) {
    if (self) self->SetLeftHandIKWeight(w);
  }).SetTarget(this);
}

// The guns the stored index of a slot (0 rifle, 1 shotgun) chooses, the index checked.
CharacterActions::SlotGuns CharacterActions::GunsOfSlot(int slot) const {
  if (slot == 0) {
    const int index = SlotIndex(DataSaver::currentWeaponSlot1, AllRifles.size(), "slot-1 rifle");
    return {At(AllRifles, index), At(AllFakeRifles, index)};
  }
  const int index = SlotIndex(DataSaver::currentWeaponSlot2, AllShotguns.size(), "slot-2 shotgun");
  return {At(AllShotguns, index), At(AllFakeShotguns, index)};
}

// The slot's firing gun in the hands and its holstered copy hidden, or the reverse.
void CharacterActions::ShowSlot(int slot, bool firingInHands) {
  const SlotGuns guns = GunsOfSlot(slot);
  if (guns.firing) guns.firing->gameObject()->SetActive(firingInHands);
  if (guns.holstered) guns.holstered->SetActive(!firingInHands);
}

void CharacterActions::CloseGun() { ShowSlot(ClosingIndex, false); }
void CharacterActions::OpenGun() { ShowSlot(OpeningIndex, true); }

void CharacterActions::HolsterWeapons() {
  ShowSlot(0, false);
  ShowSlot(1, false);
}

void CharacterActions::ActivateWeapon(int Activate) {
  const bool inHands = Activate != 0;
  if (currentWeapon) currentWeapon->gameObject()->SetActive(inHands);
  SetActive(currentFakeWeapon, !inHands);
}

// [SECTION] The rocket launcher

void CharacterActions::SwitchWeaponToRPG() {
  PlayerLevel* gh = gameplayHandler;
  if (gh && gh->IsTutorialLevel()) {
    const SoldierHud hud = gh->Hud();
    SetActive(hud.AimToFireObj, true);
    if (hud.tutorialAudioSource && hud.ThirdAudioClip) {
      hud.tutorialAudioSource->clip = hud.ThirdAudioClip;
      hud.tutorialAudioSource->Play();
    }
  }
  if (currentWeapon) currentWeapon->CancelReload();
  if (gh) gh->SetAimHeld(false);
  AimOut();
  if (gh) {
    SetActive(gh->Hud().AimAndFireBtn, false);
    gh->ActivateOrDeactivateUI(false);
    const SoldierHud hud = gh->Hud();
    SetActive(hud.SlotsObject, false);
    SetActive(hud.GrenadeOverall, false);
  }
  if (currentWeapon) currentWeapon->CancelReload();
  currentWeapon = RPG;
  if (Weapon* w = currentWeapon) {
    currentWeaponType = w->currentWeaponType;
    w->ChangeLeftHandPositions();
  }
  StartCoroutine(TakeUpSequence());
  if (gh) gh->DeactivateAllHighlighter();
}

Routine CharacterActions::TakeUpSequence() {
  co_await PlayEquipLayer(kLauncherLayer, "EquipRPG");
  PlayerLevel* gh = gameplayHandler;
  if (!gh) co_return;
  SetActive(gh->Hud().SlotsObject, false);
  gh->ActivateOrDeactivateUI(true);
  const SoldierHud hud = gh->Hud();
  SetActive(hud.GrenadeButton, false);
  SetActive(hud.AimAndFireBtn, true);
  if (hud.RPGAmmoText) hud.RPGAmmoText->gameObject()->SetActive(true);
}

void CharacterActions::EquipRPGWeapon() {
  if (Coverpoint) SetActive(Coverpoint->PlacedLauncher(), false);
  if (RPG) RPG->gameObject()->SetActive(true);
}

// The empty launcher is thrown away and the soldier draws the slot other than the one drawn last,
// always: whatever would refuse a manual switch, he is not left with a hidden launcher. The slots
// and grenade controls come back and the launcher's ammunition text goes. The shotgun's shot plays
// the same HeavyShoot clip and so sends this event too: without the launcher in the hands there is
// nothing to drop, and the soldier keeps his gun.
void CharacterActions::DropRPGWeapon() {
  if (currentWeaponType != WeaponType::RPG || !RPG || currentWeapon.get() != RPG.get()) return;
  if (HoldsLauncherForVehicle()) return;
  if (RPG) {
    if (GameObject* dropped = RPG->DropLauncher()) {
      Handle<GameObject> gone(dropped);
      DOVirtual::DelayedCall(kDroppedLauncherSeconds, [gone] {
        if (gone) GameObject::Destroy(gone.get());
      });
    }
    RPG->gameObject()->SetActive(false);
  }
  if (PlayerLevel* gh = gameplayHandler) {
    const SoldierHud hud = gh->Hud();
    SetActive(hud.SlotsObject, true);
    SetActive(hud.GrenadeOverall, true);
    if (hud.RPGAmmoText) hud.RPGAmmoText->gameObject()->SetActive(false);
  }
  BeginSwap(OpeningIndex == 0 ? 1 : 0, false);
}

// At a vehicle stop only a rocket clears the stop: dropping the launcher after a rocket that
// missed would leave the soldier there for good. He keeps it, and it reloads, while a gun of
// the stop is still listed.
bool CharacterActions::HoldsLauncherForVehicle() const {
  const RouteStop* stop = Coverpoint;
  return stop && stop->HasVehicle() && stop->HasOpponents();
}

// [SECTION] Grenade throw

namespace {

constexpr float kThrowParameterSeconds = 0.15f;  // "GrenadeThrow" in and out
constexpr float kThrowBlendOutSeconds = 1;       // the layer back to 0, the left hand back on the gun

// The throw clip's "GrenadeThrow" value by the kind of the stop; 0 for kinds that have none.
float ThrowBlendOf(Cover cover) {
  switch (cover) {
    case Cover::RightSitting: return 0.75f;
    case Cover::LeftSitting: return 1.0f;
    case Cover::RightStanding: return 0.25f;
    case Cover::LeftStanding: return 0.5f;
    default: return 0;
  }
}

}  // namespace

// A second press while a throw runs is refused: two sequences would fight over the layer, the
// left hand and the reload.
void CharacterActions::ThrowGrenade() {
  if (!isAlive || lastPlayerEliminated || lastPlayerAtAnyCoverPointEliminated || throwingGrenade_) return;
  StartCoroutine(ThrowSequence());
}

Routine CharacterActions::ThrowSequence() {
  throwingGrenade_ = true;
  Handle<Weapon> weapon = currentWeapon;
  const bool wasReloading = weapon && weapon->isReloading;
  if (weapon) weapon->CancelReload();
  if (gameplayHandler) SetActive(gameplayHandler->Hud().AimAndFireBtn, false);
  SetLeftHandIKWeight(0);
  if (animator) animator->SetLayerWeight(kGrenadeLayer, 1);
  // A stop of another kind keeps the value of the last throw.
  if (const float blend = ThrowBlendOf(Coverpoint ? Coverpoint->StopCover() : Cover::None); blend > 0)
    throwingGreadeState = blend;
  TweenThrowParameter(0, throwingGreadeState);
  co_await wait(GrenadeThrowTime);
  TweenThrowParameter(throwingGreadeState, 0);
  if (wasReloading) StopAnimation("Reload");
  BlendOutOfThrow(wasReloading ? weapon : Handle<Weapon>());
}

void CharacterActions::TweenThrowParameter(float from, float to) {
  Handle<Animator> anim = animator;
  DOVirtual::Float(from, to, kThrowParameterSeconds, [anim](float v) {
    if (anim) anim->SetFloat("GrenadeThrow", v);
  }).SetTarget(this);
}

// The layer fades out as the left hand goes back on the gun; then the cancelled reload starts
// again and the aim button comes back.
void CharacterActions::BlendOutOfThrow(Handle<Weapon> reloadAfter) {
  Handle<CharacterActions> self(this);
  DOVirtual::Float(1, 0, kThrowBlendOutSeconds, [self](float w) {
    if (!self) return;
    if (self->animator) self->animator->SetLayerWeight(kGrenadeLayer, w);
    self->SetLeftHandIKWeight(1 - w);
  })
      .SetEase(Ease::Linear)
      .SetTarget(this)
      .OnComplete([self, reloadAfter] {
        if (!self) return;
        if (self->animator) self->animator->SetLayerWeight(kGrenadeLayer, 0);
        self->SetLeftHandIKWeight(1);
        if (Weapon* w = reloadAfter.get()) w->ReloadWeapon();
        if (self->gameplayHandler) SetActive(self->gameplayHandler->Hud().AimAndFireBtn, true);
        self->throwingGrenade_ = false;
      });
}

void CharacterActions::PlayThrowGrenadeSound() {
  if (GrenadeThrowAudioSource && DataSaver::Sounds >= 0.1f) GrenadeThrowAudioSource->Play();
}

void CharacterActions::ActivateGrenadeUI(int Activate) {
  if (gameplayHandler) SetActive(gameplayHandler->Hud().AllOtherControls, Activate != 0);
}

// The grenade flies at the crosshair's target enemy, at its aim point. With no target, or for a
// soldier who died during the wind-up, nothing leaves the hand and nothing is spent. Only a
// grenade that left the hand counts toward the level's report.
void CharacterActions::ThrowActualGrenade(int Left) {
  if (!isAlive) return;
  const MovableCrosshair* crosshair = movableCrosshair;
  const Transform* target = crosshair ? crosshair->enemy.get() : nullptr;
  if (!target || !mobileGrenadeThrower) return;
  if (!mobileGrenadeThrower->ThrowGrenade(target->position() + crosshair->OffsetManager, Left != 0)) return;
  if (gameplayHandler) gameplayHandler->CountGrenadeUsed();
}

// [SECTION] Trace

void CharacterActions::TraceStop(const char* event, int index) const {
  if (Trace::enabled()) Trace::Record({{"kind", "stop"}, {"index", index}, {"event", event}});
}

}  // namespace gv
