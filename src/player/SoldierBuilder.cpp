#include "player/SoldierBuilder.hpp"

#include "platform/anim/Anim.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/graphics/Renderer.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/CamFollow.hpp"
#include "player/CameraTargetSmoother.hpp"
#include "player/CharacterActions.hpp"
#include "player/EquippedCharacter.hpp"
#include "player/EffectsBuilder.hpp"
#include "player/GrenadeCollisionHandler.hpp"
#include "player/MobileGrenadeThrower.hpp"
#include "player/PathFollower.hpp"
#include "player/PlayerAttachmentManager.hpp"
#include "player/SoldierClips.hpp"
#include "player/Weapon.hpp"
#include "player/content/ApplyGameplayCamera.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

// Layers: the soldier's own colliders, which his aim ray passes through, and the visible
// projectiles' (see EffectsBuilder).
constexpr int kPlayerLayer = 9;
constexpr uint32_t kAimLayers = ~((1u << kPlayerLayer) | (1u << EffectsBuilder::kProjectileLayer));
constexpr int kFireVoices = 5;
const Vector3 kMuzzle(0.25f, 1.45f, 0.75f);  // metres, soldier frame: in front of his capsule
// Metres, soldier frame: where a slot gun's magazine falls out and its shells fly from, at his
// hands beside the gun.
const Vector3 kMagWell(0.25f, 1.15f, 0.4f);
const Vector3 kEjectionPort(0.32f, 1.4f, 0.45f);
const Vector3 kMagSize(0.04f, 0.14f, 0.08f);  // metres
constexpr float kMagMass = 0.3f;              // kg
constexpr ParticleEmission kMuzzleFlash = ParticleEmission::Burst(6, 0.08f);  // particles a shot; seconds
constexpr ParticleEmission kSlideDust = ParticleEmission::Stream(30, 0.6f);    // particles a second; seconds
// The launcher raised onto his shoulder to fire: its muzzle goes up and back by this much from
// where he carries it (metres, soldier frame), so the rocket leaves beside his head.
const Vector3 kShoulderRaise(0, 0.2f, -0.15f);
const Vector3 kLauncherSize(0.14f, 0.14f, 1.1f);  // metres, as the window draws it in his hands
const Vector3 kLauncherGrip(0.25f, 1.2f, 0.35f);  // metres, soldier frame: its middle in his hands
constexpr float kLauncherMass = 2.5f;              // kg

GameObject* Child(const char* name, GameObject* parent, bool active = true) {
  return GameObject::Create(name, parent->transform(), active);
}

// A particle system that emits only when played: made inactive so that it does not wake with
// the default emission, which plays at once and loops (dust pouring from his feet, flashes
// hanging at every muzzle he carries).
ParticleSystem* Particles(const char* name, GameObject* parent, const ParticleEmission& emission) {
  GameObject* object = Child(name, parent, false);
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->emission = emission;
  object->SetActive(true);
  return particles;
}

AudioSource* Sound(const char* name, GameObject* parent, const char* clip) {
  auto* source = Child(name, parent)->AddComponent<AudioSource>();
  source->playOnAwake = false;
  if (clip) source->clip = GameClips::Get(clip);
  return source;
}

// A gun in the hands (inactive until drawn) with the catalogue's values and its grip points for
// the left hand.
Weapon* Gun(const WeaponDef& def, GameObject* parent, CharacterActions* actions,
           const std::vector<Handle<AudioSource>>& voices, AudioSource* reloadSource) {
  GameObject* object = GameObject::Create(def.currentWeaponName, parent->transform(), false);
  auto* w = object->AddComponent<Weapon>();
  w->pool = voices;
  w->reloadSource = reloadSource;
  w->aimColliderLayerMask = kAimLayers;
  GameObject* muzzle = Child("Muzzle", object);
  muzzle->transform()->SetLocalPosition(kMuzzle);
  w->bulletSpawn = muzzle->transform();
  w->MuzzleFlash = Particles("MuzzleFlash", muzzle, kMuzzleFlash);
  w->currentWeaponType = def.currentWeaponType;
  w->currentWeaponName = def.currentWeaponName;
  w->fireRate = def.fireRate;
  w->startDelay = def.startDelay;
  w->maxAmmo = w->currentAmmo = def.maxAmmo;
  w->reloadTime = def.reloadTime;
  w->beforReloadTime = def.beforReloadTime;
  w->AutoFireTime = def.AutoFireTime;
  w->poolSize = def.poolSize;
  w->WeaponRecoil = def.WeaponRecoil;
  w->AirStrikeRecoil = def.AirStrikeRecoil;
  w->GrenadeShake = def.GrenadeShake;
  for (const std::string& clip : def.FireSoundClip) w->FireSoundClip.push_back(GameClips::Get(clip));
  if (!def.ReloadSoundClip.empty()) w->ReloadSoundClip = GameClips::Get(def.ReloadSoundClip);
  w->characterActions = actions;
  w->LeftHandPos = Child("LeftHandPos", object)->transform();
  w->LeftHintPos = Child("LeftHintPos", object)->transform();
  return w;
}

