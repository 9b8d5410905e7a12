#pragma once

#include "menus/content/MissionsDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class Button;
class GameObject;
class Image;
class Text;

// One level entry of a mission card: its picture and name, a check once it is done, a highlight
// that keeps beating on the level to play next, and a lock on levels not reached yet.
class LevelButtonController : public Behaviour {
 public:
  Handle<Image> iconImage;
  Handle<Text> levelNameText;
  Handle<GameObject> checkmark, highlighter, lockIcon;  // lockIcon may be absent
  Handle<Button> currentbutton;

  void Setup(const LevelData& data, bool isCurrent, bool isUnlocked);
  // Takes the button on its own object as `currentbutton`.
  void GetButton();

  bool beating() const { return beat_.IsActive(); }

 private:
  Tween beat_;
};

}  // namespace gv
