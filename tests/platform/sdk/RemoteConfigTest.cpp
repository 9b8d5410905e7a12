/*
 * Writes a config file into a temporary data directory and checks what comes back, either directly
 * from Read or through the delayed callback of Fetch. Good values must arrive unchanged, while an
 * unusable or absent source gives an unsuccessful result. The fixture captures the log, so tests
 * can also check the line that explains a failure.
 */
#include "platform/sdk/RemoteConfig.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/prefs/PrefsTestSupport.hpp"
#include "platform/sdk/SdkSettings.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { SdkSettings::SetDataDirectory(dir.path()); }
  void TearDown() override { SdkSettings::SetDataDirectory({}); }
  std::filesystem::path file() const { return dir / RemoteConfig::kFileName; }

  TempDir dir;
  LogCapture log;
};

TEST_F(RemoteConfigTest, AFetchAnswersWithTheFilesValuesAFixedNumberOfFramesLater) {
  TestWorld world;
  // 4294967301 is 2^32 + 5, so a value cut to 32 bits would become 5 and fail the comparison
  // below.
  WriteBytes(file(), R"({"ShowBanner": false, "IntAdStartLvl": 4294967301})");
  // Empty until the callback runs, which keeps "no answer yet" apart from an unsuccessful answer.
  std::optional<RemoteConfig::FetchResult> answer;
  RemoteConfig::Fetch([&](const RemoteConfig::FetchResult& r) { answer = r; });
  WriteBytes(file(), "{}");  // the values were taken at the request
  world.Step(RemoteConfig::kFetchFrames - 1);
  EXPECT_FALSE(answer);
  world.Step();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->success);
  EXPECT_EQ(answer->file, file());
  EXPECT_EQ(answer->values, nlohmann::json::parse(R"({"ShowBanner": false, "IntAdStartLvl": 4294967301})"));
}

TEST_F(RemoteConfigTest, ABadFileGivesNoValuesAndALineNamingItAndWhatIsWrong) {
  struct Case {
    std::string text;
    std::string reason;
  };
  const Case cases[] = {
      {"{\"ShowBanner\": fals}", "not valid JSON (" },
      {"", "not valid JSON ("},
      {"[]", "the top level is array, expected an object"},
      {"\"IntAdStartLvl\"", "the top level is string, expected an object"},
  };
  for (const auto& c : cases) {
    // The capture lives as long as the fixture, so lines of the previous case must go before this
    // one is counted.
    log.lines.clear();
    WriteBytes(file(), c.text);
    const auto result = RemoteConfig::Read(file());
    EXPECT_FALSE(result.success) << c.text;
    EXPECT_TRUE(result.values.empty()) << c.text;
    // Asserted rather than expected, because lines[0] is read next.
    ASSERT_EQ(log.lines.size(), 1u) << c.text;
    EXPECT_NE(log.lines[0].find(file().string() + ": " + c.reason), std::string::npos) << log.lines[0];
  }

  std::filesystem::remove(file());
  // The path now exists but is a directory, which has a message of its own. The file had to be
  // removed first to free the name.
  std::filesystem::create_directory(file());
  log.lines.clear();
  EXPECT_FALSE(RemoteConfig::Read(file()).success);
  EXPECT_NE(log.All().find("is not a file"), std::string::npos) << log.All();
}

TEST_F(RemoteConfigTest, NoFileOrNoDataDirectoryMeansNoServerValues) {
  EXPECT_FALSE(RemoteConfig::Read(file()).success);
  TestWorld world;
  SdkSettings::SetDataDirectory({});
  // Success starts as true so that only the callback can make it false. With no data directory the
  // request must still be answered, within the usual number of frames.
  bool answered = false, success = true;
  RemoteConfig::Fetch([&](const RemoteConfig::FetchResult& r) { answered = true, success = r.success; });
  world.Step(RemoteConfig::kFetchFrames);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(success);
}

}  // namespace
}  // namespace gv::test