// What a thrown-away piece is made of: a box that falls and bounces on the level, on the
// projectiles' layer (the aim rays pass it) and through the soldier.
GameObject* Debris(const char* name, const Vector3& size, float mass, Transform* parent = nullptr) {
  GameObject* piece = GameObject::Create(name, parent);
  piece->layer = EffectsBuilder::kProjectileLayer;
  auto* box = piece->AddComponent<BoxCollider>();
  box->size = size;
  box->excludeLayers = 1u << kPlayerLayer;
  piece->AddComponent<Rigidbody>()->mass = mass;
  return piece;
}

// A slot gun's magazine that falls out at each reload, and the shells its shots eject.
void AddMagazineAndShells(Weapon* w, GameObject* gun) {
  GameObject* drop = Child("MagDropPoint", gun);
  drop->transform()->SetLocalPosition(kMagWell);
  w->MagDropPoint = drop->transform();
  w->DroppedMagTemplate = [] { return Debris("DroppedMag", kMagSize, kMagMass); };
  GameObject* port = Child("BulletShell", gun);
  port->transform()->SetLocalPosition(kEjectionPort);
  auto* shells = port->AddComponent<ParticleSystem>();
  shells->emission.playOnAwake = false;
  shells->emission.loop = false;
  shells->emission.rateOverTime = 0;
  shells->emission.burstCount = 1;     // one case a shot
  shells->emission.duration = 0.05f;   // short of any gun's cadence, so each shot plays anew
  shells->emission.startLifetime = 0.6f;
  w->BulletShell = shells;
}

// The launcher's carrying and shoulder placements (it moves between them as he aims), the
// rocket that shows while it is loaded, and the empty launcher he throws away.
void AddLauncherParts(Weapon* w, GameObject* player) {
  w->Normal = Child("LauncherCarried", player)->transform();
  GameObject* shoulder = Child("LauncherOnShoulder", player);
  shoulder->transform()->SetLocalPosition(kShoulderRaise);
  w->Firing = shoulder->transform();
  GameObject* rocket = Child("LoadedRocket", w->bulletSpawn->gameObject());
  w->RPGbullet = rocket;
  // It is placed where the launcher object is, the soldier's feet: the falling body sits at his
  // hands, a child of that placement, and turns about its own middle.
  w->RPGToDrop = [] {
    GameObject* dropped = GameObject::Create("DroppedLauncher");
    Debris("LauncherBody", kLauncherSize, kLauncherMass, dropped->transform())->transform()->SetLocalPosition(kLauncherGrip);
    return dropped;
  };
}

// Every gun of both catalogues, indexed as the catalogues are, each with its holstered copy on the
// body, and the launcher.
void AddGuns(const WeaponCatalogue& catalogue, CharacterActions* actions, GameObject* player, GameObject* body) {
  actions->Port1 = Child("Port1", body)->transform();
  actions->Port2 = Child("Port2", body)->transform();
  std::vector<Handle<AudioSource>> voices;
  for (int i = 0; i < kFireVoices; ++i) voices.push_back(Sound("FireVoice", player, nullptr));
  AudioSource* reload = Sound("ReloadSound", player, nullptr);
  auto gun = [&](const WeaponDef& def) { return Gun(def, player, actions, voices, reload); };
  auto slotGun = [&](const WeaponDef& def) {
    Weapon* w = gun(def);
    AddMagazineAndShells(w, w->gameObject());
    return w;
  };
  for (const WeaponCatalogue::Entry& rifle : catalogue.rifles) {
    actions->AllRifles.push_back(slotGun(rifle.weapon));
    actions->AllFakeRifles.push_back(GameObject::Create("Holstered " + rifle.weapon.currentWeaponName, body->transform(), false));
  }
  for (const WeaponCatalogue::Entry& shotgun : catalogue.shotguns) {
    actions->AllShotguns.push_back(slotGun(shotgun.weapon));
    actions->AllFakeShotguns.push_back(
        GameObject::Create("Holstered " + shotgun.weapon.currentWeaponName, body->transform(), false));
  }
  actions->RPG = gun(catalogue.launcher);
  AddLauncherParts(actions->RPG, player);
}

