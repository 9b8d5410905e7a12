/*
 * Builds a minimal enemy: the randomiser on the root, the controller and health on a child, and
 * the references among them filled in by hand.
 */
#include "enemies/EnemyTemplate.hpp"

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "platform/core/GameObject.hpp"

namespace gv {

EnemyRandomizer* CreateStandInEnemy(Transform* parent) {
  // Created inactive, so the components are linked before they wake.
  GameObject* root = GameObject::Create("Enemy", parent, false);
  root->tag = "Enemy";
  auto* randomizer = root->AddComponent<EnemyRandomizer>();
  GameObject* body = GameObject::Create("EnemyAI", root->transform());
  randomizer->enemyAI = body->AddComponent<EnemyAI>();
  randomizer->enemyHealth = body->AddComponent<EnemyHealth>();
  randomizer->enemyHealth->enemyAI = randomizer->enemyAI;
  randomizer->enemyAI->enemyHealth = randomizer->enemyHealth;
  randomizer->enemyAI->enemyRandomizer = randomizer;
  return randomizer;
}

}  // namespace gv
