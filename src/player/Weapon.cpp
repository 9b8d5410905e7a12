#include "player/Weapon.hpp"

#include "platform/anim/Anim.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "player/ActionCamBullet.hpp"
#include "player/BreakableProp.hpp"
#include "player/BulletCamManager.hpp"
#include "player/BulletPool.hpp"
#include "player/CamFollow.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/ExplosiveBarrel.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/PracticeTarget.hpp"
#include "player/ShotTarget.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr float kAimRange = 999;               // metres
constexpr float kBreakableDamage = 20;         // health points of a shot on a breakable prop
constexpr float kActionCamHealth = ActionCamBullet::kFinalKillHealth;  // the last enemy at or below it
constexpr float kRingExtraSeconds = 0.15f;     // the reload ring outlasts the reload by this
constexpr float kMagImpulse = 0.5f;            // the dropped magazine's push, along -right
constexpr float kMagLifetime = 5;              // seconds a dropped magazine stays
constexpr float kRocketShowSeconds = 0.3f;     // the launcher's rocket reappears after its reload
constexpr float kReloadTailSeconds = 0.5f;     // no switch for this long after a reload
constexpr float kRocketReloadSeconds = 1.3f;   // from the rocket to the launcher's reload
constexpr float kLeftHandInSeconds = 0.15f;

void PlaceOn(Transform* moved, const Transform* onto) {
  if (!moved || !onto) return;
  moved->SetPosition(onto->position());
  moved->SetRotation(onto->rotation());
}

PlayerLevel* Controller() { return PlayerLevel::current; }

}  // namespace

// [SECTION] Lifecycle

void Weapon::Awake() {
  currentAmmo = maxAmmo;
  if (cameraTransform) originalCameraPosition = cameraTransform->localPosition();
  if (!bulletPool) bulletPool = BulletPool::Instance;
  if (currentWeaponType == WeaponType::RPG) ChangeWeaponPlacement(false);
}

// The launcher is put away loaded: when it comes back it holds its one rocket.
void Weapon::OnDisable() {
  if (currentWeaponType != WeaponType::RPG) return;
  currentAmmo = 1;
  SetActive(RPGbullet, true);
}

// Nothing at all once the level is won or while the action camera plays.
void Weapon::Update() {
  CharacterActions* soldier = characterActions;
  const PlayerLevel* gh = Controller();
  if (soldier && soldier->lastPlayerEliminated) return;
  if (gh && gh->ActionCamRunning()) return;
  CastAimRay();
  const float now = Time::time();
  const bool launcher = currentWeaponType == WeaponType::RPG;
  // A dead soldier does not fire, whatever the aim flags still say.
  if (soldier && soldier->isAlive && soldier->isFiring && hasStartedFiring && !launcher && !isReloading &&
      !soldier->isSwitchingWeapon && now >= lastFireTime + fireRate) {
    lastFireTime = now;
    FireBullet();
    GiveHell();
  }
  if (RPGCanFire) {
    RPGCanFire = false;  // a request that cannot be met now is not kept for later
    if (now >= lastFireTime + fireRate) {
      lastFireTime = now;
      FireRPGBulletOnce();
    }
  }
  RecoverRecoil();
  if (!launcher && soldier && soldier->isInCover && currentAmmo < 1 && !isReloading) ReloadWeapon();
}

// [SECTION] Aim ray

void Weapon::CastAimRay() {
  if (!camFollow && characterActions) camFollow = characterActions->camFollow;
  const Camera* camera = camFollow ? camFollow->mainCamera.get() : nullptr;
  if (!crosshair || !camera) return;
  const Vector3 screen = crosshair->position();
  const Ray ray = camera->ScreenPointToRay(Vector2(screen.x, screen.y));
  RaycastHit struck;
  hasHit = Physics::Raycast(ray.origin, ray.direction, struck, kAimRange, aimColliderLayerMask);
  if (hasHit) {
    hit = struck;
    mouseWorldPosition = struck.point;
  } else {
    hit = RaycastHit{};
    mouseWorldPosition = ray.GetPoint(kAimRange);
  }
  if (debugTransform) debugTransform->SetPosition(mouseWorldPosition);
}

// [SECTION] Bullets

void Weapon::FireBullet() {
  if (currentAmmo <= 0) return;
  if (MuzzleFlash) {
    MuzzleFlash->Play();
    if (BulletShell) BulletShell->Play();
    if (DataSaver::Sounds >= 0.1f) PlayFireSound();
  }
  if (!bulletPool) bulletPool = BulletPool::Instance;
  if (bulletPool) {
    bullet = bulletPool->GetBullet();
    PlaceBullet(bullet);
  }
  SpendRound();
}

