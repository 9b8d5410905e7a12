#pragma once

#include "platform/math/Vector3.hpp"

namespace gv {

// A rotation as a unit quaternion. Angles at this interface are degrees. Euler angles apply roll
// (about Z) first, then pitch (about X), then yaw (about Y): Euler(x, y, z) is
// AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward). A positive angle turns clockwise
// seen from the tip of its axis, so a positive yaw turns forward toward right and a positive pitch
// tips forward down.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;  // a default quaternion is the identity, never the zero quaternion

  constexpr Quaternion() = default;
  constexpr Quaternion(float xIn, float yIn, float zIn, float wIn) : x(xIn), y(yIn), z(zIn), w(wIn) {}

  static const Quaternion identity;

  // [SECTION] Making rotations
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // A zero axis gives the identity.
  static Quaternion AngleAxis(float degrees, const Vector3& axis);
  // The rotation whose forward is along forward and whose up is as close to up as it can be.
  // A zero forward gives the identity; a forward along up turns forward onto it by the shortest arc.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
  // The shortest rotation that turns the direction from onto the direction to.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

  // [SECTION] Reading rotations
  // Each angle in degrees in [0, 360). Near a pitch of +-90 degrees, where yaw and roll turn about
  // the same axis, the roll is 0 and the yaw carries both.
  Vector3 eulerAngles() const;
  // The angle in degrees [0, 360) and the unit axis; the identity gives 0 about +X.
  void ToAngleAxis(float& degrees, Vector3& axis) const;
  // A unit quaternion in the same direction; the identity for one too short to have one.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }

  // [SECTION] Comparing and combining
  static Quaternion Inverse(const Quaternion& q);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees (0..180) of the rotation that turns a into b.
  static float Angle(const Quaternion& a, const Quaternion& b);

  // [SECTION] Interpolation and stepping (always the short way round)
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Blends the components and normalizes: cheaper than Slerp, uneven in speed.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Turns from toward to by at most maxDegreesDelta, never past it. A negative step turns away,
  // up to the opposite rotation.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

// a * b applies b first, then a (b in a's frame): parent * local gives the world rotation.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates the vector.
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Exact comparison; use Quaternion::Angle for "close enough". q and -q are the same rotation.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

}  // namespace gv
