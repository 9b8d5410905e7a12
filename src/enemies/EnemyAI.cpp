#include "enemies/EnemyAI.hpp"

#include "enemies/AlertManager.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

void EnemyAI::Awake() { alertManager = AlertManager::Instance; }
void EnemyAI::Start() {}
void EnemyAI::Update() {}

void EnemyAI::ChangeState(IEnemyAIState* newState) {
  if (currentState) currentState->Exit();
  currentState = newState;
  if (currentState) currentState->Enter();
}

void EnemyAI::ExitCurrentStateOnDeath() { currentState = nullptr; }
const char* EnemyAI::currentStateName() const { return currentState ? currentState->Name() : "None"; }
void EnemyAI::PlayAnimation(const std::string&) {}
void EnemyAI::StopAnimation(const std::string&) {}
void EnemyAI::PlayTrigger(const std::string&) {}
bool EnemyAI::HasFinishedShockedAnimation() const { return false; }
void EnemyAI::Shoot() {}
Transform* EnemyAI::FindClosestCover(const Transform*) const { return nullptr; }
void EnemyAI::MoveToCover(const Transform*) {}
void EnemyAI::SetTemporaryCombatCover(Transform* cover) { temporaryCombatCover = cover; }
void EnemyAI::LockInPlace() {}
void EnemyAI::ResumeMovement() {}
bool EnemyAI::TurnTowardsPlayer(float, float) { return true; }
bool EnemyAI::TurnTowards(const Vector3&, float, float) { return true; }
void EnemyAI::TryThrowGrenade() {}
void EnemyAI::ThrowGrenadeNow() {}
bool EnemyAI::PlayerHasFired() const { return false; }
CharacterActions* EnemyAI::player() const { return nullptr; }
void EnemyAI::PickWeapon() {}
void EnemyAI::CreateStates() {}

}  // namespace gv
