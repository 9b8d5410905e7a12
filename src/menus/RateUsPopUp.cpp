/*
 * Leaves a log note under a fixed key and does nothing else.
 */
#include "menus/RateUsPopUp.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void RateUsPopUp::CallFromGameplay() {
  Log::Once("RateUsPopUp.CallFromGameplay",
            "RateUsPopUp.CallFromGameplay: the review prompt is not built yet");
}

}  // namespace gv
