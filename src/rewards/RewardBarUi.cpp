/*
 * Reads positions and runs counting texts for the multiplier bars; the counting state lives in the
 * tween's callback, not here.
 */
#include "rewards/RewardBarUi.hpp"

#include <memory>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/tween/DOVirtual.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

Vector3 RewardBarUi::LocalPosition(Transform* t) {
  if (!t) return Vector3::zero;
  // The result is dropped on purpose: the call is made for its effect on the local position read
  // next.
  if (auto* rect = t->GetComponent<RectTransform>()) rect->anchoredPosition();
  return t->localPosition();
}

Tween RewardBarUi::CountUp(Handle<Text> text, int to, float seconds, const Object* owner,
                           std::function<void()> onStep) {
  // Shared, so copies of the callback see one value; -1 differs from the starting 0, which is
  // therefore written too.
  auto shown = std::make_shared<int>(-1);
  return DOVirtual::Int(0, to, seconds,
                        [text, shown, onStep = std::move(onStep)](int value) {
                          if (value == *shown) return;
                          *shown = value;
                          if (text) text->text = std::to_string(value);
                          if (onStep) onStep();
                        })
      .SetTarget(owner);
}

}  // namespace gv
