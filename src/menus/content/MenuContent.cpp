#include "menus/content/MenuContent.hpp"

#include <memory>

#include "menus/content/ShopLoader.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Loaded {
  ShopDef shop;
};

std::unique_ptr<Loaded>& State() {
  static std::unique_ptr<Loaded> state;
  return state;
}

}  // namespace

bool MenuContent::Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  auto loaded = std::make_unique<Loaded>();
  ShopLoader::LoadInto(contentDir, loaded->shop, errors);
  if (errors.size() != before) return false;
  State() = std::move(loaded);
  return true;
}

bool MenuContent::loaded() { return State() != nullptr; }

const ShopDef& MenuContent::shop() {
  static const ShopDef none;
  return State() ? State()->shop : none;
}

void MenuContent::SetShopForTesting(ShopDef shop) {
  if (!State()) State() = std::make_unique<Loaded>();
  State()->shop = std::move(shop);
}

std::string MenuContent::Summary() {
  return Cat("the menu panels (", State() ? State()->shop.offers.size() : size_t{0}, " shop offers)");
}

}  // namespace gv
