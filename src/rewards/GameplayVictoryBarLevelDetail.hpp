#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Image;
class Text;
class Transform;
struct UiNode;

// One level's icon on the result screen's progress bar: an icon image and, on the mission's last
// level, the mission's name. Either may be absent; what is absent is skipped.
class GameplayVictoryBarLevelDetail : public Behaviour {
 public:
  Handle<Text> Name;
  Handle<Image> Icon;

  // Builds an icon view from its template under `parent`, active: the template's first child text
  // becomes the view's Name and its first child image the view's Icon.
  static GameplayVictoryBarLevelDetail* Build(const UiNode& templ, Transform* parent);

  void UpdateNameAndIcon(const std::string& name, const std::string& sprite);
  void UpdateIcon(const std::string& sprite);
};

}  // namespace gv
