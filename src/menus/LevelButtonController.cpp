#include "menus/LevelButtonController.hpp"

#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

void LevelButtonController::Setup(const LevelData& data, bool isCurrent, bool isUnlocked) {
  if (iconImage) {
    iconImage->sprite = data.icon;
    iconImage->SetEnabled(!data.icon.empty());
  }
  if (levelNameText) levelNameText->text = data.levelName;
  const bool completed = isUnlocked && !isCurrent;
  if (checkmark) checkmark->SetActive(completed);
  if (currentbutton) currentbutton->interactable = !completed;
  if (highlighter) {
    highlighter->SetActive(isCurrent);
    beat_.Kill();
    const auto& children = highlighter->transform()->children();
    if (isCurrent && !children.empty())
      beat_ = DOPunchScale(children.front(), {0.1f, 0.1f, 0.1f}, 0.5f, 1, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .SetTarget(children.front()->gameObject());
  }
  if (lockIcon) lockIcon->SetActive(!isUnlocked);
}

// Our buttons are drawn in their own colour whether or not they can be pressed, which is the
// opaque white disabled look a done level asks for: only the button is to be taken.
void LevelButtonController::GetButton() { currentbutton = GetComponent<Button>(); }

}  // namespace gv
