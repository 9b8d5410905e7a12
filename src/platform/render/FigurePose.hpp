#pragma once

#include <string>
#include <vector>

#include "platform/render/MeshRenderer.hpp"

namespace gv {

// What an animated figure is doing, as its animator tells it.
struct FigureState {
  std::string baseState;     // the base layer's current state: Idle, Run, SittingLeftCover ...
  float normalizedTime = 0;  // passes of that state's clip
  bool aiming = false;       // an upper-body shot is playing: the weapon is raised to the eye
  bool reloading = false;
  Color uniform{0.33f, 0.38f, 0.25f, 1};  // the clothes: olive unless the object's material says
  // The gun in the hands, a box of width, height and length in metres (none when length is 0),
  // and the guns carried: one slung across the back, one at the right hip.
  Vector3 heldGun{0.06f, 0.1f, 0.8f};
  Vector3 backGun = Vector3::zero, hipGun = Vector3::zero;
  // A box on the held gun's front end, along it (none when its length is 0): a loaded round that
  // shows, such as a launcher's rocket head.
  Vector3 heldGunTip = Vector3::zero;
  Color heldGunTipColor{0.36f, 0.4f, 0.24f, 1};
};

// The shapes of a soldier-like figure of boxes and capsules, posed from its state, in the
// object's own space: feet at the origin, +Y up, facing +Z, about 1.8 m tall. There are no
// skinned meshes; a pose is a handful of joint positions the limbs are drawn between.
class FigurePose {
 public:
  static std::vector<ShapeInstance> Build(const FigureState& state);
};

}  // namespace gv
