#pragma once

#include <optional>
#include <span>

#include "platform/ui/Rect.hpp"

namespace gv {

// Which of a set of screen rectangles a focus moves to when the player pushes a stick or an
// arrow: the nearest one lying in that direction from the focused one, where lying off to the
// side counts double, so a push to the right prefers the button on the same row over a closer
// one above it. Pure geometry: the caller gives the rects (screen pixels, y up) of what can be
// focused now.
class FocusNavigator {
 public:
  // The index of the rect to move to from `from` in `direction` (need not be unit length); none
  // when nothing lies that way. A rect whose centre is `from`'s is never taken.
  static std::optional<size_t> Next(const Rect& from, Vector2 direction, std::span<const Rect> candidates);
  // The rect nearest to a point: where the focus lands first, or goes when its button vanishes.
  static std::optional<size_t> Nearest(Vector2 point, std::span<const Rect> candidates);
};

}  // namespace gv
