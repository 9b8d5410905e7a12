/*
 * Shows one mission's progress from the stored global level. UpdateUI sets up each entry as done,
 * current or locked and remembers the current one, then AnimateSliderAndArrows tweens the slider
 * from the mission's first level towards the global level, lighting arrows on the way. When the
 * tween ends on the card of the manager's current mission, the burst is built on the remembered
 * entry.
 */
#include "menus/MissionUIManager.hpp"

#include "menus/LevelButtonController.hpp"
#include "menus/MissionManager.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void MissionUIManager::Start() {
  // Strictly below: with first level 8, a global level of 8 leaves this false and 9 makes it true.
  isUnlocked = !missionData.levels.empty() && missionData.levels.front().requiredLevelIndex < DataSaver::GlobalLevels;
  UpdateUI();
}

void MissionUIManager::UpdateUI() {
  if (missionName) missionName->text = missionData.missionName;
  const int global = DataSaver::GlobalLevels;
  // Emptied first, so a mission without the current level has no entry for the burst.
  currentLevelTransform = Handle<Transform>();
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButtonController* entry = levelButtons[i].get();
    if (!entry) continue;
    if (i < missionData.levels.size()) {
      const LevelData& level = missionData.levels[i];
      const bool current = global == level.requiredLevelIndex;
      entry->Setup(level, current, global >= level.requiredLevelIndex);
      if (current) currentLevelTransform = entry->transform();
    } else {
      LevelData locked;
      locked.levelName = "Locked";
      entry->Setup(locked, false, false);
    }
  }
  AnimateSliderAndArrows(global);
}

void MissionUIManager::AnimateSliderAndArrows(int currentLevel) {
  Slider* slider = progressSlider.get();
  if (!slider || levelArrows.empty()) return;
  const float minimum = slider->minValue();
  slider->SetValue(minimum);
  // A mission not yet reached, or still on its first level, has nothing to fill, and no tween is
  // started.
  if (minimum >= static_cast<float>(currentLevel)) return;
  SliderTween.Kill();
  // The callbacks hold a handle and test it, since the card may be destroyed while the tween runs.
  const Handle<MissionUIManager> self(this);
  SliderTween = DOVirtual::Float(minimum, static_cast<float>(currentLevel), sliderFillDuration,
                                 [self, minimum](float value) {
                                   if (!self || !self->progressSlider) return;
                                   self->progressSlider->SetValue(value);
                                   self->LightArrowsUpTo(value, minimum);
                                 })
                    .SetTarget(gameObject())
                    .OnComplete([self] {
                      if (self && self->missionManager &&
                          self->missionManager->CurrentMissionIndex() == self->missionIndex)
                        self->SpawnEffectOnCurrentLevel();
                    });
}

// Every arrow the slider has passed lights and stays lit, however far one frame of the tween
// jumps: a frame that leaps from below one arrow to past the next lights both.
void MissionUIManager::LightArrowsUpTo(float value, float minimum) {
  const size_t count = std::min(levelArrows.size(), kMaxArrows);
  // The 0.1 lets the tween's end value light its own arrow despite the strict comparison: going
  // from 8 to 10, the second arrow lights above 9.9.
  for (size_t k = 1; k <= count; ++k)
    if (value > minimum + static_cast<float>(k) - 0.1f && levelArrows[k - 1]) levelArrows[k - 1]->SetActive(true);
}

void MissionUIManager::SpawnEffectOnCurrentLevel() {
  if (!currentLevelTransform || !missionManager) return;
  const UiNode& effect = missionManager->SpawnParticleInButtonTemplate;
  if (effect.name.empty()) return;
  UiNode node = effect;
  node.active = true;
  UiLayout::Build(node, currentLevelTransform.get());
}

void MissionUIManager::ActivateMissionPanel(bool val) {
  if (missionPanel) missionPanel->SetActive(val);
}

}  // namespace gv