// What every bullet and rocket costs and tells: a round off the magazine and its text, the kick,
// the level's first-shot flag and the trace record.
void Weapon::SpendRound() {
  --currentAmmo;
  WriteAmmo();
  ApplyRecoil();
  if (characterActions) characterActions->ShotFired = true;
  if (Trace::enabled()) {
    Trace::Record({{"kind", "shot"},
                   {"weapon", currentWeaponName},
                   {"hit", hasHit && hit.collider ? Trace::Fields(hit.tag) : Trace::Fields(nullptr)}});
  }
}

bool Weapon::SlowMotionCamerasOn() {
  return ComfortRules::Level(DataSaver::SlowMotionCameras) != ComfortLevel::Off;
}

// The rocket's bullet camera of the scene, if it has one.
BulletCamManager* Weapon::BulletCam() {
  PlayerLevel* gh = Controller();
  return gh && gh->BulletCam() ? gh->BulletCam() : BulletCamManager::Instance.get();
}

// The visible bullet leaves the muzzle toward the aim point.
void Weapon::PlaceBullet(GameObject* shot) const {
  if (!shot) return;
  if (bulletSpawn) {
    shot->transform()->SetPosition(bulletSpawn->position());
    const Vector3 toAim = mouseWorldPosition - bulletSpawn->position();
    if (toAim.sqrMagnitude() > 1e-8f) shot->transform()->SetRotation(Quaternion::LookRotation(toAim, Vector3::up));
  }
  shot->SetActive(true);
}

// The hit of this frame's aim ray, by the tag of what it struck.
void Weapon::GiveHell() {
  if (currentWeaponType == WeaponType::RPG) return;
  if (!characterActions || !characterActions->isFiring) return;
  if (!hasHit || !hit.collider || !hit.gameObject) return;
  GameObject* struck = hit.gameObject;
  MovableCrosshair* marker = Controller() ? Controller()->Crosshair() : nullptr;
  if (hit.tag == "Concrete" || hit.tag == "Metal") {
    ShowImpact(hit.tag, hit.point, hit.normal);
  } else if (hit.tag == "OilBarrel") {
    ShowImpact("Metal", hit.point, hit.normal);
    if (auto* barrel = struck->GetComponent<ExplosiveBarrel>()) {
      barrel->PlayBarrelDamage(hit);
      if (marker) marker->ShowHitEffect();
    }
  } else if (hit.tag == "Enemy") {
    HitEnemy(struck);
  } else if (hit.tag == "Breakable") {
    if (auto* prop = struck->GetComponent<BreakableProp>()) {
      if (marker && !prop->IsBroken()) marker->ShowHitEffect();
      prop->TakeDamage(kBreakableDamage, hit.point, currentWeaponType == WeaponType::Rifle);
    }
  }
}

void Weapon::HitEnemy(GameObject* struck) {
  PlayerLevel* gh = Controller();
  if (auto* dummy = struck->GetComponent<PracticeTarget>()) {
    dummy->TakeWeaponOrBlastHit();
  } else if (auto* zone = struck->GetComponent<ShotTarget>()) {
    hitDetection = zone;
    if (StartsActionCam(zone)) {
      gh->SetActionCamRunning(true);
      gh->ActionCam()->ActivateActionCam(hit.point, zone);
      if (bulletPool) bulletPool->ReturnAllBullets();
    }
    PlaceBullet(bullet);
    if (!gh || !gh->ActionCamRunning()) zone->onbulletHitDamage(currentWeaponType == WeaponType::Rifle, hit.point);
  }
  MovableCrosshair* marker = gh ? gh->Crosshair() : nullptr;
  if (marker && !(gh && gh->ActionCamRunning())) {
    ShowImpact("Blood", hit.point, hit.normal);
    marker->ShowHitEffect();
  }
}

// The last kill of an action-camera level, by a slot gun, on an enemy at half health or less.
bool Weapon::StartsActionCam(ShotTarget* zone) const {
  const PlayerLevel* gh = Controller();
  if (!gh || !gh->IsActionCamLevel() || !gh->ActionCam()) return false;
  if (!SlowMotionCamerasOn()) return false;  // the kill is an ordinary one
  if (!gh->IsFinalEnemyAndCoverReached()) return false;
  if (currentWeaponType == WeaponType::RPG) return false;
  const std::optional<float> health = zone->LivingHealth();
  if (!health || *health > kActionCamHealth) return false;
  const BulletCamManager* cam = BulletCam();
  return !(cam && cam->ActionCamActivated);
}

