/*
 * Builds, inverts and applies 4x4 transforms for placing objects, viewing them from a camera and
 * projecting them. TRS is the base of the rigid and scaled transforms, while WorldToCamera writes
 * the inverse of an unscaled one directly. Perspective leaves the view depth in w, and
 * MultiplyPoint completes the projection by dividing by it. Products compose right to left, so
 * projection * view * model applies the model first. Impossible input yields the identity from the
 * projection builders and zero from inverse.
 */
#include "platform/math/Matrix4x4.hpp"

#include <cmath>

#include "platform/math/Mathf.hpp"

namespace gv {

// col must be 0..3; nothing checks it, and a larger one writes past m.
void Matrix4x4::SetColumn(int col, const Vector4& v) {
  m[col * 4] = v.x;
  m[col * 4 + 1] = v.y;
  m[col * 4 + 2] = v.z;
  m[col * 4 + 3] = v.w;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  // The columns are the rotated, scaled axes; the last one is the position.
  const Quaternion q = rotation.normalized();
  // Evaluated left to right: the unit axis is rotated first, then stretched, so the scale acts
  // along the object's own axes.
  const Vector3 right = q * Vector3::right * scale.x;
  const Vector3 up = q * Vector3::up * scale.y;
  const Vector3 forward = q * Vector3::forward * scale.z;
  Matrix4x4 r;
  // w is 0 for the axes and 1 for the position, which keeps the bottom row at 0, 0, 0, 1 and makes
  // the translation act on points but not on directions.
  r.SetColumn(0, {right, 0});
  r.SetColumn(1, {up, 0});
  r.SetColumn(2, {forward, 0});
  r.SetColumn(3, {position, 1});
  return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::WorldToCamera(const Vector3& position, const Quaternion& rotation) {
  // The inverse of a rotation and a move: the transposed rotation, then the position undone.
  const Quaternion q = rotation.normalized();
  const Vector3 axes[3] = {q * Vector3::right, q * Vector3::up, q * Vector3::forward};
  Matrix4x4 r;
  // Only three rows are written; the bottom one keeps its identity default.
  for (int row = 0; row < 3; ++row) {
    r(row, 0) = axes[row].x;
    r(row, 1) = axes[row].y;
    r(row, 2) = axes[row].z;
    // With no rotation and the camera at z = -10 this gives 10 in the z row, so the world origin
    // lies 10 in front of the camera.
    r(row, 3) = -Vector3::Dot(axes[row], position);
  }
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Written as a negated conjunction so that a NaN parameter fails it as well.
  if (!(fovDegrees > 0 && fovDegrees < 180 && aspect > 0 && zNear > 0 && zFar > zNear)) return identity;
  // Half the field of view sets the scale: 90 degrees gives tan(45) = 1 and a focal of 1.
  const float focal = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r = zero;
  r(0, 0) = focal / aspect;
  r(1, 1) = focal;
  // z_clip / w_clip runs from -1 at zNear to +1 at zFar, and w_clip is the view depth z.
  r(2, 2) = (zFar + zNear) / (zFar - zNear);
  // With near 1 and far 3 the z row is 2z - 3: depth 1 gives -1 / 1 = -1, and depth 3 gives 3 / 3
  // = 1.
  r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
  r(3, 2) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  // Only equal bounds are rejected. Swapped ones pass and mirror that axis, for example to make y
  // run downwards.
  if (!(right != left && top != bottom && zFar != zNear)) return identity;
  Matrix4x4 r;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (zFar - zNear);
  // Moves the centre of the box to 0: for left 0 and right 800 the scale is 0.0025 and the offset
  // -1, so 0 maps to -1 and 800 to 1.
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactors from the 2x2 determinants of the top two rows (s) and the bottom two rows (c), in
  // double: a transform chain of small parts multiplied by large distances keeps its precision.
  auto a = [this](int row, int col) { return double((*this)(row, col)); };
  const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Compared with exactly 0, not a tolerance: a uniform scale of 0.001 has a determinant near 1e-9
  // and is still invertible.
  if (det == 0 || !std::isfinite(det)) return zero;
  const double k = 1.0 / det;

  // The transposed cofactors, not yet divided by the determinant; the loop below multiplies by k
  // and only then narrows to float.
  const double inv[4][4] = {
      {a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3,
       a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
      {-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1,
       -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
      {a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0,
       a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
      {-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0,
       -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0}};
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = static_cast<float>(inv[row][col] * k);
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

float Matrix4x4::determinant() const {
  // Expansion along the bottom row of 3x3 minors, enough for the rare caller.
  auto a = [this](int row, int col) { return double((*this)(row, col)); };
  // Determinant of the top three rows with column skipCol left out; c lists the remaining columns
  // in ascending order, which the signs rely on.
  auto minor3 = [&](int skipCol) {
    int c[3], n = 0;
    for (int col = 0; col < 4; ++col)
      if (col != skipCol) c[n++] = col;
    return a(0, c[0]) * (a(1, c[1]) * a(2, c[2]) - a(1, c[2]) * a(2, c[1])) -
           a(0, c[1]) * (a(1, c[0]) * a(2, c[2]) - a(1, c[2]) * a(2, c[0])) +
           a(0, c[2]) * (a(1, c[0]) * a(2, c[1]) - a(1, c[1]) * a(2, c[0]));
  };
  double det = 0;
  // Signs alternate from minus at column 0 to plus at column 3. A TRS matrix has a bottom row of
  // 0, 0, 0, 1, so only the last term counts.
  for (int col = 0; col < 4; ++col) det += ((3 + col) % 2 == 0 ? 1 : -1) * a(3, col) * minor3(col);
  return static_cast<float>(det);
}

// LookRotation normalizes the axes, so positive scale drops out. Column 0 is not read, which means
// a mirrored x axis goes unnoticed.
Quaternion Matrix4x4::rotation() const {
  return Quaternion::LookRotation(GetColumn(2).xyz(), GetColumn(1).xyz());
}

Vector3 Matrix4x4::lossyScale() const {
  return {GetColumn(0).xyz().magnitude(), GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  const Vector4 r = *this * Vector4{p, 1};
  // A negative w divides too: a point behind a Perspective camera comes back mirrored, so callers
  // must test its depth themselves.
  return r.w != 0 ? r.xyz() * (1.0f / r.w) : r.xyz();
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// The result keeps the matrix's scale and is not normalized.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  // Each column of the product is a applied to that column of b, which is why b takes effect
  // first.
  for (int col = 0; col < 4; ++col) r.SetColumn(col, a * b.GetColumn(col));
  return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
  return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
}

// Exact element comparison: 0 equals -0, and a matrix holding a NaN differs even from itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

}  // namespace gv
