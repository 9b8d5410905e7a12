/*
 * Keeps one table from sprite name to native size, shared by all callers, and answers unknown
 * names with a default.
 */
#include "platform/ui/Sprites.hpp"

#include <unordered_map>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Built on the first call, so sprites can be registered even while other static objects are being
// set up.
std::unordered_map<std::string, Vector2>& registry() {
  static std::unordered_map<std::string, Vector2> sizes;
  return sizes;
}

}  // namespace

void Sprites::Register(const std::string& name, float widthPixels, float heightPixels) {
  // Written as a negated test so that NaN, which fails each comparison, is refused too.
  if (!(widthPixels > 0 && heightPixels > 0)) {
    Log::Warning(Cat("Sprites::Register(\"", name, "\", ", widthPixels, ", ", heightPixels,
                     "): a sprite needs a positive size; not registered"));
    return;
  }
  registry()[name] = {widthPixels, heightPixels};
}

bool Sprites::IsRegistered(const std::string& name) { return registry().contains(name); }

Vector2 Sprites::NativeSize(const std::string& name) {
  auto it = registry().find(name);
  if (it != registry().end()) return it->second;
  Log::Once(Cat("sprite-unknown:", name),
            Cat("sprite \"", name, "\" is not registered: its native size is taken as ", kDefaultSize.x,
                " x ", kDefaultSize.y));
  return kDefaultSize;
}

}  // namespace gv
