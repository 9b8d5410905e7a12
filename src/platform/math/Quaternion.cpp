#include "platform/math/Quaternion.hpp"

#include <cmath>

#include "platform/math/Mathf.hpp"

namespace gv {

namespace {

// Building and reading Euler angles goes through double so that a round trip loses nothing a
// float can hold.
struct QuaternionD {
  double x, y, z, w;
};

QuaternionD Multiply(const QuaternionD& a, const QuaternionD& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

QuaternionD AboutAxis(double degrees, int axis) {
  const double half = degrees * (3.14159265358979323846 / 360.0);
  QuaternionD q{0, 0, 0, std::cos(half)};
  (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = std::sin(half);
  return q;
}

// Degrees folded into [0, 360) as a float; -0 and values that round up to 360 become 0.
float WrapDegrees(double radians) {
  double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
  if (degrees < 0) degrees += 360.0;
  const float wrapped = static_cast<float>(degrees);
  return wrapped >= 360.0f || wrapped == 0.0f ? 0.0f : wrapped;
}

// Below this length (squared) a quaternion or vector has no usable direction.
constexpr float kTinySqr = 1e-12f;

// The rotation whose columns are the unit, mutually perpendicular axes right, up, forward.
Quaternion FromAxes(const Vector3& r, const Vector3& u, const Vector3& f) {
  // Matrix element mRC: row R of column C. Pick the largest of w, x, y, z to divide by, so the
  // square root never sees a number near zero.
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

// b or -b, whichever is nearer a, so that blending takes the short way round.
Quaternion NearSign(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Dot(a, b) < 0 ? Scaled(b, -1.0f) : b;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const QuaternionD q =
      Multiply(Multiply(AboutAxis(yDegrees, 1), AboutAxis(xDegrees, 0)), AboutAxis(zDegrees, 2));
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = axis.normalized();
  if (unit == Vector3::zero) return identity;
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  const Vector3 side = Vector3::Cross(up, f);
  if (side.sqrMagnitude() < kTinySqr) return FromToRotation(Vector3::forward, f);
  const Vector3 r = side.normalized();
  return FromAxes(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  const Vector3 half = a + b;
  if (half.sqrMagnitude() < kTinySqr) {
    // Opposite directions: half a turn about any axis at right angles to them.
    const Vector3 helper = Mathf::Abs(a.y) < 0.99f ? Vector3::up : Vector3::right;
    return AngleAxis(180.0f, Vector3::Cross(a, helper));
  }
  // The rotation by twice the angle between a and h is the one from a to b: its quaternion is
  // (a x h, a . h) for the unit half-way vector h, exact even for tiny angles.
  const Vector3 h = half.normalized();
  const Vector3 axis = Vector3::Cross(a, h);
  return Quaternion{axis.x, axis.y, axis.z, Vector3::Dot(a, h)}.normalized();
}

Vector3 Quaternion::eulerAngles() const {
  const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (length == 0) return Vector3::zero;
  const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
  // Elements of the rotation matrix Ry(yaw) * Rx(pitch) * Rz(roll) that the angles are read from.
  const double m00 = 1 - 2 * (qy * qy + qz * qz);
  const double m02 = 2 * (qx * qz + qw * qy);
  const double m10 = 2 * (qx * qy + qw * qz);
  const double m11 = 1 - 2 * (qx * qx + qz * qz);
  const double m12 = 2 * (qy * qz - qw * qx);
  const double m20 = 2 * (qx * qz - qw * qy);
  const double m22 = 1 - 2 * (qx * qx + qy * qy);
  // m02 and m22 are sin(yaw) and cos(yaw) times cos(pitch); m12 is -sin(pitch).
  const double cosPitch = std::hypot(m02, m22);
  const double pitch = std::atan2(-m12, cosPitch);
  double yaw, roll;
  // Where cos(pitch) is this small, yaw and roll read from it would be noise; the threshold
  // balances that noise against the error of folding the roll into the yaw.
  if (cosPitch > 1e-4) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    yaw = std::atan2(-m20, m00);
    roll = 0;
  }
  return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion q = normalized();
  const float sinHalf = Vector3{q.x, q.y, q.z}.magnitude();
  if (sinHalf < 1e-6f) {
    degrees = 0;
    axis = Vector3::right;
    return;
  }
  degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
  axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

Quaternion Quaternion::normalized() const {
  const float sqrLength = Dot(*this, *this);
  if (sqrLength < kTinySqr) return identity;
  return Scaled(*this, 1.0f / std::sqrt(sqrLength));
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
  const float sqrLength = Dot(q, q);
  if (sqrLength < kTinySqr) return identity;
  return Scaled({-q.x, -q.y, -q.z, q.w}, 1.0f / sqrLength);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The relative rotation's half angle from atan2: precise for tiny angles, where acos of the dot
  // product is not, and indifferent to the length of either quaternion.
  const Quaternion r = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
  const float sinHalf = Vector3{r.x, r.y, r.z}.magnitude();
  return 2.0f * std::atan2(sinHalf, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  // The ends are returned as they are, so a tween lands exactly on its target.
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  return SlerpUnclamped(a, b, t);
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const Quaternion na = a.normalized();
  const Quaternion nb = NearSign(na, b.normalized());
  const float cosAngle = Dot(na, nb);
  // Nearly equal rotations: the arc is a straight line to float precision.
  if (cosAngle > 0.9995f) return LerpUnclamped(na, nb, t);
  const float angle = std::acos(cosAngle);
  const float sinAngle = std::sin(angle);
  const float wa = std::sin((1.0f - t) * angle) / sinAngle;
  const float wb = std::sin(t * angle) / sinAngle;
  return Quaternion{na.x * wa + nb.x * wb, na.y * wa + nb.y * wb, na.z * wa + nb.z * wb,
                    na.w * wa + nb.w * wb}
      .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const Quaternion nb = NearSign(a, b);
  return Quaternion{a.x + (nb.x - a.x) * t, a.y + (nb.y - a.y) * t, a.z + (nb.z - a.z) * t,
                    a.w + (nb.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  float t = maxDegreesDelta / angle;
  if (t >= 1.0f) return to;
  // Turning away stops at the opposite rotation, 180 degrees from to.
  t = Mathf::Max(t, 1.0f - 180.0f / angle);
  return SlerpUnclamped(from, to, t);
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
  // v + 2w (u x v) + 2 u x (u x v) for the vector part u: the sandwich q v q^-1 without building
  // the quaternion products.
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace gv