void Weapon::ShowImpact(const std::string& effectName, const Vector3& point, const Vector3& normal) const {
  const PlayerLevel* gh = Controller();
  EffectPool* effects = gh && gh->ImpactEffects() ? gh->ImpactEffects() : EffectPool::Instance.get();
  if (effects) effects->GetEffect(effectName, point, EffectPool::ImpactRotation(effectName, point, normal));
}

// Successive shots use successive voices, so up to poolSize shots sound together.
void Weapon::PlayFireSound() {
  const int voices = std::min(poolSize, static_cast<int>(pool.size()));
  if (voices <= 0 || FireSoundClip.empty()) return;
  firePoolindex = (firePoolindex + 1) % voices;
  AudioSource* voice = pool[static_cast<size_t>(firePoolindex)];
  if (!voice) return;
  voice->clip = FireSoundClip[static_cast<size_t>(Random::Range(0, static_cast<int>(FireSoundClip.size())))];
  voice->Play();
}

void Weapon::WriteAmmo() const {
  const PlayerLevel* gh = Controller();
  if (!gh) return;
  const SoldierHud hud = gh->Hud();
  Text* text = currentWeaponType == WeaponType::Rifle     ? hud.RifleAmmoText.get()
               : currentWeaponType == WeaponType::Shotgun ? hud.ShotgunAmmoText.get()
                                                          : hud.RPGAmmoText.get();
  if (text) text->text = std::to_string(currentAmmo);
}

// [SECTION] The rocket

void Weapon::FireRPGBulletOnce() {
  if (currentAmmo <= 0) return;
  if (MuzzleFlash) {
    MuzzleFlash->Play();
    if (DataSaver::Sounds >= 0.1f) PlayFireSound();
  }
  SetActive(RPGbullet, false);
  if (!bulletPool) bulletPool = BulletPool::Instance;
  GameObject* rocket = bulletPool ? bulletPool->CreateRPGBullet() : nullptr;
  PlayerLevel* gh = Controller();
  BulletCamManager* cam = BulletCam();
  // A rocket at an enemy is followed by the bullet camera (unless the player turned the
  // slow-motion cameras off); one at the sky simply flies.
  if (rocket && hasHit && hit.tag == "Enemy" && cam && !cam->ActionCamActivated && SlowMotionCamerasOn()) {
    gh->AimInAimOut(false);
    const MovableCrosshair* crosshairOfGame = gh->Crosshair();
    cam->StartBulletCam(rocket->transform(), crosshairOfGame ? crosshairOfGame->enemy.get() : nullptr, true, this);
  }
  PlaceBullet(rocket);
  SpendRound();
  StartCoroutine(ReloadAfterRocket());
}

Routine Weapon::ReloadAfterRocket() {
  co_await wait(kRocketReloadSeconds);
  ReloadWeapon();
}

void Weapon::DoDamageNow() {
  if (currentWeaponType == WeaponType::RPG) return;
  ShowImpact("Blood", hit.point, hit.normal);
  if (ShotTarget* zone = hitDetection) zone->onActionCamHitDamage(hit.point);
}

// [SECTION] Recoil

void Weapon::ApplyRecoil() { Kick(WeaponRecoil); }
void Weapon::ApplyAirStrikeRecoil() { Kick(AirStrikeRecoil); }
void Weapon::ApplyGrenadeShake() { Kick(GrenadeShake); }

void Weapon::Kick(const RecoilSettings& kick) {
  const float a = kick.recoilAmount * ComfortRules::ShakeScale(ComfortRules::Level(DataSaver::CameraShake));
  currentRecoilOffset += Vector3(0, -a, -a);
}

// Both speeds are the shot's, whatever kind of kick was applied.
void Weapon::RecoverRecoil() {
  if (!cameraTransform) return;
  const float dt = Time::deltaTime();
  const Vector3 goal = originalCameraPosition + currentRecoilOffset;
  cameraTransform->SetLocalPosition(
      Vector3::Lerp(cameraTransform->localPosition(), goal, Mathf::Clamp01(WeaponRecoil.recoilSpeed * dt)));
  currentRecoilOffset = Vector3::Lerp(currentRecoilOffset, Vector3::zero, Mathf::Clamp01(WeaponRecoil.recoilReturnSpeed * dt));
}

// [SECTION] Reload

