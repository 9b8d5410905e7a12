/*
 * Start hides both pointers, decides from the global level which may appear, and starts an endless
 * loop. The loop awaits one Point at a time, so the two pointers never overlap.
 */
#include "level/ButtonIndicatorManager.hpp"

#include "level/GameplayHandler.hpp"

namespace gv {
namespace {

void Show(const Handle<GameObject>& indicator, bool shown) {
  if (GameObject* object = indicator.get()) object->SetActive(shown);
}

}  // namespace

void ButtonIndicatorManager::Start() {
  Show(GrenadeButtonIndicator, false);
  Show(AirstrikeButtonIndicator, false);
  // Without a handler the two flags keep their preset values.
  if (GameplayHandler* gh = gameplayHandler.get()) {
    canShowGrenadeIndicator = gh->GlobalcurrentLevelIndex >= kGrenadeFromLevel;
    canShowAirstrikeIndicator = gh->GlobalcurrentLevelIndex >= kAirstrikeFromLevel;
  }
  StartCoroutine(IndicatorLoop());
}

Routine ButtonIndicatorManager::IndicatorLoop() {
  for (;;) {
    if (canShowGrenadeIndicator) co_await Point(GrenadeButtonIndicator);
    if (canShowAirstrikeIndicator) co_await Point(AirstrikeButtonIndicator);
    // Needed when both flags are off: without this wait the loop would spin forever inside one
    // frame.
    co_await nextFrame();
  }
}

Routine ButtonIndicatorManager::Point(Handle<GameObject> indicator) {
  co_await wait(waitForSeconds15);
  Show(indicator, true);
  co_await wait(waitForSeconds5);
  Show(indicator, false);
}

}  // namespace gv
