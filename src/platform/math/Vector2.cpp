#include "platform/math/Vector2.hpp"

#include "platform/math/VectorSteps.hpp"

namespace gv {

Vector2 Vector2::normalized() const { return vector_steps::Normalized(*this); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return vector_steps::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  return vector_steps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Vector2::Angle(Vector2 from, Vector2 to) { return Mathf::Abs(SignedAngle(from, to)); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // atan2 of the cross and dot products keeps full precision near 0 and 180 degrees, where an
  // acos of the dot product loses it; a zero vector gives atan2(0, 0) = 0.
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  return vector_steps::ClampMagnitude(v, maxLength);
}

}  // namespace gv