void AddRig(CharacterActions* actions, GameObject* player) {
  GameObject* rig = Child("Rig", player);
  actions->MainRig = rig->AddComponent<Rig>();
  actions->multiAimConstraintSpine = Child("SpineAim", rig)->AddComponent<MultiAimConstraint>();
  actions->multiAimConstraintRightHand = Child("RightHandAim", rig)->AddComponent<MultiAimConstraint>();
  auto* leftHand = Child("LeftHandIK", rig)->AddComponent<TwoBoneIKConstraint>();
  // The left hand reaches for these transforms rather than for a gun, so a weapon change only has
  // to move them; the constraint keeps its target and hint.
  actions->LeftHandRig = Child("LeftHandRig", rig)->transform();
  actions->LeftHintRig = Child("LeftHintRig", rig)->transform();
  leftHand->target = actions->LeftHandRig;
  leftHand->hint = actions->LeftHintRig;
  actions->twoBoneIKConstraintLeftHand = leftHand;
}

void AddGear(const AttachmentsDef& gear, GameObject* player, GameObject* body) {
  auto* manager = player->AddComponent<PlayerAttachmentManager>();
  manager->attachmentConfig = gear.table;
  manager->testingPurpose = TestingPurpose::Shared();
  for (const AttachmentsDef::Piece& piece : gear.pieces)
    manager->attachmentMappings.push_back(
        {piece.attachmentName, piece.type, GameObject::Create(piece.attachmentName, body->transform(), false)});
}

void AddRouteFollower(CharacterActions* actions, GameObject* player) {
  auto* follower = player->AddComponent<PathFollower>();
  follower->characterActions = actions;
  follower->JumpSound = Sound("JumpSound", player, GameClips::kJump);
  follower->SlideSound = Sound("SlideSound", player, GameClips::kSlide);
  follower->SlideParticles = Particles("SlideParticles", player, kSlideDust);
  actions->pathFollower = follower;
}

// [SECTION] Grenades: the thrower on the soldier, its release points, the grenade it makes. A
// grenade flies on the projectile layer (the aim rays pass it) and passes through the soldier.
MobileGrenadeThrower* AddGrenadeThrower(const GrenadeDef& def, CharacterActions* actions, GameObject* player) {
  auto* thrower = player->AddComponent<MobileGrenadeThrower>();
  thrower->characterActions = actions;
  thrower->gravity = def.gravity;
  thrower->maxLifetime = def.maxLifetime;
  thrower->explosionRadius = def.explosionRadius;
  thrower->explosionForce = def.explosionForce;
  // Release points are children of the player, so they move and turn with him.
  auto point = [player](const char* name, const Vector3& at) {
    Transform* t = Child(name, player)->transform();
    t->SetLocalPosition(at);
    return t;
  };
  thrower->leftHandThrowPoint = point("LeftHandThrowPoint", def.leftHandThrowPoint);
  thrower->rightHandThrowPoint = point("RightHandThrowPoint", def.rightHandThrowPoint);
  // The template runs at later throws, when the definition may be gone, so it captures copies;
  // capturing def by reference could leave it dangling.
  const GrenadeDef::Body body = def.grenade;
  const std::vector<int> layers = def.DamageLayers;
  thrower->grenadeTemplate = [body, layers] {
    GameObject* grenade = GameObject::Create("Grenade");
    grenade->layer = EffectsBuilder::kProjectileLayer;
    auto* sphere = grenade->AddComponent<SphereCollider>();
    sphere->radius = body.radius;
    // Bit 9 set here means the opposite of the aim mask: contacts with the player's layer are
    // ignored, so his own capsule cannot deflect a grenade as it leaves his hand.
    sphere->excludeLayers = 1u << kPlayerLayer;
    auto* rb = grenade->AddComponent<Rigidbody>();
    rb->mass = body.mass;
    rb->drag = body.drag;
    rb->angularDrag = body.angularDrag;
    auto* handler = grenade->AddComponent<GrenadeCollisionHandler>();
    handler->rb = rb;
    handler->DamageLayers = layers;
    return handler;
  };
  return thrower;
}

// His grunts when hit and his cry at death, on one source: a grunt never cuts the cry.
void AddVoice(CharacterActions* actions, GameObject* player) {
  SoldierClips::Register();
  actions->deathAudioSource = Sound("DeathSound", player, nullptr);
  for (const std::string& hit : SoldierClips::HitNames()) actions->hitSounds.push_back(GameClips::Get(hit));
  actions->deathClip = GameClips::Get(SoldierClips::kDeath);
}

