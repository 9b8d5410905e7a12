/*
 * Assembles a practice target on an existing object: it tips the object back, adds a collider, a
 * board and a text anchor, and then wires up the component that uses them. The tipping and the
 * pop-up tween share one angle, so the tween ends exactly in the authored pose. Board and anchor
 * are children of the target, so they swing and fold with it.
 */
#include "level/DummyTargetBuilder.hpp"

#include "level/DummyTarget.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

TweenAnimationDef PopUp(const DummyTargetDef& def) {
  TweenAnimationDef popUp;
  popUp.animationType = TweenAnimationType::LocalRotate;
  // Undoes the tip given in Make: the object lies at -80 degrees about x, and the relative turn of
  // +80 brings it back to its authored angle.
  popUp.endValueV3 = Vector3(-DummyTargetBuilder::kLyingAngle, 0, 0);
  popUp.isRelative = true;  // up from wherever it lies, whatever its yaw
  popUp.duration = def.popUpSeconds;
  popUp.ease = Ease::OutBack;
  popUp.autoKill = false;  // kept, so that the fold plays the same tween backwards
  return popUp;
}

}  // namespace

DummyTarget* DummyTargetBuilder::Make(GameObject* target, const DummyTargetDef& def) {
  target->tag = "Enemy";
  Transform* t = target->transform();
  // Added to the authored angles, so the yaw stays: (0, 90, 0) becomes (-80, 90, 0).
  t->SetLocalEulerAngles(t->localEulerAngles() + Vector3(kLyingAngle, 0, 0));
  auto* collider = target->AddComponent<BoxCollider>();
  collider->size = def.size;
  // Half the height up, so that the object's origin is at the foot and the target turns about its
  // base; a 2 m target has its centre at 1 m.
  collider->center = Vector3(0, def.size.y / 2, 0);

  GameObject* board = GameObject::Create("Board", t);
  board->transform()->SetLocalPosition(Vector3(0, def.size.y / 2, 0));
  auto* shape = board->AddComponent<MeshShape>();
  shape->size = def.size;
  shape->color = def.color;
  GameObject* anchor = GameObject::Create("TextAnchor", t);
  anchor->transform()->SetLocalPosition(Vector3(0, def.size.y, 0));

  auto* dummy = target->AddComponent<DummyTarget>();
  dummy->Health = def.Health;
  dummy->MaxHealth = def.MaxHealth;
  dummy->DamageToGetFromBullet = def.DamageToGetFromBullet;
  dummy->DamageToGetFromGrenade = def.DamageToGetFromGrenade;
  for (const std::string& clip : def.HitSounds) dummy->HitSounds.push_back(GameClips::Get(clip));
  dummy->audioSource = target->AddComponent<AudioSource>();
  dummy->audioSource->playOnAwake = false;
  dummy->enemyHeadForText = anchor->transform();
  dummy->tweenAnimation = target->AddComponent<TweenAnimation>(PopUp(def));
  return dummy;
}

}  // namespace gv
