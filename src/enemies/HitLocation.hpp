#pragma once

namespace gv {

// The body part a hit zone covers. Only Head is treated differently in the damage rules.
enum class HitLocation {
  Head = 0,
  Body = 1,
  RightArm = 2,
  LeftArm = 3,
  RightForearm = 4,
  LeftForearm = 5,
  RightUpperLeg = 6,
  LeftUpperLeg = 7,
  RightLowerLeg = 8,
  LeftLowerLeg = 9,
};

}  // namespace gv
