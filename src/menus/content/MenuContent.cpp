#include "menus/content/MenuContent.hpp"

#include <memory>
#include <optional>

#include "menus/content/DailyRewardsLoader.hpp"
#include "menus/content/ShopLoader.hpp"
#include "menus/content/SpinWheelLoader.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Loaded {
  SpinWheelDef spinWheel;
  DailyRewardsDef dailyRewards;
  ShopDef shop;
};

std::unique_ptr<Loaded>& State() {
  static std::unique_ptr<Loaded> state;
  return state;
}

std::optional<SpinWheelDef>& TestSpinWheel() {
  static std::optional<SpinWheelDef> wheel;
  return wheel;
}

// One catalogue: its value on success, else its errors appended (one line each).
template <class Loader, class T>
void LoadOne(const std::filesystem::path& contentDir, T& out, std::vector<std::string>& errors) {
  auto result = Loader::Load(contentDir / Loader::kRelativePath);
  if (result) {
    out = std::move(*result.value);
    return;
  }
  for (const ContentError& e : result.errors) errors.push_back(e.ToString());
}

}  // namespace

bool MenuContent::Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  auto loaded = std::make_unique<Loaded>();
  LoadOne<SpinWheelLoader>(contentDir, loaded->spinWheel, errors);
  LoadOne<DailyRewardsLoader>(contentDir, loaded->dailyRewards, errors);
  ShopLoader::LoadInto(contentDir, loaded->shop, errors);
  if (errors.size() != before) return false;
  State() = std::move(loaded);
  return true;
}

bool MenuContent::loaded() { return State() != nullptr; }

std::string MenuContent::Summary() {
  const size_t days = State() ? State()->dailyRewards.dailyRewards.size() : 0;
  const size_t offers = State() ? State()->shop.offers.size() : 0;
  return Cat("the menu panels (", offers, " shop offers, a wheel of ", spinWheel().rewards.size(), " rewards, ", days,
             " calendar days)");
}

const SpinWheelDef& MenuContent::spinWheel() {
  static const SpinWheelDef empty;
  if (TestSpinWheel()) return *TestSpinWheel();
  return State() ? State()->spinWheel : empty;
}

void MenuContent::SetSpinWheelForTesting(const SpinWheelDef* wheel) {
  if (wheel) TestSpinWheel() = *wheel;
  else TestSpinWheel().reset();
}

const DailyRewardsDef& MenuContent::dailyRewards() {
  static const DailyRewardsDef none;
  return State() ? State()->dailyRewards : none;
}

void MenuContent::SetDailyRewardsForTesting(DailyRewardsDef def) {
  if (!State()) State() = std::make_unique<Loaded>();
  State()->dailyRewards = std::move(def);
}

const ShopDef& MenuContent::shop() {
  static const ShopDef none;
  return State() ? State()->shop : none;
}

void MenuContent::SetShopForTesting(ShopDef shop) {
  if (!State()) State() = std::make_unique<Loaded>();
  State()->shop = std::move(shop);
}

}  // namespace gv
