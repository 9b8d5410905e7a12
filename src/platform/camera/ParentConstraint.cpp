/*
 * Places an object relative to one source transform or to a weighted blend of several. Enabling
 * registers it with the camera system; Apply then asks Goal for a position and rotation. Apply
 * writes just the axes its two masks select, and leaves the transform alone when the constraint is
 * inactive or Goal fails.
 */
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

bool ParentConstraint::SetSource(int index, const ConstraintSource& replacement) {
  if (index < 0 || index >= sourceCount()) return false;
  sources[static_cast<size_t>(index)] = replacement;
  return true;
}

bool ParentConstraint::Goal(Vector3& position, Quaternion& rotation) const {
  if (sources.empty()) {
    const Transform* from = source.get();
    if (!from) return false;
    rotation = from->rotation();
    position = from->position() + rotation * translationOffset;
    return true;
  }
  float total = 0;
  Vector3 sum = Vector3::zero;
  for (const ConstraintSource& s : sources) {
    const Transform* from = s.sourceTransform.get();
    if (!from || s.weight <= 0) continue;
    // With weights 1, 1 and 2 the first rotation is taken whole, the second joins with 1/2 and the
    // third with 2/4. Reordering the sources can therefore change the blended rotation, though not
    // the averaged position.
    const Quaternion r = from->rotation();
    // Each rotation joins the blend with its share of the weight so far.
    rotation = total == 0 ? r : Quaternion::Slerp(rotation, r, s.weight / (total + s.weight));
    sum += (from->position() + r * translationOffset) * s.weight;
    total += s.weight;
  }
  // Guards the division below when no source counted; neither output has been written in that
  // case.
  if (total <= 0) return false;
  position = sum / total;
  return true;
}

void ParentConstraint::Apply() {
  if (!constraintActive) return;
  Vector3 goalPosition;
  Quaternion sourceRotation;
  if (!Goal(goalPosition, sourceRotation)) return;
  Transform* self = transform();
  if (translationAxis != ConstraintAxis::None) self->SetPosition(Pick(translationAxis, goalPosition, self->position()));
  if (rotationAxis == ConstraintAxis::None) return;
  const Quaternion goal = sourceRotation * Quaternion::Euler(rotationOffset);
  if (rotationAxis == ConstraintAxis::All) {
    self->SetRotation(goal);
  } else {
    // The undriven angles are read from the object's present rotation and written back with the
    // driven ones.
    self->SetEulerAngles(Pick(rotationAxis, goal.eulerAngles(), self->eulerAngles()));
  }
}

}  // namespace gv
