/*
 * Draws the mission's progress bar on the result screen: one icon and one arrow per level, a fill
 * that grows to the current level, and a marker once the fill is done. EnableLevelsBar runs the
 * steps in order, since the icons and the fill depend on the mission band worked out first. The
 * arrows built with the icons are coloured by the fill step and searched again for the marker.
 */
#include "rewards/LevelsOnBar.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/GameplayVictoryBarLevelDetail.hpp"
#include "rewards/RewardBarRules.hpp"

namespace gv {
namespace {

// The icons' and arrows' places against the bar, in reference units from their anchor on it.
constexpr Vector2 kIconOffset{0, 30};
// The last icon sits 60 units higher than the others.
constexpr Vector2 kLastIconOffset{0, 90};
constexpr Vector2 kArrowOffset{0, -67.99f};

// Both anchors are the same point, so the item keeps its own size and its place follows the bar's
// width. The offset runs from that point to the item's pivot.
void PlaceOnBar(RectTransform* rect, float along, Vector2 pivot, Vector2 offset) {
  rect->SetAnchors({along, 0.5f}, {along, 0.5f});
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(offset);
}

}  // namespace

int LevelsOnBar::levelIndex() const { return gameplayHandler ? gameplayHandler->RewardLevelIndex() : 0; }

void LevelsOnBar::EnableLevelsBar() {
  currentMission = CurrentMissionFunc();
  // Also sets totalLevels, so it must run before the icons are generated and the bar is filled.
  currentLevel = CurrentLevelFunc();
  // A mission outside the array leaves no icon data; the bar is still built, with the templates'
  // own sprites.
  currentIconData = currentMission >= 0 && static_cast<size_t>(currentMission) < missionIconDataArray.size()
                        ? missionIconDataArray[static_cast<size_t>(currentMission)]
                        : nullptr;
  GenerateLevelIcons();
  UpdateProgressBar();
  if (progressSound && DataSaver::Sounds >= kSoundGate) progressSound->Play();
}

int LevelsOnBar::CurrentMissionFunc() const { return MissionBandOf(DataSaver::GlobalLevels, levelIndex()).mission; }

int LevelsOnBar::CurrentLevelFunc() {
  const MissionBand band = MissionBandOf(DataSaver::GlobalLevels, levelIndex());
  totalLevels = band.totalLevels;
  return band.currentLevel;
}

void LevelsOnBar::GenerateLevelIcons() {
  if (!iconParent) return;
  Transform* row = iconParent->gameObject()->transform();
  // Counting upwards reaches every child only while Destroy leaves the row's child list unchanged
  // during the loop.
  for (int i = 0; i < row->childCount(); ++i) GameObject::Destroy(row->GetChild(i)->gameObject());
  spawnedLevelIcons.clear();
  spawnedLevelArrows.clear();
  // Icons are spread over count - 1 gaps, so a single level would divide by zero below. The old
  // icons are already gone by then.
  if (totalLevels < 2) return;
  const auto count = static_cast<size_t>(totalLevels);
  spawnedLevelIcons.resize(count);
  spawnedLevelArrows.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    // Runs from 0 at the left end to 1 at the right: five levels stand at 0, 0.25, 0.5, 0.75 and
    // 1.
    const float along = static_cast<float>(i) / static_cast<float>(count - 1);
    GameplayVictoryBarLevelDetail* icon =
        GameplayVictoryBarLevelDetail::Build(last ? lastLevelIconTemplate : levelIconTemplate, row);
    PlaceOnBar(RectTransform::Require(icon->gameObject()), along, {0.5f, 0.5f}, last ? kLastIconOffset : kIconOffset);
    // A mission with fewer sprites than levels leaves the remaining icons as their template made
    // them.
    if (currentIconData && i < currentIconData->levelIcons.size()) {
      if (last)
        icon->UpdateNameAndIcon(currentIconData->Name, currentIconData->levelIcons[i]);
      else
        icon->UpdateIcon(currentIconData->levelIcons[i]);
    }
    spawnedLevelIcons[i] = icon;

    // Works on a copy, so switching the node on does not alter the shared template.
    UiNode arrowNode = arrowTemplate;
    arrowNode.active = true;
    GameObject* arrow = UiLayout::Build(arrowNode, row);
    PlaceOnBar(RectTransform::Require(arrow), along, {0.5f, 1}, kArrowOffset);
    Image* image = arrow->GetComponent<Image>();
    if (image) arrowGreySprite.ApplyTo(*image);
    spawnedLevelArrows[i] = image;
  }
}

void LevelsOnBar::UpdateProgressBar() {
  if (!fillBar || totalLevels <= 0) return;
  // Stops a fill still running from an earlier call, so that two tweens never drive the same bar.
  Tween::KillByTarget(fillBar.get());
  DOFillAmount(fillBar, ProgressFillTarget(currentLevel, totalLevels), kFillSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([self = Handle<LevelsOnBar>(this)] {
        // The marker waits for the fill to end, and the handle covers the bar being destroyed in
        // the meantime.
        if (self) self->ShowMarker();
      });
  // Arrows before currentLevel turn green. At level 3 of 5, arrows 0, 1 and 2 are green, and 3 and
  // 4 stay grey.
  for (size_t i = 0; i < spawnedLevelArrows.size(); ++i)
    if (Image* arrow = spawnedLevelArrows[i])
      (static_cast<int>(i) < currentLevel ? arrowGreenSprite : arrowGreySprite).ApplyTo(*arrow);
}

// Switches on the first child of the chosen arrow, if it has one; a negative index means no
// marker. The sound stops in either case, as the fill it accompanies has ended.
void LevelsOnBar::ShowMarker() {
  const int marker = ProgressMarkerIndex(currentLevel, static_cast<int>(spawnedLevelArrows.size()));
  if (marker >= 0)
    if (Image* arrow = spawnedLevelArrows[static_cast<size_t>(marker)])
      if (Transform* t = arrow->gameObject()->transform(); t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
  if (progressSound) progressSound->Stop();
}

void LevelsOnBar::UpdateCurrentLevelIcon() {
  // Levels count from 1 and icons from 0, so level 3 uses icon 2; level 0 gives -1 and is turned
  // away below.
  const int i = currentLevel - 1;
  if (i < 0 || !currentIconData || static_cast<size_t>(i) >= spawnedLevelIcons.size() ||
      static_cast<size_t>(i) >= currentIconData->levelIcons.size())
    return;
  if (GameplayVictoryBarLevelDetail* icon = spawnedLevelIcons[static_cast<size_t>(i)])
    if (Image* own = icon->gameObject()->GetComponent<Image>()) own->sprite = currentIconData->levelIcons[static_cast<size_t>(i)];
}

}  // namespace gv
