#include "platform/math/Vector3.hpp"

#include "platform/math/VectorSteps.hpp"

namespace gv {

namespace {

// Angle between two vectors in radians. atan2 of the cross and dot products keeps full precision
// near 0 and 180 degrees, where an acos of the dot product loses it.
float RadiansBetween(const Vector3& a, const Vector3& b) {
  return std::atan2(Vector3::Cross(a, b).magnitude(), Vector3::Dot(a, b));
}

// Some unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  const Vector3 helper = Mathf::Abs(v.y) < 0.99f ? Vector3::up : Vector3::right;
  return Vector3::Cross(v, helper).normalized();
}

// Turns the unit vector from by radians toward the unit vector to, in the plane the two span.
// When they are parallel or opposite the plane is any one that holds them.
Vector3 TurnToward(const Vector3& from, const Vector3& to, float radians) {
  Vector3 side = to - from * Vector3::Dot(from, to);
  side = side.sqrMagnitude() > 1e-12f ? side.normalized() : AnyPerpendicular(from);
  return from * std::cos(radians) + side * std::sin(radians);
}

}  // namespace

Vector3 Vector3::normalized() const { return vector_steps::Normalized(*this); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
  return RadiansBetween(from, to) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqrLength = onNormal.sqrMagnitude();
  if (sqrLength < vector_steps::kMinLength * vector_steps::kMinLength) return zero;
  return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  return vector_steps::ClampMagnitude(v, maxLength);
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  // The ends are returned as they are, so a tween lands exactly on its target.
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  if (lengthA <= vector_steps::kMinLength || lengthB <= vector_steps::kMinLength)
    return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / lengthA;
  const Vector3 dirB = b / lengthB;
  const Vector3 dir = TurnToward(dirA, dirB, RadiansBetween(dirA, dirB) * t);
  return dir * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  return vector_steps::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float lengthCurrent = current.magnitude();
  const float lengthTarget = target.magnitude();
  // Without a direction on either side there is nothing to turn: only the length moves.
  if (lengthCurrent <= vector_steps::kMinLength || lengthTarget <= vector_steps::kMinLength)
    return MoveTowards(current, target, maxMagnitudeDelta);

  const Vector3 dirCurrent = current / lengthCurrent;
  const Vector3 dirTarget = target / lengthTarget;
  const float angle = RadiansBetween(dirCurrent, dirTarget);
  const float turn = maxRadiansDelta >= 0.0f ? Mathf::Min(maxRadiansDelta, angle)
                                             : Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
  const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
  const bool turnedAll = turn == angle;
  if (turnedAll && length == lengthTarget) return target;
  return (turnedAll ? dirTarget : TurnToward(dirCurrent, dirTarget, turn)) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return vector_steps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace gv
