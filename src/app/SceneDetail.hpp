#pragma once

#include <vector>

#include "platform/render/FrameRenderer.hpp"

namespace gv {

struct BoxDef;

// What the window draws on the level's boxes so that buildings and cover read as what they are:
// windows, a door and a roof edge on houses, a door and a roof ridge on hangars, containers
// stacked in their own colours, sandbag rows on low cover walls, a coping and posts on tall ones,
// a lid on crates. Drawing only: nothing here collides, cuts the navigation mesh or
// moves a box, so the game plays the same with or without it. The box is told by its name's start
// (the environment content's labels); a box of no known kind gets nothing.
class SceneDetail {
 public:
  // `body` is the box as drawn (its model is the placed box: position, turn, size); its colour
  // may change (a house's paint, a container's). The detail goes to `out`, in world space.
  static void Add(const BoxDef& box, SceneBox& body, std::vector<SceneBox>& out);
};

}  // namespace gv
