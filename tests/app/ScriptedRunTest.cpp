#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/Process.hpp"

namespace gv::test {
namespace {

// The stream is a temporary, so the text is flushed and the file closed at the end of the
// statement, before a child process opens it.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A line that is not valid JSON makes the parser throw, which fails the calling test instead of
// skipping the record.
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> records;
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
  return records;
}

// From the splash through the menu into level index 3, pause, restart, pause, home: all by
// presses through the event system, read back from the trace.
// The features' first-seen moments are stored up front (far ahead, so the locks stay and the
// calendar does not open by itself): a fresh save would store the wall clock's moment of the
// menu's start, which differs from run to run.
constexpr const char* kRoundTrip = R"({
  "prefs": {"PPAcceptedString": 1, "currentLevelString": 3, "GlobalLevelString": 7,
            "LuckySpinStartTimeString": "2839809888000000000", "AchievementsStartTimeString": "2839809888000000000",
            "DailyRewardStartTimeString": "2839809888000000000"},
  "steps": [
    {"waitFor": "OpenMainMenuButton", "timeout": 10}, {"press": "OpenMainMenuButton"},
    {"waitFor": "PauseButton", "timeout": 10}, {"press": "PauseButton"},
    {"waitFor": "PausePanel", "timeout": 2}, {"wait": 1}, {"press": "PausePanel/RestartButton"},
    {"waitFor": "PauseButton", "timeout": 10}, {"press": "PauseButton"}, {"press": "HomeButton"},
    {"waitFor": "OpenMainMenuButton", "timeout": 10}
  ]})";

