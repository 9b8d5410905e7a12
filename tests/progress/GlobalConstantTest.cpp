/*
 * Checks the table that ties remote configuration keys to process-wide fields: its order, its
 * defaults, and how ApplyRemoteValue converts or refuses an incoming value. The fixture saves the
 * fields in table order before a test and restores them in the same order afterwards, so a test
 * can overwrite them freely.
 */
#include "progress/GlobalConstant.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace gv {
namespace {

// Remote values change process-wide fields: each test puts them back.
class GlobalConstantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& setting : GlobalConstant::RemoteSettings()) saved.push_back(Read(setting));
  }
  void TearDown() override {
    size_t i = 0;
    for (const auto& setting : GlobalConstant::RemoteSettings()) {
      // The saved 64-bit number is cast back to the type of the field behind the pointer. Index i
      // pairs it with its setting, which relies on the table keeping one order between SetUp and
      // TearDown.
      std::visit([&](auto* field) { *field = static_cast<std::remove_pointer_t<decltype(field)>>(saved[i]); },
                 setting.field);
      ++i;
    }
  }
  static int64_t Read(const GlobalConstant::RemoteSetting& setting) {
    return std::visit([](auto* field) { return static_cast<int64_t>(*field); }, setting.field);
  }

  std::vector<int64_t> saved;
};

TEST_F(GlobalConstantTest, RemoteDefaultsAreRegisteredInTableOrderAndMatchTheInitialValues) {
  using Value = GlobalConstant::RemoteValue;
  const std::vector<std::pair<std::string, Value>> expected{
      {"ShowAppOpen", true},
      {"ShowBanner", true},
      {"IntAdStartLvl", int64_t{3}},
      {"IntAdDelay", int64_t{1}},
      {"IntAdSecondStartLvl", int64_t{9}},
      {"RateUsPanelLevel", int64_t{3}},
      {"AirstrikeShowLevel", int64_t{4}},
  };
  std::vector<std::pair<std::string, Value>> actual;
  for (const auto& setting : GlobalConstant::RemoteSettings()) {
    actual.emplace_back(std::string(setting.key), setting.defaultValue);
    const int64_t initial = Read(setting);
    // The registered default and the field's initial value are held separately and could drift
    // apart; this ties them together.
    std::visit([&](auto d) { EXPECT_EQ(static_cast<int64_t>(d), initial) << setting.key; },
               setting.defaultValue);
  }
  EXPECT_EQ(actual, expected);
}

TEST_F(GlobalConstantTest, RemoteIntegersAreTruncatedTo32BitsNotClamped) {
  // Only the low 32 bits survive: 2^32 + 5 gives 5, 0xFFFFFFFF gives -1, and the smallest 64-bit
  // value, whose low half is zero, gives 0.
  const std::pair<int64_t, int32_t> cases[] = {
      {0, 0},
      {int64_t{1} << 32 | 5, 5},
      {0xFFFF'FFFF, -1},
      {int64_t{std::numeric_limits<int32_t>::max()} + 1, std::numeric_limits<int32_t>::min()},
      {std::numeric_limits<int64_t>::min(), 0},
      {-7, -7},
  };
  for (const auto& [remote, field] : cases) {
    EXPECT_TRUE(GlobalConstant::ApplyRemoteValue("IntAdStartLvl", remote));
    EXPECT_EQ(GlobalConstant::IntAdStartLvl, field) << remote;
  }
  EXPECT_TRUE(GlobalConstant::ApplyRemoteValue("AirstrikeShowLevel", int64_t{12}));
  EXPECT_EQ(GlobalConstant::AirstrikeShowLevel, 12);
}

TEST_F(GlobalConstantTest, BoolsApplyAsBoolsAndMismatchesChangeNothing) {
  EXPECT_TRUE(GlobalConstant::ApplyRemoteValue("ShowBanner", false));
  EXPECT_FALSE(GlobalConstant::ShowBanner);
  // The value's type must match the field's: an integer 0 is refused for a bool field rather than
  // read as false.
  EXPECT_FALSE(GlobalConstant::ApplyRemoteValue("ShowAppOpen", int64_t{0}));
  EXPECT_TRUE(GlobalConstant::ShowAppOpen);
  EXPECT_FALSE(GlobalConstant::ApplyRemoteValue("RateUsPanelLevel", true));
  EXPECT_EQ(GlobalConstant::RateUsPanelLevel, 3);
  EXPECT_FALSE(GlobalConstant::ApplyRemoteValue("RewardedIntAdFrequencyTime", int64_t{1}));  // no remote key
  EXPECT_EQ(GlobalConstant::RewardedIntAdFrequencyTime, 120);
}

}  // namespace
}  // namespace gv
