#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Button;
class Image;
class Text;
class Transform;
class TweenAnimation;

// One row of the achievements list, built from the row template: the goal's picture and title,
// its bar and count, its rewards and its claim button, and the row's pop-in.
class AchievementUI : public Behaviour {
 public:
  Handle<Image> iconImage;
  Handle<Text> titleText;
  Handle<Image> progressFillImage;
  Handle<Text> progressText;
  Handle<Transform> rewardContainer;
  Handle<Button> claimButton;
  Handle<TweenAnimation> mainTaskAnimation;
};

}  // namespace gv
