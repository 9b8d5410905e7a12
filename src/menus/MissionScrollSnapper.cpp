/*
 * Turns a card index into a normalised scroll position and tweens the strip there.
 * ScrollToCurrentMission chooses the index, SnapToIndex runs the tween, and
 * CalculateNormalizedPosition does the geometry. Start stores the offset and has the resting
 * position recorded, which Update compares with to tell whether the strip has moved; after enough
 * idle time Update scrolls back and has the manager restore its selection.
 */
#include "menus/MissionScrollSnapper.hpp"

#include <cmath>

#include "menus/MissionManager.hpp"
#include "menus/MissionUIManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

void MissionScrollSnapper::Start() {
  // Kept because ScrollToCurrentMission overwrites scrollOffset with 0 for cards past index 3 and
  // needs the set value again for earlier ones.
  tempOffset = scrollOffset;
  ScrollToCurrentMission(false);
  StartCoroutine(RecordOriginalPosition());
}

Routine MissionScrollSnapper::RecordOriginalPosition() {
  // Waits out the opening snap, 0.5 seconds with the default duration, so that the position read
  // is the settled one.
  co_await waitRealtime(snapDuration + 0.1);
  if (scrollRect) originalScrollPosition = scrollRect->horizontalNormalizedPosition();
}

void MissionScrollSnapper::ScrollToCurrentMission(bool isComingFromSelection) {
  int target = -1;
  if (isComingFromSelection || isTesting) {
    target = testingIndex;
  } else if (missionManager) {
    for (size_t i = 0; i < missionButtons.size(); ++i)
      if (missionButtons[i] && missionButtons[i]->missionIndex == missionManager->CurrentMission) {
        target = static_cast<int>(i);
        break;
      }
  }
  if (target < 0) return;
  scrollOffset = target <= 3 ? tempOffset : 0;
  SnapToIndex(target);
}

void MissionScrollSnapper::SnapToIndex(int index) {
  if (!scrollRect || !content || index < 0 || index >= static_cast<int>(rectTransformOfMissionButtons.size())) return;
  const RectTransform* card = rectTransformOfMissionButtons[static_cast<size_t>(index)].get();
  if (!card) return;
  const float position = CalculateNormalizedPosition(*card);
  // An earlier snap still running would pull the strip towards another card.
  snap_.Kill();
  snap_ = DOHorizontalNormalizedPos(scrollRect.get(), position - scrollOffset, snapDuration)
              .SetEase(Ease::OutCubic)
              .SetTarget(gameObject());
}

// The strip's content runs from its left edge: a card's left edge plus half its width is its
// centre, taken over the distance the content can scroll.
float MissionScrollSnapper::CalculateNormalizedPosition(const RectTransform& target) const {
  const RectTransform* viewport = scrollRect ? scrollRect->GetComponent<RectTransform>() : nullptr;
  if (!content || !viewport) return 0;
  const float travel = content->sizeDelta().x - viewport->sizeDelta().x;
  if (travel <= 0) return 0;
  // With cards 300 wide, gaps of 33, a content of 2364 and a viewport of 1000, travel is 1364; the
  // third card's left edge is 699, its centre 849, and the result about 0.62.
  const float left = target.anchoredPosition().x - target.sizeDelta().x * target.pivot().x;
  const float centre = left + target.sizeDelta().x * 0.5f;
  return std::clamp(centre / travel, 0.0f, 1.0f);
}

// A strip the player has moved and then left alone goes back to the current mission.
void MissionScrollSnapper::Update() {
  if (!scrollRect) return;
  const bool touched = Input::touchCount() > 0;  // the mouse is a finger on the desktop
  if (touched || std::abs(scrollRect->velocity().x) > 0.01f) {
    idleTimer = 0;
    if (std::abs(scrollRect->horizontalNormalizedPosition() - originalScrollPosition) > 0.01f) hasScrolled = true;
    return;
  }
  if (!hasScrolled) return;
  idleTimer += Time::deltaTime();
  if (idleTimer < idleTimeToReset) return;
  hasScrolled = false;
  idleTimer = 0;
  ScrollToCurrentMission(false);
  if (missionManager) missionManager->ReturnToSelectedIndex();
}

}  // namespace gv
