/*
 * Picks the best candidate in one pass over the rects' centres, ignoring their sizes; an empty
 * span yields nullopt and a tie keeps the lower index.
 */
#include "platform/ui/FocusNavigator.hpp"

#include <cmath>

namespace gv {

std::optional<size_t> FocusNavigator::Next(const Rect& from, Vector2 direction, std::span<const Rect> candidates) {
  const Vector2 d = direction.normalized();
  if (d == Vector2::zero) return std::nullopt;
  const Vector2 origin = from.center();
  std::optional<size_t> best;
  float bestScore = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const Vector2 delta = candidates[i].center() - origin;
    // As d has unit length, both values are in pixels: along the push and off its line.
    const float along = delta.x * d.x + delta.y * d.y;
    const float aside = std::fabs(delta.x * d.y - delta.y * d.x);
    // Within 60 degrees either side of the push, and actually ahead.
    if (along <= 0.5f || aside > along * 1.75f) continue;
    // A centre 100 ahead scores 100, while one 60 ahead and 30 aside scores 120 and loses, though
    // it is closer.
    const float score = along + 2 * aside;
    if (!best || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

std::optional<size_t> FocusNavigator::Nearest(Vector2 point, std::span<const Rect> candidates) {
  std::optional<size_t> best;
  float bestDistance = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    // Squared distances rank the same as real ones, so no root is taken.
    const float distance = (candidates[i].center() - point).sqrMagnitude();
    if (!best || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace gv
