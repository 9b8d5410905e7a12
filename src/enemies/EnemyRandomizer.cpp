/*
 * Turns the look flags set on an enemy into materials and shown or hidden parts, and later throws
 * its helmet or weapon off as a physics body. Start runs the look pass, so a flag changed
 * afterwards shows only if ApplyRandomAppearance is called again. Both detach calls go through
 * KnockOff with their own body and force range.
 */
#include "enemies/EnemyRandomizer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/graphics/Renderer.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace gv {

void EnemyRandomizer::Start() { ApplyRandomAppearance(); }

void EnemyRandomizer::ApplyRandomAppearance() {
  // The first flag set wins: with 2 and 3 both true the index is 1. With none set,
  // bodyPartTextureIndex keeps the value it had, 0 by default.
  if (TextureVariation1)
    bodyPartTextureIndex = 0;
  else if (TextureVariation2)
    bodyPartTextureIndex = 1;
  else if (TextureVariation3)
    bodyPartTextureIndex = 2;
  SetMaterial(bodyRenderer, bodyMaterials, bodyPartTextureIndex);
  // A vest flagged but lacking materials, renderer or object counts as no vest and is hidden, not
  // shown with the wrong look.
  if (hasVest && !VestMaterial.empty() && VestRenderer && vest) {
    vest->SetActive(true);
    SetMaterial(VestRenderer, VestMaterial, bodyPartTextureIndex);
  } else {
    SetShown(vest, false);
  }
  SetShown(helmet, hasHelmet);
  SetShown(mask, hasMask);
}

void EnemyRandomizer::SetMaterial(Renderer* renderer,
                                  const std::vector<std::shared_ptr<const Material>>& variants, int index) {
  if (renderer == nullptr || variants.empty()) return;
  if (index < 0 || index >= static_cast<int>(variants.size())) {
    // A record may name a variant the template was not given: the first one stands in.
    Log::Warning(Cat("EnemyRandomizer on ", renderer->gameObject()->name, ": texture variant ", index,
                     " past the ", variants.size(), " materials, using 0"));
    index = 0;
  }
  // Only slot 0 is replaced; further slots keep their materials.
  if (renderer->materials.empty())
    renderer->materials.push_back(variants[index]);
  else
    renderer->materials[0] = variants[index];
}

void EnemyRandomizer::SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void EnemyRandomizer::DetachHelmet() { KnockOff(detachableHelmet, helmetForceMin, helmetForceMax); }

void EnemyRandomizer::DetachWeapon() { KnockOff(detachableWeapon, WeaponForceMin, WeaponForceMax); }

void EnemyRandomizer::KnockOff(Rigidbody* body, float forceMin, float forceMax) {
  if (body == nullptr) return;
  body->transform()->SetParent(nullptr, true);
  // Worn, the piece's collider only reports overlaps; let loose, it must land on the ground, not
  // fall through the level for ever.
  for (Collider* c : body->gameObject()->GetComponents<Collider>()) c->isTrigger = false;
  // Must come before the push: a kinematic body does not respond to forces.
  body->isKinematic = false;
  // Adding up to a unit vector keeps the throw from pointing below the horizon: a sideways (1, 0,
  // 0) becomes (1, 1, 0), 45 degrees upward.
  const Vector3 direction = (Vector3::up + Random::onUnitSphere()).normalized();
  body->AddForce(direction * Random::Range(forceMin, forceMax), ForceMode::Impulse);
}

}  // namespace gv
