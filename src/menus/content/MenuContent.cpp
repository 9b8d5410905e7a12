#include "menus/content/MenuContent.hpp"

#include <memory>

#include "menus/content/DailyRewardsLoader.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Loaded {
  DailyRewardsDef dailyRewards;
};

template <class T>
bool Take(ContentResult<T> result, T& out, std::vector<std::string>& errors) {
  for (const auto& e : result.errors) errors.push_back(e.ToString());
  if (!result) return false;
  out = std::move(*result.value);
  return true;
}

std::unique_ptr<Loaded>& State() {
  static std::unique_ptr<Loaded> state;
  return state;
}

}  // namespace

bool MenuContent::Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  auto loaded = std::make_unique<Loaded>();
  Take(DailyRewardsLoader::Load(contentDir / DailyRewardsLoader::kRelativePath), loaded->dailyRewards, errors);
  if (errors.size() != before) return false;
  State() = std::move(loaded);
  return true;
}

bool MenuContent::loaded() { return State() != nullptr; }

std::string MenuContent::Summary() {
  const size_t days = State() ? State()->dailyRewards.dailyRewards.size() : 0;
  return Cat("the menu panels (", days, " calendar days)");
}

const DailyRewardsDef& MenuContent::dailyRewards() {
  static const DailyRewardsDef none;
  return State() ? State()->dailyRewards : none;
}

void MenuContent::SetDailyRewardsForTesting(DailyRewardsDef def) {
  if (!State()) State() = std::make_unique<Loaded>();
  State()->dailyRewards = std::move(def);
}

}  // namespace gv
