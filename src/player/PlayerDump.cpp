/*
 * Builds JSON snapshots of the running level: the soldier's state, the object pools and the live
 * camera. Each of the three dump functions starts from PlayerLevel::current and follows pointers
 * from there, giving JSON null when the object it reports on can't be reached. They change no game
 * state and share none with each other, so they can be called in any order. Missing secondary
 * parts become neutral values or omitted entries.
 */
#include "player/PlayerDump.hpp"

#include "player/PlayerLevel.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/camera/Cameras.hpp"
#include "player/CharacterActions.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/BulletPool.hpp"
#include "player/EffectPool.hpp"
#include "player/PathFollower.hpp"
#include "player/Weapon.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

using Json = nlohmann::ordered_json;

const char* NameOf(CharacterActions::CurrentState state) {
  using S = CharacterActions::CurrentState;
  // There is no default case: a value outside the listed states falls through to the final return
  // and reads as "None", just like the real None state.
  switch (state) {
    case S::None: return "None";
    case S::SittingLeftCover: return "SittingLeftCover";
    case S::SittingRightCover: return "SittingRightCover";
    case S::StandingLeftCover: return "StandingLeftCover";
    case S::StandingRightCover: return "StandingRightCover";
    case S::OutOfCoverStraightUpRight: return "OutOfCoverStraightUpRight";
    case S::OutOfCoverStraightUpLeft: return "OutOfCoverStraightUpLeft";
    case S::OutOfCoverStandingRight: return "OutOfCoverStandingRight";
    case S::OutOfCoverStandingLeft: return "OutOfCoverStandingLeft";
    case S::HasLastCutScene: return "HasLastCutScene";
  }
  return "None";
}

Json Array(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

}  // namespace

Json DumpPlayer() {
  const PlayerLevel* gh = PlayerLevel::current;
  const CharacterActions* player = gh ? gh->Soldier() : nullptr;
  // A non-null soldier proves that gh is non-null too, so the code below uses gh unchecked. Keep
  // this return ahead of it.
  if (!player) return nullptr;
  const PathFollower* route = player->pathFollower;
  const MovableCrosshair* crosshair = gh->Crosshair();
  // A missing crosshair is written as (0, 0), the same as one resting at the centre.
  const Vector2 aim = crosshair ? crosshair->position() : Vector2::zero;
  const Animator* animator = player->animator;
  const Weapon* gun = player->currentWeapon;
  // Each element is a pair that starts with a string, so the JSON library builds an object from
  // the list; ordered_json keeps the keys in the order written here.
  return {{"position", Array(player->transform()->position())},
          {"currentCoverState", NameOf(player->currentCoverState)},
          {"pose", animator ? animator->GetCurrentAnimatorStateInfo(0).name : ""},
          {"isInCover", player->isInCover},
          {"isFiring", player->isFiring},
          {"currentWaypointIndex", route ? route->currentWaypointIndex : 0},
          {"isMoving", route && route->isMoving},
          {"crosshair", Json::array({aim.x, aim.y})},
          {"currentWeaponName", gun ? gun->currentWeaponName : ""},
          {"currentAmmo", gun ? gun->currentAmmo : 0},
          {"isReloading", gun && gun->isReloading},
          {"slots", {{"rifle", static_cast<int>(DataSaver::currentWeaponSlot1)},
                     {"shotgun", static_cast<int>(DataSaver::currentWeaponSlot2)},
                     {"LastOpenedWeapon", player->LastOpenedWeapon}}},
          {"currentHealth", player->currentHealth},
          {"isAlive", player->isAlive}};
}

Json DumpPools() {
  const PlayerLevel* gh = PlayerLevel::current;
  if (!gh) return nullptr;
  Json pools = Json::object();
  if (const BulletPool* bullets = BulletPool::Instance) {
    const Transform* holder = bullets->Parent ? bullets->Parent.get() : bullets->transform();
    int shown = 0;
    // Adds 1 for each direct child whose own active flag is set, whatever its parents' state: five
    // children with two active give 2.
    for (const Transform* child : holder->children()) shown += child->gameObject()->activeSelf();
    pools["bullets"] = {{"shown", shown}, {"queued", bullets->bulletPool.size()}};
  }
  if (const EffectPool* effects = gh->ImpactEffects()) {
    // Effect names share one object with "bullets", so an effect of that name would replace the
    // bullet entry.
    for (const auto& [name, queue] : effects->poolDictionary)
      pools[name] = {{"shown", effects->ShownEffects(name).size()}, {"queued", queue.size()}};
  }
  return pools;
}

Json DumpCamera() {
  const PlayerLevel* gh = PlayerLevel::current;
  const GameObject* brainObject = gh ? gh->BrainCamera() : nullptr;
  const CameraBrain* brain = brainObject ? brainObject->GetComponent<CameraBrain>() : nullptr;
  const VirtualCamera* live = brain ? brain->ActiveVirtualCamera() : nullptr;
  if (!live) return nullptr;
  // Name and field of view come from the live virtual camera, but the position is that of the
  // brain's object.
  return {{"name", live->name()},
          {"fieldOfView", live->lens.fieldOfView},
          {"position", Array(brainObject->transform()->position())}};
}

}  // namespace gv
