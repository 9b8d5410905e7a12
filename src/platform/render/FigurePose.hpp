#pragma once

#include <string>
#include <vector>

#include "platform/graphics/ModelPart.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace gv {

// The postures a figure of boxes can take. Which animation state shows which posture is the
// caller's to say (FigurePoseTable).
enum class FigurePosture {
  Stand,           // upright, the gun held low
  Run,             // a full stride a clip pass
  Walk,            // half the stride, upright
  Flinch,          // a step back with the arms up before the face, over one clip pass
  AimStance,       // upright, the gun at the shoulder
  Crouch,          // low behind cover
  WallLeft,        // standing with the back to a wall on the left, the gun held up
  WallRight,
  PeekOver,        // risen from a crouch over the cover, aiming
  LeanOutLeft,     // standing, leaning out past a wall on the left, aiming
  LeanOutRight,
  AimOut,          // aiming out of cover, upright
  Vault,           // over an obstacle, across one clip pass
  Recline,         // on the back, feet first (a slide)
  Fall,            // onto the back, over one clip pass
};

// Which posture an animator's states show, as data the caller hands the renderer: the first rule
// whose `part` the base layer's state name contains (and whose `unless`, when set, it does not)
// gives the posture; no rule gives Stand. A state of an upper layer whose name contains
// `aimState` raises the gun to the eye, one containing `reloadState` lowers the left hand to it.
struct FigurePoseTable {
  struct Rule {
    std::string part;
    std::string unless;
    FigurePosture posture = FigurePosture::Stand;
  };
  std::vector<Rule> rules;
  std::string aimState;     // none when empty
  std::string reloadState;  // none when empty

  FigurePosture PostureOf(const std::string& baseState) const;
};

// What an animated figure is doing, as its animator tells it.
struct FigureState {
  FigurePosture posture = FigurePosture::Stand;  // of the base layer's current state
  float normalizedTime = 0;  // passes of that state's clip
  bool aiming = false;       // an upper-body shot is playing: the weapon is raised to the eye
  bool reloading = false;
  // The clothes (olive), the vest, pack and boots, the skin and the cap, unless the object's
  // materials say otherwise (see FigureRenderer).
  Color uniform{0.33f, 0.38f, 0.25f, 1};
  Color gear{0.22f, 0.2f, 0.17f, 1};
  Color skin{0.86f, 0.67f, 0.52f, 1};
  Color headgear{0.33f, 0.38f, 0.25f, 1};
  // The gun in the hands, a box of width, height and length in metres (none when length is 0),
  // and the guns carried: one slung across the back, one at the right hip.
  Vector3 heldGun{0.06f, 0.1f, 0.8f};
  // The held gun's own model in its frame (origin in the right hand, +Z along the barrel); null
  // draws the plain box of `heldGun`. Not owned: the caller's content outlives the frame.
  const ModelParts* heldGunModel = nullptr;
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
