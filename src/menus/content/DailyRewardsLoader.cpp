/*
 * Reads the reward calendar and refuses one that has nothing to claim. Load and Parse share Read
 * and Check, so a file and a text are held to the same rules. Read fills the days in file order,
 * and Check then looks for empty lists, which the count ranges let through on purpose.
 */
#include "menus/content/DailyRewardsLoader.hpp"

#include <array>
#include <span>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "rewards/content/RewardTypeNames.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxSpriteBytes = 128;
constexpr CountRange kDays{0, 366};    // an empty calendar is refused with its own message
constexpr CountRange kRewards{0, 16};  // likewise a day without rewards
// Zero is accepted here, unlike in the achievements, where a reward's amount starts at 1.
constexpr IntRange kAmount{0, 1'000'000'000};

void ReadReward(ObjectReader& r, RewardItem& item) {
  r.Text("Name", item.Name, kMaxNameBytes);
  r.Enum("rewardType", item.rewardType, RewardTypeNames(), Need::Required);
  r.Text("icon", item.icon, kMaxSpriteBytes);
  r.Int("amount", item.amount, kAmount, Need::Required);
}

void Read(ObjectReader& root, DailyRewardsDef& def) {
  root.Objects("dailyRewards", def.dailyRewards, kDays,
               [](ObjectReader& r, DailyReward& day) {
                 // Starts each day from the defaults, so a day without a Name keeps "Day " and no
                 // rewards are left from an earlier value.
                 day = DailyReward{};
                 r.Text("Name", day.Name, kMaxNameBytes);
                 r.Objects("rewards", day.rewards, kRewards, ReadReward, Need::Required);
               },
               Need::Required);
}

void Check(const DailyRewardsDef& def, ContentContext& context) {
  if (def.dailyRewards.empty())
    context.Report("/dailyRewards", "expected at least one day: a calendar without days can never be claimed");
  for (size_t i = 0; i < def.dailyRewards.size(); ++i)
    if (def.dailyRewards[i].rewards.empty())
      context.Report(PointerToKey(PointerToIndex("/dailyRewards", i), "rewards"),
                     "expected at least one reward: a claim of this day would pay nothing");
}

}  // namespace

ContentResult<DailyRewardsDef> DailyRewardsLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<DailyRewardsDef>(file, kVersion, Read, Check);
}

ContentResult<DailyRewardsDef> DailyRewardsLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<DailyRewardsDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
