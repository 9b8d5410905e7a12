#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Image;
class Text;

// The view of one reward item: its icon and one line of text under it, the amount ("{0}") or the
// item's name. The loot box's slots, the weapon reward pop-up and the achievements' reward rows
// and pop-up all show items through it.
class AchievementRewardItem : public Behaviour {
 public:
  Handle<Image> iconImage;
  Handle<Text> Amount;

  void UpdateIconAndAmount(const std::string& _icon, int _amount);
  void UpdateIconAndName(const std::string& _icon, const std::string& name);
};

}  // namespace gv
