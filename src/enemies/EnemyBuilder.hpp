#pragma once

#include "enemies/EnemyTemplate.hpp"
#include "enemies/content/EnemyContent.hpp"

namespace gv {

class EnemyBulletPool;
class EnemyRandomizer;
class Transform;

// Builds one enemy from the template's content, inactive, under `parent`:
//   Enemy              tagged "Enemy": EnemyRandomizer (gear objects, materials, helmet body)
//     EnemyAI          EnemyAI, EnemyHealth, RagdollActivator, RagdollJointConfigurator,
//                      NavMeshAgent, Animator (content/animators/enemy.json), EnemySounds,
//                      EnemyTauntManager
//       <part> ...     one per hit zone, tagged "Enemy" on EnemyContent::kHitZoneLayer: its collider,
//                      EnemyHitDetection and a kinematic Rigidbody (also the ragdoll's bodies)
//       Model          the body's renderer; Vest, Mask, Helmet (inactive until the randomiser
//                      shows them; the helmet is a loose body on kLooseGearLayer)
//       <kind> ...     one inactive weapon object of each carried kind, on kLooseGearLayer: FirePoint
//                      (with MuzzleFlash), FireVoice sources, ReloadSound, a kinematic Rigidbody
//       EnemyHead      where hit texts appear
//       IndicatorAnchor  over the head, for the HUD marker the gameplay scene adds
//       GrenadeSpawnPoint  where the grenade (MakeEnemyGrenadeTemplate) leaves the hand
// The HUD marker (`hUDNavigationElement`) is left to the scene.
EnemyRandomizer* BuildEnemy(const EnemyContent& content, Transform* parent);

// The level object's template bound to a copy of `content`.
EnemyTemplate MakeEnemyTemplate(const EnemyContent& content);

// Gives the scene's enemy bullet pool its size and the template of its bullets.
void SetUpEnemyBulletPool(const EnemyBulletDef& bullet, EnemyBulletPool& pool);

}  // namespace gv
