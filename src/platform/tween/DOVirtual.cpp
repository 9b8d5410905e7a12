/*
 * Builds a timer from a tween that moves no value and acts only on completion.
 */
#include "platform/tween/DOVirtual.hpp"

namespace gv {

Tween DOVirtual::DelayedCall(float seconds, std::function<void()> fn, bool realTime) {
  return Tween::Make(seconds).SetEase(Ease::Linear).SetUpdate(realTime).OnComplete(std::move(fn));
}

}  // namespace gv
