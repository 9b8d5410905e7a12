#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Image;
class Text;

// One reward's picture and amount: in an achievement's row and in the reward pop-up.
class AchievementRewardItem : public Behaviour {
 public:
  Handle<Image> iconImage;
  Handle<Text> Amount;

  void UpdateIconAndAmount(const std::string& icon, int amount);
  void UpdateIconAndName(const std::string& icon, const std::string& name);
};

}  // namespace gv
