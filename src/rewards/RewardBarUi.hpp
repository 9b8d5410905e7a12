#pragma once

#include <functional>

#include "platform/core/Handle.hpp"
#include "platform/math/Vector3.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class Object;
class Text;
class Transform;

// What both multiplier bars do with the result screen's objects.
namespace RewardBarUi {

// The object's local position with a UI object's rectangle taken in first, so that positions of
// siblings compare in their parent's space.
Vector3 LocalPosition(Transform* t);

// Counts `text` up from 0 to `to` in `seconds` as plain decimal text (whole numbers), calling
// `onStep` whenever the shown number changes; dies with `owner`.
Tween CountUp(Handle<Text> text, int to, float seconds, const Object* owner, std::function<void()> onStep);

}  // namespace RewardBarUi

}  // namespace gv
