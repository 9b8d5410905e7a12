#pragma once

// Internal to platform/math: the stepping rules Vector2 and Vector3 share, written once over the
// vector type. Include Math.hpp, not this file.

#include "platform/math/Mathf.hpp"

namespace gv::vector_steps {

// Below this length a vector has no usable direction [Units: same as the vector].
inline constexpr float kMinLength = 1e-5f;

template <class V>
V Normalized(V v) {
  const float length = v.magnitude();
  return length > kMinLength ? v / length : V{};
}

template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
  const V toTarget = target - current;
  const float distance = toTarget.magnitude();
  if (distance <= maxDistanceDelta || distance == 0.0f) return target;
  return current + toTarget / distance * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(V v, float maxLength) {
  const float sqrLength = v.sqrMagnitude();
  if (sqrLength <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqrLength));
}

// The vector form of Mathf::SmoothDamp: the same spring on the offset to the target, its length
// limited by maxSpeed * smoothTime.
template <class V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const V originalTarget = target;
  const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;

  const V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;

  // Never pass the target: if the step crossed it, land on it and stop.
  if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = V{};
  }
  return output;
}

}  // namespace gv::vector_steps