// Checks the order of three kinds of trace record over a round trip: scene loads, time scale
// changes and interstitial ads.
TEST(ScriptedRun, SplashToALevelAndBackHome) {
  TempDir dir;
  WriteText(dir.path() / "script.json", kRoundTrip);
  const ProcessResult r = RunGunvale("--headless --seconds 60 --data-dir " + dir.path().string() + " --script " +
                                     (dir.path() / "script.json").string() + " --trace " +
                                     (dir.path() / "trace.jsonl").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> scenes, interstitials;
  std::vector<double> scales;
  // Each kind goes into a list of its own, so the order within a kind is checked but not the order
  // between kinds.
  for (const auto& rec : ReadTrace(dir.path() / "trace.jsonl")) {
    if (rec["kind"] == "scene") scenes.push_back(rec["name"].get<std::string>() + ":" + rec["mode"].get<std::string>());
    if (rec["kind"] == "timescale") scales.push_back(rec["value"]);
    if (rec["kind"] == "service" && rec["op"] == "AdsManager.ShowInterstitial") interstitials.push_back(rec["args"][0]);
  }
  // Each level load shows up as two scenes, the environment and then the controller added to it.
  // The restart repeats both, which is why the pair appears twice.
  EXPECT_EQ(scenes, (std::vector<std::string>{"Splash:single", "MainMenu:single", "DesertEnvironment:single",
                                              "Gunvale Controller:additive", "DesertEnvironment:single",
                                              "Gunvale Controller:additive", "MainMenu:single"}));
  // The ad names end in 7, the GlobalLevelString set by the script, and not in the level index 3.
  // The middle one comes from the restart, between the two pauses.
  EXPECT_EQ(interstitials, (std::vector<std::string>{"pausescreen_7", "lvlFailRestart_7", "pausescreen_7"}));
  // Each pause sets the scale to 0, and both ways out of it, restart and home, must bring it back
  // to 1.
  EXPECT_EQ(scales, (std::vector<double>{0, 1, 0, 1})) << "paused twice, the loading screen resumed each time";
}

TEST(ScriptedRun, TheSameSeedAndScriptGiveTheSameTrace) {
  std::string traces[2];
  for (int run = 0; run < 2; ++run) {
    // Each run gets its own directory, so prefs saved by the first cannot change the second. Only
    // the seed and the script are shared.
    TempDir dir;
    WriteText(dir.path() / "script.json", kRoundTrip);
    const auto trace = dir.path() / "trace.jsonl";
    const ProcessResult r = RunGunvale("--headless --seed 42 --seconds 60 --data-dir " + dir.path().string() +
                                       " --script " + (dir.path() / "script.json").string() + " --trace " +
                                       trace.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The trace must be read inside the loop, because the directory lives only as long as this
    // pass.
    traces[run] = ReadFile(trace);
  }
  // Without this check two empty traces would compare equal and the test would pass for nothing.
  EXPECT_FALSE(traces[0].empty());
  EXPECT_EQ(traces[0], traces[1]);
}

TEST(ScriptedRun, AStepOnAnUnusableObjectFailsTheRunWithExitThree) {
  struct Case {
    std::string steps, message;
  };
  // The three failures differ: an object that does not exist, one that exists but is inactive, and
  // one that does not become active in time. The path in the second case names the parent as well
  // as the button.
  const std::vector<Case> cases = {
      {R"([{"press":"NoSuchButton"}])", R"(there is no object "NoSuchButton")"},
      {R"([{"press":"PPScreen/AcceptButton"}])", R"("PPScreen/AcceptButton" is inactive)"},
      {R"([{"waitFor":"PauseButton","timeout":0.5}])", "did not become active within 0.5 s"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // The privacy notice is accepted, so its screen stays hidden.
    WriteText(dir.path() / "script.json", R"({"prefs":{"PPAcceptedString":1},"steps":)" + c.steps + "}");
    const ProcessResult r = RunGunvale("--headless --seconds 20 --data-dir " + dir.path().string() + " --script " +
                                       (dir.path() / "script.json").string());
    EXPECT_EQ(r.exitCode, 3) << c.steps;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.steps << " printed: " << r.err;
  }
}

TEST(ScriptedRun, ABrokenScriptIsRefusedBeforeTheStart) {
  TempDir dir;
  WriteText(dir.path() / "script.json", R"({"steps":[{"press":""}]})");
  const ProcessResult r =
      RunGunvale("--headless --data-dir " + dir.path().string() + " --script " + (dir.path() / "script.json").string());
  // Code 2 sets a script that cannot be accepted apart from a step that fails during play, which
  // gives 3. The message points at the step by its place in the JSON, here /steps/0 for the empty
  // press.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("/steps/0"), std::string::npos) << r.err;
}

// Removes the first UI node named `name` under `node`; true when there was one.
bool EraseNode(nlohmann::json& node, const std::string& name) {
  if (!node.contains("children")) return false;
  auto& children = node["children"];
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i].value("name", "") == name) {
      children.erase(i);
      return true;
    }
    if (EraseNode(children[i], name)) return true;
  }
  return false;
}

