#include "level/ShatteringProp.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

namespace {
constexpr const char* kRemoveMethod = "RemoveShattered";
constexpr float kSpin = 0.5f;  // torque impulse: a random point of a ball this big
}  // namespace

void ShatteringProp::Awake() {
  BreakableObject::Awake();
  RegisterMethod(kRemoveMethod, [this] { GameObject::Destroy(gameObject()); });
}

void ShatteringProp::Break() {
  if (isBroken) return;
  isBroken = true;
  if (Collider* c = mainCollider) c->SetEnabled(false);
  for (const Handle<Rigidbody>& part : shatteredParts) {
    Rigidbody* rb = part;
    if (!rb) continue;
    // An intact prop's pieces may rest switched off (PropBuilder does so: a still piece costs the
    // physics nothing then); breaking sets them going.
    if (auto* collider = rb->gameObject()->GetComponent<Collider>()) collider->SetEnabled(true);
    rb->SetEnabled(true);
    rb->isKinematic = false;
    rb->AddExplosionForce(explosionForce, BlastCentre(), explosionRadius, upwardModifier, ForceMode::Impulse);
    if (Spins()) rb->AddTorque(Random::insideUnitSphere() * kSpin, ForceMode::Impulse);
  }
  if (DataSaver::Sounds > 0.05f)
    if (AudioSource* sound = breakableSound) sound->Play();
  Invoke(kRemoveMethod, kRemoveAfter);
}

void ShatteringProp::CollectRigidbodies() {
  shatteredParts.clear();
  for (Rigidbody* rb : gameObject()->GetComponentsInChildren<Rigidbody>(true)) shatteredParts.emplace_back(rb);
  Log::Info(Cat("Collected ", shatteredParts.size(), " rigidbodies."));
}

}  // namespace gv