void Weapon::ReloadWeapon() {
  const PlayerLevel* gh = Controller();
  if (gh && gh->ActionCamRunning() && currentWeaponType != WeaponType::RPG) return;
  if (reloadRoutine_) StopCoroutine(reloadRoutine_);
  reloadRoutine_ = StartCoroutine(Reload());
}

// The soldier and the controller live in the weapon's own scene: the routine dies with them.
Routine Weapon::Reload() {
  PlayerLevel* gh = Controller();
  CharacterActions* soldier = characterActions;
  isReloading = true;
  AddDelayAfterReloadForChangingWeapon = true;
  if (currentWeaponType == WeaponType::Shotgun) {
    if (gh) gh->FillReloadImage(reloadTime + beforReloadTime + kRingExtraSeconds);
    co_await wait(beforReloadTime);
  } else if (gh) {
    gh->FillReloadImage(reloadTime + kRingExtraSeconds);
  }
  if (reloadSource && ReloadSoundClip && DataSaver::Sounds >= 0.1f) {
    reloadSource->clip = ReloadSoundClip;
    reloadSource->Play();
  }
  if (soldier) {
    soldier->AimOut();
    soldier->PlayAnimation("Reload");
    soldier->SetLeftHandIKWeight(0);
  }
  SetActive(OriginalMag, false);
  if (DroppedMagTemplate && MagDropPoint) {
    if (GameObject* mag = DroppedMagTemplate()) {
      mag->transform()->SetPosition(MagDropPoint->position());
      mag->transform()->SetRotation(MagDropPoint->rotation());
      if (auto* body = mag->GetComponent<Rigidbody>()) body->AddForce(-MagDropPoint->right() * kMagImpulse, ForceMode::Impulse);
      Handle<GameObject> gone(mag);
      DOVirtual::DelayedCall(kMagLifetime, [gone] {
        if (gone) GameObject::Destroy(gone.get());
      });
    }
  }
  co_await wait(reloadTime);
  if (soldier) soldier->StopAnimation("Reload");
  currentAmmo = maxAmmo;
  WriteAmmo();
  isReloading = false;
  if (soldier) {
    Handle<CharacterActions> hands(soldier);
    DOVirtual::Float(0, 1, kLeftHandInSeconds, [hands](float w) {
      if (hands) hands->SetLeftHandIKWeight(w);
    }).SetTarget(soldier);
  }
  SetActive(HandMag, false);
  SetActive(OriginalMag, true);
  if (currentWeaponType == WeaponType::RPG && RPGbullet) {
    co_await wait(kRocketShowSeconds);
    SetActive(RPGbullet, true);
  }
  // The aim button still held: the soldier peeks out and fires again by himself.
  if (Controller() && Controller()->AimHeld()) {
    co_await wait(AutoFireTime);
    if (PlayerLevel* now = Controller(); now && now->AimHeld()) now->AimInAimOut(true);
  }
  co_await wait(kReloadTailSeconds);
  AddDelayAfterReloadForChangingWeapon = false;
  reloadRoutine_ = {};
}

void Weapon::CancelReload() {
  if (reloadRoutine_) StopCoroutine(reloadRoutine_);
  reloadRoutine_ = {};
  CharacterActions* soldier = characterActions;
  if (soldier) {
    soldier->StopAnimation("Reload");
    soldier->SetLeftHandIKWeight(1);
  }
  isReloading = false;
  if (const PlayerLevel* gh = Controller(); gh && gh->Hud().ReloadImageObject) gh->Hud().ReloadImageObject->SetActive(false);
  AddDelayAfterReloadForChangingWeapon = false;
  SetActive(HandMag, false);
  SetActive(OriginalMag, true);
}

// [SECTION] Placement and hands

void Weapon::ChangeWeaponPlacement(bool isFiring) { PlaceOn(transform(), isFiring ? Firing.get() : Normal.get()); }

void Weapon::ActivateLeftHandMag() { SetActive(HandMag, true); }

void Weapon::ChangeLeftHandPositions() {
  CharacterActions* soldier = characterActions;
  if (!soldier) return;
  PlaceOn(soldier->LeftHandRig, LeftHandPos);
  PlaceOn(soldier->LeftHintRig, LeftHintPos);
}

GameObject* Weapon::DropLauncher() const {
  if (!RPGToDrop) return nullptr;
  GameObject* dropped = RPGToDrop();
  if (dropped) PlaceOn(dropped->transform(), transform());
  return dropped;
}

}  // namespace gv
