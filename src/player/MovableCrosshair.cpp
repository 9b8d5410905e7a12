#include "player/MovableCrosshair.hpp"

namespace gv {

void MovableCrosshair::Awake() {}
void MovableCrosshair::Start() {}
void MovableCrosshair::Update() {}
void MovableCrosshair::LateUpdate() {}
void MovableCrosshair::ActivateDeactivateCrosshair(bool) {}
void MovableCrosshair::SetNewEnemyWhileFiring(Transform* _enemy) { enemy = _enemy; }
void MovableCrosshair::MakeEnemyNull() { enemy = nullptr; }
void MovableCrosshair::ShowHitEffect() {}
Vector2 MovableCrosshair::position() const { return {}; }

}  // namespace gv
