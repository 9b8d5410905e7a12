#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/ui/UiLayout.hpp"
#include "rewards/LevelIconsDataGameplayVictoryBar.hpp"
#include "rewards/SpriteLook.hpp"
#include "rewards/RewardsLevel.hpp"

namespace gv {

class AudioSource;
class GameplayVictoryBarLevelDetail;
class Image;
class RectTransform;

// The result screen's row of the won level's mission: one icon per level spread evenly over the
// bar (the last one larger, with the mission's name), a fill that runs up to the won level in one
// second, and an arrow under each icon, green up to the won level and grey after it; when the fill
// has run, a marker shows under the won level's arrow (not on the mission's last level).
//
// The templates are layout data: the icon views and arrows are built from them under `iconParent`,
// whose children are all replaced on every GenerateLevelIcons.
class LevelsOnBar : public Behaviour {
 public:
  UiNode levelIconTemplate;      // an ordinary level; see GameplayVictoryBarLevelDetail::Build
  UiNode lastLevelIconTemplate;  // the mission's last level, with its name
  UiNode arrowTemplate;          // an image whose first child is the marker
  Handle<RectTransform> iconParent;  // its width is the bar's length
  Handle<Image> fillBar;
  int totalLevels = 5;
  int currentLevel = 1;  // 1-based place of the won level in its mission
  SpriteLook arrowGreySprite, arrowGreenSprite;
  Handle<AudioSource> progressSound;
  std::vector<std::shared_ptr<const LevelIconsDataGameplayVictoryBar>> missionIconDataArray;
  int currentMission = 1;
  InterfaceHandle<RewardsLevel> gameplayHandler;
  std::vector<Handle<GameplayVictoryBarLevelDetail>> spawnedLevelIcons;
  std::vector<Handle<Image>> spawnedLevelArrows;
  std::shared_ptr<const LevelIconsDataGameplayVictoryBar> currentIconData;

  static constexpr float kFillSeconds = 1;
  static constexpr float kSoundGate = 0.05f;  // the stored Sounds volume it takes to play

  // Shows where the won level stands: picks the mission, builds the row and runs the fill.
  void EnableLevelsBar();
  int CurrentMissionFunc() const;
  // Sets totalLevels and returns the won level's place.
  int CurrentLevelFunc();
  void GenerateLevelIcons();
  void UpdateProgressBar();
  // Puts the won level's sprite on its icon's own image.
  void UpdateCurrentLevelIcon();

 private:
  void ShowMarker();
  int levelIndex() const;
};

}  // namespace gv
