#include "platform/camera/ParentConstraint.hpp"

#include "platform/camera/CameraSystem.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

namespace {
Vector3 Pick(ConstraintAxis axes, const Vector3& driven, const Vector3& kept) {
  return {HasAxis(axes, ConstraintAxis::X) ? driven.x : kept.x,
          HasAxis(axes, ConstraintAxis::Y) ? driven.y : kept.y,
          HasAxis(axes, ConstraintAxis::Z) ? driven.z : kept.z};
}
}  // namespace

void ParentConstraint::OnEnable() { CameraSystem::Get().Add(this); }
void ParentConstraint::OnDisable() { CameraSystem::Get().Remove(this); }

void ParentConstraint::Apply() {
  const Transform* from = source.get();
  if (!constraintActive || !from) return;
  Transform* self = transform();
  const Quaternion sourceRotation = from->rotation();
  if (translationAxis != ConstraintAxis::None) {
    const Vector3 goal = from->position() + sourceRotation * translationOffset;
    self->SetPosition(Pick(translationAxis, goal, self->position()));
  }
  if (rotationAxis == ConstraintAxis::None) return;
  const Quaternion goal = sourceRotation * Quaternion::Euler(rotationOffset);
  if (rotationAxis == ConstraintAxis::All) {
    self->SetRotation(goal);
  } else {
    self->SetEulerAngles(Pick(rotationAxis, goal.eulerAngles(), self->eulerAngles()));
  }
}

}  // namespace gv
