/*
 * Assembles an enemy vehicle with a mounted gun from plain shapes, taking its place and route from
 * the opponent and its sizes, colours and tuning from the vehicle definition. The root carries the
 * collider, the kinematic body, the sound and the two behaviours, while the visible parts hang
 * below it in an intact and a wrecked version. MountedMachineGun is handed pointers to the parts
 * it works with, and PathFollower gets that gun and a route built beside the vehicle.
 */
#include "level/VehicleBuilder.hpp"

#include "level/MountedMachineGun.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "player/PathCreator.hpp"
#include "player/PathFollower.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

// The size goes to the MeshShape and not to the transform's scale, so offsets of objects placed
// under a shape are not stretched by it.
GameObject* Shape(const char* name, Transform* parent, MeshShape::Form form, const Vector3& at, const Vector3& size,
                  const Color& colour, bool shadow = true) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  auto* shape = object->AddComponent<MeshShape>();
  shape->form = form;
  shape->size = size;
  shape->color = colour;
  shape->castsShadow = shadow;
  return object;
}

// The route hangs from levelRoot and not from the vehicle, because waypoints under the vehicle
// would move along with it. The opponent's own position closes the list: a route of A and B with
// position P gives A, B, P, and an empty one gives P, P. Only the last waypoint has its first flag
// set.
PathCreator* BuildRoute(const AuthoredOpponentDef& opponent, Transform* levelRoot) {
  GameObject* routeObject = GameObject::Create(opponent.name + " Route", levelRoot);
  auto* route = routeObject->AddComponent<PathCreator>();
  std::vector<Vector3> points = opponent.route;
  // Without a route it stands where it stops: a start and a stop in the same place.
  if (points.empty()) points.push_back(opponent.position);
  points.push_back(opponent.position);
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject* point = GameObject::Create("Waypoint " + std::to_string(i + 1), routeObject->transform());
    point->transform()->SetLocalPosition(points[i]);
    route->waypoints.push_back({point->transform(), i + 1 == points.size(), false, false});
  }
  return route;
}

// The gun is built along the pivot's -forward: the pivot looks away from its target.
void BuildGun(MountedMachineGun& gun, const VehicleDef& def, Transform* intact) {
  GameObject* pivot = GameObject::Create("GunPivot", intact);
  pivot->transform()->SetLocalPosition({0, def.gunHeight, 0});
  gun.gunPivot = pivot->transform();
  Shape("Housing", pivot->transform(), MeshShape::Form::Cube, Vector3::zero, def.gunSize, def.gunColour);
  // Everything in front of the housing is measured from its face at half its depth. With a
  // gunSize.z of 0.6 and a barrel of 1.0, the barrel's centre lies at z -0.8 and the fire point at
  // its tip, z -1.3.
  const float barrelStart = def.gunSize.z * 0.5f;
  GameObject* barrel = Shape("Barrel", pivot->transform(), MeshShape::Form::Cylinder,
                             {0, 0, -(barrelStart + def.barrelLength * 0.5f)},
                             {def.barrelWidth, def.barrelLength, def.barrelWidth}, def.gunColour);
  // The cylinder's length runs along y, so a quarter turn about x lays it along the pivot's z
  // axis.
  barrel->transform()->SetLocalEulerAngles({90, 0, 0});
  gun.gunBarrel = barrel->transform();
  GameObject* firePoint = GameObject::Create("FirePoint", pivot->transform());
  firePoint->transform()->SetLocalPosition({0, 0, -(barrelStart + def.barrelLength)});
  gun.firePoint = firePoint->transform();
  GameObject* flash = Shape("MuzzleFlash", firePoint->transform(), MeshShape::Form::Sphere, Vector3::zero,
                            Vector3::one * def.muzzleFlashSize, def.muzzleFlashColour, false);
  auto* particles = flash->AddComponent<ParticleSystem>();
  // With no loop and a rate of zero, particles come only from the burst of four. Their lifetime is
  // the same muzzleFlashSeconds that CopyTuning gives the gun.
  particles->emission.loop = false;
  particles->emission.rateOverTime = 0;
  particles->emission.burstCount = 4;
  particles->emission.duration = def.muzzleFlashSeconds;
  particles->emission.startLifetime = def.muzzleFlashSeconds;
  gun.muzzleFlash = particles;
  gun.muzzleFlashShape = flash;
}

