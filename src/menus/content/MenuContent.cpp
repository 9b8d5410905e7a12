#include "menus/content/MenuContent.hpp"

#include <memory>

namespace gv {
namespace {

struct Loaded {};

std::unique_ptr<Loaded>& State() {
  static std::unique_ptr<Loaded> state;
  return state;
}

}  // namespace

bool MenuContent::Load(const std::filesystem::path& /*contentDir*/, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  auto loaded = std::make_unique<Loaded>();
  if (errors.size() != before) return false;
  State() = std::move(loaded);
  return true;
}

bool MenuContent::loaded() { return State() != nullptr; }

std::string MenuContent::Summary() { return "the menu panels"; }

}  // namespace gv
