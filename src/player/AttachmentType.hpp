#pragma once

namespace gv {

// A piece of optional gear on the soldier's model; content names the members as written here.
enum class AttachmentType {
  None = 0,
  Glasses = 1,
  Hair = 2,
  Beard = 3,
  DogTag = 4,
  DogTagWithMask = 5,
  Headset = 6,
  FaceMask = 7,
  Cape = 8,
  SidePocketGrenades = 9,
  Knife_Sheath = 10,
  Mag_Vest = 11,
  Holster = 12,
  Scarf = 13,
  Vest = 14,
  Props = 15,
  Bagpack = 16,
};

}  // namespace gv
