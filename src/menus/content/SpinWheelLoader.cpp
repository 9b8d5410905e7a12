/*
 * Reads the spin wheel's JSON into a SpinWheelDef, from a file or from text already in memory.
 * Both ways share Read for structure and ranges and Check for the reward names.
 */
#include "menus/content/SpinWheelLoader.hpp"

#include "platform/content/ContentFile.hpp"

namespace gv {
namespace {

constexpr IntRange kAmount{1, 1'000'000};
constexpr size_t kNameBytes = 32;

void ReadReward(ObjectReader& r, SpinWheelDef::Reward& reward) {
  r.Text("rewardName", reward.rewardName, kNameBytes, Need::Required);
  r.Text("icon", reward.icon, 128);
  r.Int("amount", reward.amount, kAmount, Need::Required);
  r.Colour("color", reward.color);
}

void Read(ObjectReader& root, SpinWheelDef& def) {
  // Equal minimum and maximum demand exactly one reward per sector.
  constexpr CountRange kEight{SpinWheelDef::kSectors, SpinWheelDef::kSectors};
  root.Objects("rewards", def.rewards, kEight, ReadReward, Need::Required);
  root.Int("fullSpins", def.fullSpins, IntRange{0, 20});
  root.Float("autoDisableDelay", def.autoDisableDelay, FloatRange{0, 60});
  root.Int("maxSpinsPerCycle", def.maxSpinsPerCycle, IntRange{1, 100});
  // From 36 seconds (0.01 hours) to one week (168 hours).
  root.Float("cooldownHours", def.cooldownHours, FloatRange{0.01, 24 * 7});
}

// Required and the byte limit do not state a minimum length, so the empty name is refused here,
// with the index of its reward.
void Check(const SpinWheelDef& def, ContentContext& context) {
  for (size_t i = 0; i < def.rewards.size(); ++i)
    if (def.rewards[i].rewardName.empty())
      context.Report(PointerToIndex("/rewards", i) + "/rewardName", "expected a reward name, got an empty text");
}

}  // namespace

ContentResult<SpinWheelDef> SpinWheelLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<SpinWheelDef>(file, kVersion, Read, Check);
}

ContentResult<SpinWheelDef> SpinWheelLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<SpinWheelDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
