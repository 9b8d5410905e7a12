#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class EnemyHealth;
class GameObject;
struct Material;
class Renderer;
class Rigidbody;

// The enemy root: the behaviour flags and the looks its cover point copies from the enemy record,
// applied when the enemy starts, and the helmet and weapon it knocks off as loose bodies. The
// root's transform is what a stop lists in its `Enemies`.
class EnemyRandomizer : public Behaviour {
 public:
  bool canPatrol = false;
  bool CanHideAfterHit = false;
  bool canTaunt = false;
  bool canThrowGrenade = false;
  Handle<EnemyAI> enemyAI;
  Handle<EnemyHealth> enemyHealth;
  Handle<Renderer> bodyRenderer;
  std::vector<std::shared_ptr<const Material>> bodyMaterials;  // texture variants 0..2
  Handle<Renderer> VestRenderer;
  std::vector<std::shared_ptr<const Material>> VestMaterial;  // same index
  bool hasVest = false;
  bool hasMask = false;
  bool hasHelmet = false;
  bool TextureVariation1 = false;
  bool TextureVariation2 = false;
  bool TextureVariation3 = false;
  Handle<GameObject> mask, vest, helmet;
  Handle<Rigidbody> detachableHelmet;
  float helmetForceMin = 3, helmetForceMax = 6;
  Handle<Rigidbody> detachableWeapon;  // the weapon picked at set-up
  float WeaponForceMin = 3, WeaponForceMax = 6;
  int bodyPartTextureIndex = 0;

  void ApplyRandomAppearance();
  void DetachHelmet();
  void DetachWeapon();

 protected:
  void Start() override;

 private:
  static void KnockOff(Rigidbody* body, float forceMin, float forceMax);
  static void SetMaterial(Renderer* renderer, const std::vector<std::shared_ptr<const Material>>& variants,
                          int index);
  static void SetShown(GameObject* object, bool shown);
};

}  // namespace gv
