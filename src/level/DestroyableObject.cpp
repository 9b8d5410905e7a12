#include "level/DestroyableObject.hpp"

#include "platform/anim/ParticleSystem.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/BlastDamage.hpp"

namespace gv {

namespace {
void Show(GameObject* effect) {
  if (!effect) return;
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
}
}  // namespace

void DestroyableObject::PlayBarrelDamage(const RaycastHit& point) {
  if (isHit) return;
  isHit = true;
  if (GameObject* flames = FlamesEffect) {
    flames->transform()->SetPosition(point.point + point.normal * kFlameLift);
    if (point.normal.sqrMagnitude() > 1e-8f)
      flames->transform()->SetRotation(Quaternion::FromToRotation(Vector3::up, point.normal));
  }
  StartCoroutine(Sequence());
}

Routine DestroyableObject::Sequence() {
  Show(FlamesEffect);
  co_await waitRealtime(explosionDelay);
  Explode();
  co_await waitRealtime(kSlowMotionSeconds + explosionDelay);
  GameObject::Destroy(gameObject());
}

void DestroyableObject::Explode() {
  if (GameObject* flames = FlamesEffect) flames->SetActive(false);
  Show(explosionEffect);
  const Vector3 centre = transform()->position();
  if (GameObject* mesh = meshRenderer) mesh->SetActive(false);
  // The burst barrel no longer stops shots: only its pieces are left of it.
  if (auto* own = gameObject()->GetComponent<Collider>()) own->SetEnabled(false);
  for (const Handle<Rigidbody>& part : destroyedParts) {
    Rigidbody* rb = part;
    if (!rb) continue;
    // Free before shown: a piece's own push as it appears (AddDestructionForce) would be lost on a
    // kinematic body.
    rb->isKinematic = false;
    rb->gameObject()->SetActive(true);
    rb->AddExplosionForce(explosionForce, centre, explosionRadius, 0, ForceMode::Force);
  }
  lastHits_ = DamageInRadius(centre);
  if (Trace::enabled()) Trace::Record({{"kind", "barrel"}, {"event", "explode"}, {"hits", lastHits_}});
  PlaySlowMotion();
}

// Only hit zones and tutorial targets answer; the soldier, mounted guns and props are left alone.
int DestroyableObject::DamageInRadius(const Vector3& centre) {
  return BlastDamage::Apply(centre, explosionRadius, BlastDamage::Guns::Spared, Physics::kAllLayers, &closestPoint);
}

// The restore is a real-time call of the world, not of the barrel, so nothing that happens to the
// barrel meanwhile can leave the game slowed; a pause taken meanwhile wins and keeps the scale at 0.
void DestroyableObject::PlaySlowMotion() {
  Time::SetSlowMotion(kSlowMotionScale);
  DOVirtual::DelayedCall(kSlowMotionSeconds, [] { Time::EndSlowMotion(); }, true);
}

}  // namespace gv
