#pragma once

#include <vector>

#include "menus/content/MissionsDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class GameObject;
class LevelButtonController;
class MissionManager;
class Slider;
class Text;
class Transform;

// One mission card of the main page's strip: the mission's name, its level entries (done, to play
// next, locked; entries past the mission's levels read "Locked"), and a slider that runs down the
// entries to the level to play next, lighting the arrows between the entries it passes.
class MissionUIManager : public Behaviour {
 public:
  Handle<MissionManager> missionManager;
  int missionIndex = 0;  // the card's mission in the manager's list
  MissionData missionData;
  bool isUnlocked = false;  // the mission has been entered and its first level finished
  Handle<Text> missionName;
  Handle<GameObject> missionHighlighter, missionPanel;
  Handle<Slider> progressSlider;
  std::vector<Handle<GameObject>> levelArrows;  // at most seven
  float sliderFillDuration = 0.5f;  // seconds
  Tween SliderTween;
  std::vector<Handle<LevelButtonController>> levelButtons;
  Handle<Transform> currentLevelTransform;

  static constexpr size_t kMaxArrows = 7;

  void UpdateUI();
  void AnimateSliderAndArrows(int currentLevel);
  void ActivateMissionPanel(bool val);

 protected:
  void Start() override;

 private:
  void LightArrowsUpTo(float value, float minimum);
  void SpawnEffectOnCurrentLevel();
};

}  // namespace gv
