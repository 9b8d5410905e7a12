/*
 * Checks remote values that come from a local file in the data directory instead of from a server.
 * A test writes the file, starts the services and steps to the last frame before the answer; one
 * more step applies the values. The outcome is then read from GlobalConstant, the trace and the
 * log. Bad files, unknown keys and wrong types must leave the constants alone and say so in the
 * log.
 */
#include <gtest/gtest.h>

#include "services/ServicesFixture.hpp"

namespace gv::test {
namespace {

class RemoteValuesTest : public ServicesTest {
 protected:
  void Serve(const std::string& text) { WriteBytes(dataDir / RemoteConfig::kFileName, text); }
  // The fetch is asked when the services start (frame 1) and answers RemoteConfig::kFetchFrames later.
  void StartAndWaitForTheAnswer() {
    // Stops one frame short of the answer, so a caller can still check the old values; it must
    // step once more before it looks for new ones.
    CreateServiceObjects();
    world.Step(RemoteConfig::kFetchFrames);
  }
};

TEST_F(RemoteValuesTest, ServerValuesArriveSomeFramesLaterAndWriteTheConstantsTheGameKnows) {
  // Three keys are good and one is unknown. The other three have the wrong type: a string for a
  // whole number, a fraction for a whole number and a number for a bool.
  Serve(R"({"IntAdStartLvl": 4294967301, "ShowBanner": false, "AirstrikeShowLevel": 6,
            "Unheard": 1, "RateUsPanelLevel": "7", "IntAdDelay": 2.5, "ShowAppOpen": 0})");
  StartAndWaitForTheAnswer();
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 3) << "applied before the answer";
  EXPECT_TRUE(GlobalConstant::ShowBanner);

  world.Step();
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 5) << "2^32 + 5 keeps its low 32 bits";
  EXPECT_FALSE(GlobalConstant::ShowBanner);
  EXPECT_EQ(GlobalConstant::AirstrikeShowLevel, 6);
  const auto remote = world.TraceOfKind("remote");
  // AirstrikeShowLevel, IntAdStartLvl, ShowBanner: index 1 is IntAdStartLvl although the file
  // lists it first.
  ASSERT_EQ(remote.size(), 3u);  // in the order of the keys' names
  EXPECT_EQ(remote[1]["key"], "IntAdStartLvl");
  EXPECT_EQ(remote[1]["value"], 5);
  EXPECT_EQ(remote[1]["source"], "file");
  // Unknown keys and values of the wrong type leave everything as it was, each with a line.
  EXPECT_EQ(GlobalConstant::RateUsPanelLevel, 3);
  EXPECT_EQ(GlobalConstant::IntAdDelay, 1);
  EXPECT_TRUE(GlobalConstant::ShowAppOpen);
  const std::string lines = log.All();
  EXPECT_NE(lines.find("1 unknown remote key ignored: \"Unheard\""), std::string::npos) << lines;
  EXPECT_NE(lines.find("'RateUsPanelLevel' is string"), std::string::npos) << lines;
  EXPECT_NE(lines.find("'IntAdDelay' is number"), std::string::npos) << lines;
  EXPECT_NE(lines.find("'ShowAppOpen' has the wrong type"), std::string::npos) << lines;
}

// A file's text and the start of the reason that must follow its path and a colon in the log.
struct BadFile {
  const char* text;
  const char* reason;
};

TEST_F(RemoteValuesTest, ABadFileIsLoggedWithItsPathAndReasonAndTheDefaultsStay) {
  // Where a case names IntAdStartLvl, its value differs from the initial 3, so a value applied in
  // spite of the error would show. 1e400 is valid JSON but beyond the largest double, about
  // 1.8e308.
  const BadFile cases[] = {
      {"{\"IntAdStartLvl\": 0", "not valid JSON"},
      {"", "not valid JSON"},
      {"[{\"IntAdStartLvl\": 0}]", "the top level is array, expected an object"},
      {"0", "the top level is number"},
      {"{\"IntAdStartLvl\": 1e400}", "holds a value out of range"},
      {"{\"IntAdStartLvl\": -1e400, \"ShowBanner\": false}", "holds a value out of range"},
  };
  for (const auto& c : cases) {
    // Several cases share a reason, so a line left from an earlier case could satisfy a later one.
    log.lines.clear();
    Serve(c.text);
    StartAndWaitForTheAnswer();
    // The first of these frames brings the answer, the second is slack.
    world.Step(2);
    EXPECT_EQ(GlobalConstant::IntAdStartLvl, 3) << c.text;
    const std::string lines = log.All();
    EXPECT_NE(lines.find((dataDir / RemoteConfig::kFileName).string() + ": " + c.reason), std::string::npos)
        << c.text << "\n" << lines;
    // The next case starts its own services, as a new run would.
    for (auto* go : world.world().objects()) GameObject::Destroy(go);
    world.Step();
  }
}

TEST_F(RemoteValuesTest, ManyUnknownKeysMakeOneSummaryLineAndTheKnownOnesStillApply) {
  nlohmann::json values = nlohmann::json::object();
  // These 20000 keys and the one with a tab make 20001 unknown keys. The summary names the first
  // five in name order, which leaves 19996; the text order puts Unheard10 and Unheard100 ahead of
  // Unheard2.
  for (int i = 0; i < 20000; ++i) values["Unheard" + std::to_string(i)] = i;
  // The tab must appear escaped in the log, so that a key cannot break up the line.
  values["Tab\tKey"] = 1;
  values["IntAdStartLvl"] = 7;
  Serve(values.dump());
  StartAndWaitForTheAnswer();
  world.Step();
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 7);
  size_t unknownLines = 0;
  // Each match adds 1, so a line per unknown key would give 20001 here instead of 1.
  for (const auto& line : log.lines) unknownLines += line.find("unknown remote key") != std::string::npos;
  EXPECT_EQ(unknownLines, 1u) << log.All().substr(0, 2000);
  const std::string lines = log.All();
  EXPECT_NE(lines.find(": 20001 unknown remote keys ignored: \"Tab\\tKey\", \"Unheard0\", \"Unheard1\", "
                       "\"Unheard10\", \"Unheard100\" and 19996 more"),
            std::string::npos)
      << lines.substr(0, 2000);
}

TEST_F(RemoteValuesTest, NoFileMeansNoServerValues) {
  StartAndWaitForTheAnswer();
  world.Step(5);
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 3);
  // The line names the full path that was looked for, so a misplaced file can be found from the
  // log.
  EXPECT_NE(log.All().find("no " + (dataDir / RemoteConfig::kFileName).string()), std::string::npos)
      << log.All();
}

}  // namespace
}  // namespace gv::test
