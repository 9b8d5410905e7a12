#pragma once

#include "platform/math/Quaternion.hpp"
#include "platform/math/Vector3.hpp"
#include "platform/math/Vector4.hpp"

namespace gv {

// A 4x4 matrix for column vectors (p' = M * p), stored column by column as OpenGL takes it:
// element (row, col) is m[col * 4 + row], and the translation is m[12..14].
//
// Camera conventions: view space is the camera's own frame, +X right, +Y up, looking along +Z
// (left-handed, like the world). Perspective and Ortho map it to OpenGL clip space, whose x right,
// y up and z into the screen (near -1, far +1) are left-handed as well, so no axis flips between.
struct Matrix4x4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // identity

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
  Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  void SetColumn(int col, const Vector4& v);

  // [SECTION] Building
  // Scales first, then rotates, then moves: the local-to-parent matrix of a transform.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  static Matrix4x4 Translate(const Vector3& offset) {
    return TRS(offset, Quaternion::identity, Vector3::one);
  }
  static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero, q, Vector3::one); }
  static Matrix4x4 Scale(const Vector3& s) { return TRS(Vector3::zero, Quaternion::identity, s); }
  // Camera-to-world of a camera at from that looks at to: its inverse is the view matrix. When to
  // equals from the camera keeps the identity rotation.
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
  // The view matrix of a camera placed at position with rotation (no scale): world to view space.
  static Matrix4x4 WorldToCamera(const Vector3& position, const Quaternion& rotation);
  // Vertical field of view in degrees, aspect = width / height, near and far distances in metres
  // along +Z. Parameters that describe no frustum (fov outside (0, 180), aspect or near not
  // positive, far not beyond near) give the identity rather than infinities.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  // The box [left, right] x [bottom, top] x [zNear, zFar] of view space onto the clip cube; an
  // empty box gives the identity.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  // [SECTION] Reading
  // The inverse; the zero matrix when there is none (a zero scale).
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // The rotation of a TRS matrix (positive scale).
  Quaternion rotation() const;
  // The length of each axis of a TRS matrix (the sign of a negative scale is lost).
  Vector3 lossyScale() const;

  // [SECTION] Applying
  // A point through the full matrix, divided by the resulting w (projections); w = 0 leaves it
  // undivided.
  Vector3 MultiplyPoint(const Vector3& p) const;
  // A point through rotation, scale and translation only (no projection), faster.
  Vector3 MultiplyPoint3x4(const Vector3& p) const;
  // A direction: rotation and scale, no translation.
  Vector3 MultiplyVector(const Vector3& v) const;
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace gv
