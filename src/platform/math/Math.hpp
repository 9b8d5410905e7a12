#pragma once

// The engine's maths, in one include: scalars (Mathf), vectors, rotations, matrices, colours and
// the seeded random source. Metres; +X right, +Y up, +Z forward (left-handed); degrees at the
// interface; Euler angles applied roll (Z), then pitch (X), then yaw (Y); a positive yaw turns
// clockwise seen from above.

#include "platform/math/Color.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Matrix4x4.hpp"
#include "platform/math/Quaternion.hpp"
#include "platform/math/Random.hpp"
#include "platform/math/RandomSource.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/math/Vector2Int.hpp"
#include "platform/math/Vector3.hpp"
#include "platform/math/Vector4.hpp"