// Each bad input ends the run with its own exit code and a line on stderr that names the file
// and the cause: 2 for what the command line or the script got wrong, 1 for an output or content
// the game cannot use, 3 for a step that failed while it ran.
TEST(ScriptedRun, BadScriptsAndOutputsEndWithTheirExitCodeAndOneClearLine) {
  TempDir files;
  const auto& at = files.path();
  std::filesystem::create_directory(at / "a-folder");
  ASSERT_EQ(::mkfifo((at / "a-pipe").c_str(), 0600), 0);
  auto script = [&](const std::string& name, const std::string& steps) {
    WriteText(at / name, R"({"prefs":{"PPAcceptedString":1},"steps":)" + steps + "}");
    return " --script " + (at / name).string();
  };
  const std::filesystem::path content = at / "content";
  std::filesystem::copy(GUNVALE_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
  auto splash = nlohmann::json::parse(ReadFile(content / "ui/splash.json"));
  ASSERT_TRUE(EraseNode(splash["root"], "AcceptButton"));
  WriteText(content / "ui/splash.json", splash.dump(1));

  struct Case {
    std::string arguments;
    int exitCode;
    std::string message;
    bool oneLine = true;  // a content refusal lists its errors before the line
  };
  const bool full = std::filesystem::exists("/dev/full");
  std::vector<Case> cases = {
      {" --script " + (at / "a-folder").string(), 2, "a-folder\" cannot be read: it is not a regular file"},
      {" --script " + (at / "a-pipe").string(), 2, "a-pipe\" cannot be read: it is not a regular file"},
      {script("two.json", R"([{"wait":1,"press":"PauseButton"}])"), 2,
       R"(two.json: /steps/0: a step does one thing; this one has "wait" and "press")"},
      {script("typo.json", R"([{"wait":0.1},{"waitFor":"PauseButton","timout":1}])"), 2,
       R"(typo.json: /steps/1: "timout" is not a field of a "waitFor" step)"},
      {script("drag.json", R"([{"drag":{"from":[1,1],"to":[2,2],"second":1}}])"), 2,
       R"("second" is not a field of "drag")"},
      {" --script ''", 2, "--script needs a value"},
      {" --trace ''", 2, "--trace needs a value"},
      {script("lost.json", R"([{"dump":")" + (at / "no-folder" / "d.json").string() + R"("}])"), 3,
       "/d.json\" cannot be written: No such file or directory"},
      {" --content " + content.string(), 1, "no AcceptButton in PPScreen", false},
      {" --now 2026-12-22", 2, R"(--now takes a local time as "MM/dd/yyyy HH:mm:ss")"},
      {" --utc-offset 900", 2, "--utc-offset takes whole minutes ahead of UTC from -840 to 840"},
      {script("zone.json", R"([{"utcOffset":1.5}])"), 2, R"(zone.json: /steps/0: "utcOffset" takes whole minutes)"},
      {script("clock.json", R"([{"advanceClock":"1h"}])"), 2, R"(clock.json: /steps/0: "advanceClock" takes seconds)"},
      {script("pad.json", R"([{"pad":"Z"}])"), 2, R"(pad.json: /steps/0: "pad" takes a pad button: A, B,)"},
      {script("stick.json", R"([{"padAxis":{"axis":"RightX","value":2}}])"), 2,
       R"(stick.json: /steps/0: "value" is a number from -1 to 1)"},
  };
  if (full) {
    cases.push_back({" --trace /dev/full", 1, R"(the trace file "/dev/full" cannot be written: No space left on device)"});
    cases.push_back({" --dump /dev/full", 1, R"(the dump file "/dev/full" cannot be written: No space left on device)"});
    cases.push_back({script("full.json", R"([{"wait":0.1},{"dump":"/dev/full"}])"), 3,
                     R"(script step {"dump":"/dev/full"}: the dump file "/dev/full" cannot be written: No space left on device)"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    TempDir dir;
    const ProcessResult r = RunGunvale("--headless --seconds 3 --data-dir " + dir.path().string() + c.arguments);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    const size_t last = r.err.rfind("gunvale: ");
    EXPECT_TRUE(last != std::string::npos && r.err.find_first_not_of(" \n", last + 9) != std::string::npos)
        << "no message: " << r.err;
    if (c.oneLine) {
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
  }
}

// A pad plugged in by the script pauses the level with Start, walks the pause panel with the
// focus and resumes with Start again.
TEST(ScriptedRun, APadPausesWalksThePausePanelAndResumes) {
  TempDir dir;
  const auto at = dir.path().string();
  std::string text = R"({"steps":[
    {"waitFor":"PauseButton","timeout":20}, {"pad":"Start"}, {"waitFor":"PausePanel","timeout":2},
    {"pad":"Down"}, {"dump":"@DIR@/paused.json"}, {"pad":"Start"}, {"wait":0.2}, {"dump":"@DIR@/resumed.json"}]})";
  for (size_t p; (p = text.find("@DIR@")) != std::string::npos;) text.replace(p, 5, at);
  WriteText(dir.path() / "script.json", text);
  const ProcessResult r = RunGunvale("--headless --level 3 --seconds 40 --data-dir " + at + " --script " +
                                     (dir.path() / "script.json").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto paused = nlohmann::json::parse(ReadFile(dir.path() / "paused.json"));
  EXPECT_TRUE(paused["paused"]);
  EXPECT_TRUE(paused["pad"]["connected"]);
  ASSERT_TRUE(paused["pad"]["focus"].is_string()) << paused["pad"].dump();
  EXPECT_NE(paused["pad"]["focus"].get<std::string>().find("PausePanel/"), std::string::npos) << paused["pad"].dump();
  const auto resumed = nlohmann::json::parse(ReadFile(dir.path() / "resumed.json"));
  EXPECT_FALSE(resumed["paused"]);
  EXPECT_TRUE(resumed["pad"]["focus"].is_null()) << "in play the pad plays: no focus";
}

// The calendar clock starts where --now and --utc-offset put it, runs with the simulated frames,
// moves on and back by script, and a change of zone keeps the UTC instant.
TEST(ScriptedRun, TheCalendarClockIsSetMovedAndRezonedByTheRun) {
  TempDir dir;
  const auto at = dir.path().string();
  WriteText(dir.path() / "script.json", R"({"steps":[
    {"dump":"@DIR@/start.json"}, {"wait":2}, {"dump":"@DIR@/later.json"},
    {"advanceClock":86400}, {"advanceClock":-3600}, {"utcOffset":-300}, {"dump":"@DIR@/moved.json"}]})");
  std::string text = ReadFile(dir.path() / "script.json");
  for (size_t p; (p = text.find("@DIR@")) != std::string::npos;) text.replace(p, 5, at);
  WriteText(dir.path() / "script.json", text);
  const ProcessResult r = RunGunvale("--headless --seconds 10 --now \"12/31/2026 23:59:59\" --utc-offset 60 --data-dir " +
                                     at + " --script " + (dir.path() / "script.json").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  struct Expected {
    const char* file;
    nlohmann::json clock;
  };
  const Expected expected[] = {
      {"start.json", {{"local", "12/31/2026 23:59:59"}, {"utc", "12/31/2026 22:59:59"}, {"utcOffsetMinutes", 60}}},
      {"later.json", {{"local", "01/01/2027 00:00:01"}, {"utc", "12/31/2026 23:00:01"}, {"utcOffsetMinutes", 60}}},
      {"moved.json", {{"local", "01/01/2027 17:00:01"}, {"utc", "01/01/2027 22:00:01"}, {"utcOffsetMinutes", -300}}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.file);
    const auto dump = nlohmann::json::parse(ReadFile(dir.path() / e.file));
    EXPECT_EQ(dump["clock"], e.clock);
  }
}

// Level 2: once the soldier has reached his first stop (the crosshair shows), a finger holds the
// aim button, then drags to the top left corner and lifts.
constexpr const char* kAimAtTheFirstStop = R"({
  "steps": [
    {"waitFor": "PauseButton", "timeout": 10}, {"wait": 1}, {"waitFor": "Crosshair", "timeout": 60},
    {"down": "AimAndFireBtn"}, {"wait": 0.6}, {"dump": "@DIR@/aimed.json"},
    {"move": {"finger": "AimAndFireBtn", "to": [100, 1000], "seconds": 0.3}}, {"wait": 0.2},
    {"dump": "@DIR@/dragged.json"}, {"up": "AimAndFireBtn"}, {"wait": 0.6}, {"dump": "@DIR@/released.json"}
  ]})";

