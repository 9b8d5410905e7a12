#pragma once

#include <string>

#include "platform/math/Vector2.hpp"

namespace gv {

// The sprites the UI knows by name, with their native sizes in pixels (one reference unit per
// pixel). Images refer to sprites by name; the renderer loads them. The registry belongs to the
// process, like the content it is filled from.
class Sprites {
 public:
  // The native size assumed for a sprite nobody registered.
  static constexpr Vector2 kDefaultSize{100, 100};  // pixels

  // A size that is not positive is refused (logged). Registering a name again replaces its size.
  static void Register(const std::string& name, float widthPixels, float heightPixels);
  static bool IsRegistered(const std::string& name);
  // The registered size, or kDefaultSize for an unknown name (logged once per name).
  static Vector2 NativeSize(const std::string& name);
};

}  // namespace gv