ObjectTemplate Tracer(const VehicleDef& def) {
  // Size and colour are captured by value, because the gun keeps this template and may call it
  // after def is gone.
  return [size = def.tracerSize, colour = def.tracerColour](Transform* parent) {
    GameObject* tracer = GameObject::Create("Tracer", parent, false);
    tracer->tag = "Tracer";
    auto* shape = tracer->AddComponent<MeshShape>();
    shape->size = size;
    shape->color = colour;
    shape->castsShadow = false;
    return tracer;
  };
}

void CopyTuning(MountedMachineGun& gun, const VehicleDef& def) {
  gun.rotationSpeed = def.rotationSpeed;
  gun.fireRate = def.fireRate;
  gun.bulletSpeed = def.bulletSpeed;
  gun.burstCooldown = def.burstCooldown;
  gun.tracerLifetime = def.tracerLifetime;
  gun.tracerJitter = def.tracerJitter;
  gun.tracerOvershoot = def.tracerOvershoot;
  gun.slowMotionScale = def.slowMotionScale;
  gun.slowMotionSeconds = def.slowMotionSeconds;
  gun.muzzleFlashSeconds = def.muzzleFlashSeconds;
  // Clips that are not found are skipped, so the gun's list holds no null entry but may be shorter
  // than the definition's, or empty.
  for (const std::string& clip : def.ShotSoundClips)
    if (AudioClipRef ref = GameClips::Get(clip)) gun.ShotSoundClips.push_back(ref);
}

}  // namespace

MountedMachineGun* VehicleBuilder::Build(const AuthoredOpponentDef& opponent, const VehicleDef& def,
                                         Transform* levelRoot) {
  GameObject* root = GameObject::Create(opponent.name.empty() ? "Vehicle" : opponent.name, levelRoot, false);
  root->tag = "Metal";
  root->transform()->SetLocalPosition(opponent.position);
  root->transform()->SetLocalEulerAngles(opponent.rotation);
  auto* collider = root->AddComponent<BoxCollider>();
  collider->size = def.bodySize;
  // Half the height puts the underside at the root's origin: a body 2 high is centred at y 1. The
  // hull below uses the same numbers, so the two coincide.
  collider->center = {0, def.bodySize.y * 0.5f, 0};
  // Kinematic: it moves by its transform, and a rocket must meet it where it is now, not where
  // it was built.
  root->AddComponent<Rigidbody>()->isKinematic = true;

  auto* gun = root->AddComponent<MountedMachineGun>();
  CopyTuning(*gun, def);
  gun->PickUpCollider = collider;
  gun->bullet = Tracer(def);
  auto* sound = root->AddComponent<AudioSource>();
  sound->playOnAwake = false;
  gun->ShotSound = sound;

  // The hull and the whole gun hang under this one node, so switching it off and the wreck on
  // swaps the entire look, while the collider and behaviours stay on the root.
  GameObject* intact = GameObject::Create("Intact", root->transform());
  Shape("Hull", intact->transform(), MeshShape::Form::Cube, {0, def.bodySize.y * 0.5f, 0}, def.bodySize,
        def.bodyColour);
  gun->OkPickup = intact;
  BuildGun(*gun, def, intact->transform());
  const Vector3 wreckSize{def.bodySize.x, def.wreckHeight, def.bodySize.z};
  GameObject* wreck = Shape("Wreck", root->transform(), MeshShape::Form::Cube, {0, def.wreckHeight * 0.5f, 0},
                            wreckSize, def.wreckColour);
  wreck->SetActive(false);
  gun->DestroyedPickup = wreck;
  // Placed under the root, the anchor is unaffected by switching either version on or off.
  GameObject::Create("IndicatorAnchor", root->transform())->transform()->SetLocalPosition({0, def.markerHeight, 0});

  auto* follower = root->AddComponent<PathFollower>();
  follower->isAIVehicle = true;
  follower->mountedMachineGun = gun;
  follower->moveSpeed = def.moveSpeed;
  follower->pathCreator = BuildRoute(opponent, levelRoot);
  return gun;
}

}  // namespace gv
