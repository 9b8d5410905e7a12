/*
 * Shows one reward by setting its sprite and text; an amount becomes decimal digits, and an unset
 * handle is skipped.
 */
#include "menus/AchievementRewardItem.hpp"

#include "platform/ui/UI.hpp"

namespace gv {

void AchievementRewardItem::UpdateIconAndAmount(const std::string& icon, int amount) {
  UpdateIconAndName(icon, std::to_string(amount));
}

void AchievementRewardItem::UpdateIconAndName(const std::string& icon, const std::string& name) {
  if (iconImage) iconImage->sprite = icon;
  if (Amount) Amount->text = name;
}

}  // namespace gv
