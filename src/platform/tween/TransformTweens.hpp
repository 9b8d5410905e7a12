#pragma once

#include "platform/math/Math.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class Transform;

// Tweens of a transform, in the familiar style (`DOMove(transform(), target, 0.3f)`). Each sets
// the transform as its target, so it dies with its object; a null transform gives a dead handle.
// Durations in seconds; positions in metres; angles in degrees.

Tween DOMove(Transform* t, const Vector3& end, float duration);
Tween DOLocalMove(Transform* t, const Vector3& end, float duration);
// One axis only; the other two follow whatever else moves them meanwhile.
Tween DOMoveX(Transform* t, float end, float duration);
Tween DOMoveY(Transform* t, float end, float duration);
Tween DOMoveZ(Transform* t, float end, float duration);
Tween DOLocalMoveX(Transform* t, float end, float duration);
Tween DOLocalMoveY(Transform* t, float end, float duration);
Tween DOLocalMoveZ(Transform* t, float end, float duration);

// Through Euler angles: an absolute end takes the shortest way on each axis; a relative end
// (SetRelative) turns by exactly the angles given.
Tween DORotate(Transform* t, const Vector3& endDegrees, float duration);
Tween DOLocalRotate(Transform* t, const Vector3& endDegrees, float duration);
// Spherically, the shortest way between the two rotations.
Tween DORotateQuaternion(Transform* t, const Quaternion& end, float duration);
Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration);

Tween DOScale(Transform* t, const Vector3& end, float duration);
Tween DOScale(Transform* t, float end, float duration);

// A punch of the local scale or local position that swings back to where it started (see
// PunchChannel: `vibrato` swings, `elasticity` 0..1). Linear in time: the swings carry the shape.
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// Kills the tweens whose target is this transform (with `complete`: at their end values first).
int DOKill(Transform* t, bool complete = false);

}  // namespace gv
