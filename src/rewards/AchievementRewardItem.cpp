/*
 * Both updates write the icon's sprite name and overwrite the same text line, skipping whichever
 * of the two views is not wired.
 */
#include "rewards/AchievementRewardItem.hpp"

#include "platform/ui/UI.hpp"

namespace gv {

void AchievementRewardItem::UpdateIconAndAmount(const std::string& _icon, int _amount) {
  if (iconImage) iconImage->sprite = _icon;
  if (Amount) Amount->text = std::to_string(_amount);
}

void AchievementRewardItem::UpdateIconAndName(const std::string& _icon, const std::string& name) {
  if (iconImage) iconImage->sprite = _icon;
  if (Amount) Amount->text = name;
}

}  // namespace gv