TEST(ScriptedRun, HoldingTheAimButtonPeeksZoomsFiresAndTheFingerDragsTheCrosshair) {
  TempDir dir;
  std::string script = kAimAtTheFirstStop;
  // Replaces every placeholder, five characters long, by the directory. The loop ends when none is
  // found, which relies on the directory path not containing the placeholder itself.
  for (size_t at; (at = script.find("@DIR@")) != std::string::npos;) script.replace(at, 5, dir.path().string());
  WriteText(dir.path() / "script.json", script);
  const ProcessResult r = RunGunvale("--headless --level 2 --seconds 90 --data-dir " + dir.path().string() +
                                     " --script " + (dir.path() / "script.json").string() + " --trace " +
                                     (dir.path() / "trace.jsonl").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto aimed = nlohmann::json::parse(ReadFile(dir.path() / "aimed.json"));
  const auto dragged = nlohmann::json::parse(ReadFile(dir.path() / "dragged.json"));
  const auto released = nlohmann::json::parse(ReadFile(dir.path() / "released.json"));
  // The three dumps are compared as stages of one gesture: held for 0.6 s, dragged, and 0.6 s
  // after the finger lifted. The waits in the script give the pose and the zoom time to settle
  // before each dump.
  EXPECT_TRUE(aimed["player"]["isInCover"]);
  EXPECT_TRUE(aimed["player"]["isFiring"]);
  // Only the start of the pose name is compared, so any pose that begins with OutOfCover will do.
  EXPECT_EQ(aimed["player"]["pose"].get<std::string>().rfind("OutOfCover", 0), 0u) << aimed["player"]["pose"];
  EXPECT_EQ(aimed["camera"]["name"], "GameplayVirtualCamera");
  // A smaller field of view is a closer zoom, so the aimed value must lie below the released one.
  EXPECT_LT(aimed["camera"]["fieldOfView"].get<double>(), released["camera"]["fieldOfView"].get<double>())
      << "zoomed in while aiming";
  // 1920 x 1080 with 50-unit margins: x within +-1010, y within +-590.
  EXPECT_EQ(dragged["player"]["crosshair"], nlohmann::json::array({-1010.0, 590.0}));
  EXPECT_FALSE(released["player"]["isFiring"]);
  // With a start position of 0 the search yields either 0 or npos, so npos here means that the
  // pose no longer begins with OutOfCover.
  EXPECT_EQ(released["player"]["pose"].get<std::string>().rfind("OutOfCover", 0), std::string::npos);
  int arrivals = 0;
  for (const auto& rec : ReadTrace(dir.path() / "trace.jsonl"))
    if (rec["kind"] == "stop" && rec["event"] == "arrive") ++arrivals;
  // A single arrival shows that the soldier was still at his first stop, so all three dumps
  // describe the same place.
  EXPECT_EQ(arrivals, 1);
}

// Level 2 played by one finger held on the aim button from the start: at each stop the soldier
// peeks out, the crosshair is drawn onto the stop's enemies, they take alarm and fire back, and
// the level ends in a victory with the soldier hurt but alive.
TEST(ScriptedRun, AnAimHeldThroughLevelTwoFightsEveryStopToTheVictory) {
  TempDir dir;
  WriteText(dir.path() / "script.json", R"({"steps": [
    {"waitFor": "PauseButton", "timeout": 10}, {"down": "AimAndFireBtn"}, {"wait": 60},
    {"dump": "@DIR@/end.json"}]})");
  // The script has one placeholder, so a single replace is enough. A second one would need the
  // loop used in the drag test.
  std::string script = ReadFile(dir.path() / "script.json");
  script.replace(script.find("@DIR@"), 5, dir.path().string());
  WriteText(dir.path() / "script.json", script);
  const ProcessResult r = RunGunvale("--headless --level 2 --seconds 90 --data-dir " + dir.path().string() +
                                     " --script " + (dir.path() / "script.json").string() + " --trace " +
                                     (dir.path() / "trace.jsonl").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // One death counter for each of the two stops, both starting at zero.
  std::vector<int> arrivals, deathsAtStop(2, 0);
  std::vector<std::string> ends;
  int playerDeaths = 0;
  for (const auto& rec : ReadTrace(dir.path() / "trace.jsonl")) {
    if (rec["kind"] == "stop" && rec["event"] == "arrive") arrivals.push_back(rec["index"]);
    // The range test guards the index into the two counters. A death traced with any other stop
    // number is left out of the count.
    if (rec["kind"] == "enemyDeath" && rec["stop"] >= 0 && rec["stop"] < 2) ++deathsAtStop[rec["stop"].get<int>()];
    if (rec["kind"] == "level") ends.push_back(rec["event"]);
    if (rec["kind"] == "playerDeath") ++playerDeaths;
  }
  EXPECT_EQ(arrivals, (std::vector<int>{0, 1}));
  EXPECT_EQ(deathsAtStop, (std::vector<int>{2, 2})) << "each stop is left once its two enemies are down";
  // All level records are collected, so a defeat before the victory would fail the comparison too.
  EXPECT_EQ(ends, std::vector<std::string>{"victory"});
  EXPECT_EQ(playerDeaths, 0);
  const auto end = nlohmann::json::parse(ReadFile(dir.path() / "end.json"));
  // Health below 100 together with isAlive shows that the enemies did shoot back. A victory alone
  // would not prove that.
  EXPECT_LT(end["player"]["currentHealth"].get<double>(), 100) << "the enemies' bullets struck him while he aimed";
  EXPECT_TRUE(end["player"]["isAlive"]);
}

