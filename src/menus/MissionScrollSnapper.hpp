#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class MissionManager;
class MissionUIManager;
class RectTransform;
class ScrollRect;

// Scrolls the mission strip: to the current mission when the page opens, to a card the player
// picks, and back to the current mission when the player has scrolled the strip by hand and left
// it alone for a while.
class MissionScrollSnapper : public Behaviour {
 public:
  Handle<ScrollRect> scrollRect;
  Handle<RectTransform> content;
  float scrollOffset = 0.25f;  // of the strip's normalised position: cards stop left of the middle
  float snapDuration = 0.4f;   // seconds
  std::vector<Handle<MissionUIManager>> missionButtons;
  std::vector<Handle<RectTransform>> rectTransformOfMissionButtons;
  Handle<MissionManager> missionManager;
  float idleTimeToReset = 5;  // seconds
  float originalScrollPosition = 0;
  bool hasScrolled = false;
  float idleTimer = 0;
  float tempOffset = 0;
  bool isTesting = false;
  int testingIndex = 0;

  void ScrollToCurrentMission(bool isComingFromSelection);
  void SnapToIndex(int index);
  // The card's centre on the strip as a normalised scroll position, within [0, 1].
  float CalculateNormalizedPosition(const RectTransform& target) const;
  void UpdateTestingIndex(int index) { testingIndex = index; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine RecordOriginalPosition();
  Tween snap_;
};

}  // namespace gv
