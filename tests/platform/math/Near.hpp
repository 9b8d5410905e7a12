/*
 * Lets the maths tests compare floats with a tolerance and print both values when they differ. The
 * checks return an AssertionResult, so EXPECT_TRUE shows their message, which is built with the
 * stream operators. Those operators sit in the same namespace as the maths types, where
 * argument-dependent lookup finds them from inside GoogleTest as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/Math.hpp"

// Printing and closeness checks shared by the maths tests, so a failure shows the values.
namespace gv {

inline std::ostream& operator<<(std::ostream& out, const Vector2& v) {
  return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Vector3& v) {
  return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace gv

namespace gv::test {

inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                     float tolerance = 1e-5f) {
  // The limit applies to the length of the difference, not to each component. A NaN distance fails
  // the comparison and is reported as a failure.
  if (Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline testing::AssertionResult Near(const Vector2& actual, const Vector2& expected,
                                     float tolerance = 1e-5f) {
  if (Vector2::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The same rotation (q and -q included) to within a tolerance in degrees.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                             float toleranceDegrees = 1e-3f) {
  // The angle treats q and -q as equal, which a comparison of the four components would not.
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= toleranceDegrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual << " is " << angle << " degrees from " << expected;
}

inline testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                           float tolerance = 1e-5f) {
  // Stops at the first element outside the tolerance, which applies to each element separately.
  for (int i = 0; i < 16; ++i) {
    if (std::abs(actual.m[i] - expected.m[i]) > tolerance) {
      // Turns the flat index into a pair, with i % 4 first: index 14 is printed as (2, 3).
      return testing::AssertionFailure() << "element (" << i % 4 << ", " << i / 4 << ") is " << actual.m[i]
                                         << ", expected " << expected.m[i];
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace gv::test