// Level 6, the last of its mission, played by a held aim: its final kill flies in the action
// camera, and the game is back at normal time when the soldier reaches the final cut-scene stop,
// with its camera. The tower is blown, the briefcase's items claimed, and at global level 6 the
// rifle's claim and equip leads to the menu.
TEST(ScriptedRun, TheLastKillOfAMissionsLastLevelPlaysTheActionCameraToItsFinalCutScene) {
  TempDir dir;
  // The aim is held for 100 s, and the dump is taken before the finger lifts, so it shows the
  // soldier with the button still down. The remaining steps press through the cut-scene and the
  // rewards, each after waiting for its button to appear.
  std::string script = R"({"prefs": {"GlobalLevelString": 6}, "steps": [
    {"waitFor": "PauseButton", "timeout": 10}, {"down": "AimAndFireBtn"}, {"wait": 100},
    {"dump": "@DIR@/end.json"}, {"up": "AimAndFireBtn"},
    {"waitFor": "LastCutsceneButton", "timeout": 10}, {"press": "LastCutsceneButton"},
    {"waitFor": "claimButton", "timeout": 20}, {"press": "claimButton"},
    {"waitFor": "ClaimAndEquipBtnOnWeaponReward", "timeout": 5}, {"press": "ClaimAndEquipBtnOnWeaponReward"},
    {"wait": 1}]})";
  script.replace(script.find("@DIR@"), 5, dir.path().string());
  WriteText(dir.path() / "script.json", script);
  const ProcessResult r = RunGunvale("--headless --level 6 --seconds 150 --data-dir " + dir.path().string() +
                                     " --script " + (dir.path() / "script.json").string() + " --trace " +
                                     (dir.path() / "trace.jsonl").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> sequence;
  // Camera and level records share one list here, because their order relative to each other is
  // what matters: the action camera has to end before the final stop is reached.
  for (const auto& rec : ReadTrace(dir.path() / "trace.jsonl")) {
    if (rec["kind"] == "cam") sequence.push_back(rec["name"].get<std::string>() + ":" + rec["event"].get<std::string>());
    if (rec["kind"] == "level") sequence.push_back(rec["event"]);
  }
  // The list must match in full, so a second action camera or an extra level event would also
  // fail.
  EXPECT_EQ(sequence, (std::vector<std::string>{"action:start", "action:end", "finalStop", "cutScene", "menuAfterClaim"}));
  const auto end = nlohmann::json::parse(ReadFile(dir.path() / "end.json"));
  // The dump comes after the action camera, so a scale of 1 shows that any slowing of time was
  // undone.
  EXPECT_EQ(end["timeScale"], 1.0);
  EXPECT_EQ(end["camera"]["name"], "LastCutsceneVirtualCamera");
  // The button is still held at this moment, so the soldier must have stopped firing without the
  // finger being lifted.
  EXPECT_FALSE(end["player"]["isFiring"]) << "the aim came back and the soldier went on";
}

}  // namespace
}  // namespace gv::test