GameObject* BuildPlayer(const PlayerContent& content, CharacterActions*& actions, GameObject*& body) {
  GameObject* player = GameObject::Create("Player");
  player->tag = "Player";
  player->layer = kPlayerLayer;
  auto* capsule = player->AddComponent<CapsuleCollider>();
  capsule->radius = content.body.capsuleRadius;
  capsule->height = content.body.capsuleHeight;
  capsule->center = Vector3(0, content.body.capsuleHeight / 2, 0);
  auto* animator = player->AddComponent<Animator>();
  if (content.soldierAnimator) animator->SetController(content.soldierAnimator);
  actions = player->AddComponent<CharacterActions>();
  actions->animator = animator;
  if (!content.characters.empty())
    ApplyCharacterLook(player, content.characters[static_cast<size_t>(EquippedCharacter(content.characters.size()))].look);
  body = Child("Body", player);
  actions->character = body->transform();
  AddRig(actions, player);
  AddGuns(content.weapons, actions, player, body);
  actions->Knife = Child("Knife", player, false);
  actions->footstepAudioSource = Sound("Footsteps", player, nullptr);
  for (const char* step : {GameClips::kFootstep1, GameClips::kFootstep2, GameClips::kFootstep3})
    actions->footstepSounds.push_back(GameClips::Get(step));
  AddRouteFollower(actions, player);
  AddGear(content.attachments, player, body);
  actions->mobileGrenadeThrower = AddGrenadeThrower(content.grenade, actions, player);
  actions->GrenadeThrowAudioSource = Sound("GrenadeThrowSound", player, GameClips::kSlide);
  AddVoice(actions, player);
  return player;
}

}  // namespace

void ApplyCharacterLook(GameObject* figure, const CharacterLook& look) {
  auto* renderer = figure->GetComponent<Renderer>();
  if (!renderer) renderer = figure->AddComponent<Renderer>();
  renderer->materials.clear();
  for (const auto& [slot, color] : {std::pair{"Clothes", look.clothes}, std::pair{"Gear", look.gear},
                                    std::pair{"Skin", look.skin}, std::pair{"Headgear", look.headgear}})
    renderer->materials.push_back(std::make_shared<const Material>(Material{slot, color}));
}

GameObject* BuildSoldierFigure(const PlayerContent& content, const CharacterLook& look, const std::string& name) {
  GameObject* figure = GameObject::Create(name);
  auto* animator = figure->AddComponent<Animator>();
  if (content.soldierAnimator) animator->SetController(content.soldierAnimator);
  ApplyCharacterLook(figure, look);
  return figure;
}

Soldier BuildSoldier(const PlayerContent& content) {
  Soldier s;
  GameObject* player = BuildPlayer(content, s.actions, s.body);

  GameObject* target = GameObject::Create("CameraTarget");
  auto* constraint = target->AddComponent<ParentConstraint>();
  constraint->source = player->transform();
  auto* smoother = target->AddComponent<CameraTargetSmoother>();
  smoother->player = player->transform();
  smoother->parentConstraint = constraint;
  ApplyGameplayCamera(content.camera, *smoother);
  s.actions->pathFollower->_cameraTargetSmoother = smoother;

  // What the guns' recoil kicks: the camera follows this child of its target, so a kick moves the
  // view while the constraint keeps placing the target itself.
  Transform* recoil = GameObject::Create("CameraRecoil", target->transform())->transform();
  // The view's downward look turns the follow frame itself, so the shoulder offsets orbit with it.
  recoil->SetLocalRotation(Quaternion::Euler(content.camera.viewPitch, 0, 0));
  for (const auto* guns : {&s.actions->AllRifles, &s.actions->AllShotguns})
    for (const Handle<Weapon>& gun : *guns)
      if (gun) gun->cameraTransform = recoil;
  if (s.actions->RPG) s.actions->RPG->cameraTransform = recoil;

  GameObject* vcam = GameObject::Create("GameplayVirtualCamera");
  s.virtualCamera = vcam->AddComponent<VirtualCamera>();
  s.virtualCamera->follow = recoil;
  s.virtualCamera->SetBody<ThirdPersonFollow>();

  s.brainCamera = GameObject::Create("Main Camera");
  s.brainCamera->tag = Camera::kMainCameraTag;
  s.mainCamera = s.brainCamera->AddComponent<Camera>();
  s.brainCamera->AddComponent<CameraBrain>();

  s.camFollow = GameObject::Create("CameraRig")->AddComponent<CamFollow>();
  s.camFollow->mainCamera = s.mainCamera;
  s.camFollow->virtualCamera = s.virtualCamera;
  s.camFollow->Character = player->transform();
  ApplyGameplayCamera(content.camera, *s.camFollow);
  s.actions->camFollow = s.camFollow;
  return s;
}

}  // namespace gv
