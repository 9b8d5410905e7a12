/*
 * Holds one icon set for the whole process, which Install replaces as a whole and the lookups
 * read.
 */
#include "platform/ui/Icons.hpp"

#include <set>

namespace gv {
namespace {

struct State {
  IconSetDef set;
  int generation = 0;
};

State& Get() {
  // Built on the first call, so it exists whichever function is used first.
  static State state;
  return state;
}

}  // namespace

void Icons::Install(IconSetDef set) {
  Get().set = std::move(set);
  // Goes up even when an equal set is installed; 0 means none has been yet.
  ++Get().generation;
}

const IconSetDef& Icons::installed() { return Get().set; }

unsigned Icons::CodepointOf(const std::string& icon) {
  const auto& icons = Get().set.icons;
  const auto it = icons.find(icon);
  return it == icons.end() ? 0 : it->second;
}

std::string Icons::IconOfSprite(const std::string& sprite) {
  const auto& sprites = Get().set.sprites;
  const auto it = sprites.find(sprite);
  return it == sprites.end() ? std::string() : it->second;
}

std::vector<unsigned> Icons::Codepoints() {
  // Two names may share a code point; the set merges them and sorts.
  std::set<unsigned> all;
  for (const auto& [name, codepoint] : Get().set.icons) all.insert(codepoint);
  return {all.begin(), all.end()};
}

int Icons::generation() { return Get().generation; }

}  // namespace gv
