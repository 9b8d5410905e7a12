/*
 * Runs the game headless as a separate process, records a session to a file, plays that file back
 * and compares what both runs wrote. A second test alters one short recording, or the arguments
 * beside it, and checks that the process refuses with the expected exit code and message. The last
 * test starts no process: it passes frames through the writer and loader in memory and on disk to
 * check the format itself. Every test works in its own temporary directory, and the recording has
 * to succeed before anything can be replayed or altered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ReplayFile.hpp"
#include "support/Process.hpp"

namespace gv::test {
namespace {

// The temporary stream closes at the end of the statement, so the text is written out before a
// process started next reads it. An existing file is replaced.
void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// The trace without the bot's account of its own run: a replay has no bot, only its touches.
std::string TraceWithoutBot(const std::filesystem::path& file) {
  std::istringstream lines(ReadFile(file));
  std::string kept;
  // The match is on raw text, so it relies on the trace having no space after the colon. Each kept
  // line gets its newline back, so a missing one at the end of a file makes no difference.
  for (std::string line; std::getline(lines, line);)
    if (line.find("\"kind\":\"autoplay\"") == std::string::npos) kept += line + "\n";
  return kept;
}

// A fresh save (so the menu stores the calendar's moment of its start), the settings opened and
// closed, the calendar moved on by a script step, the shop: presses, clock steps and stores.
constexpr const char* kMenuScript = R"({
  "prefs": {"PPAcceptedString": 1, "FirstSessionString": 1, "currentLevelString": 3, "GlobalLevelString": 3},
  "steps": [
    {"waitFor": "OpenSettingsButton", "timeout": 20}, {"press": "OpenSettingsButton"}, {"wait": 0.5},
    {"advanceClock": 90000}, {"press": "settingsPanel/GoBackButton"}, {"wait": 0.5},
    {"press": "OpenShopButton"}, {"wait": 1}, {"press": "ShopPanel/GoBackButton"}, {"wait": 1}]})";

struct RecordedRun {
  // Also the stem of the run's files: "menu" gives menu/data, menu-1.jsonl, menu-1.json and
  // menu.gvr. The "-1" keeps the dump from overwriting the script menu.json.
  const char* name;
  std::string arguments;  // besides the data directory, trace, dump and record
};

TEST(Replay, AReplayReproducesTheTraceAndDumpOfItsRecording) {
  TempDir dir;
  WriteText(dir.path() / "menu.json", kMenuScript);
  const std::vector<RecordedRun> runs = {
      {"menu", "--script " + (dir.path() / "menu.json").string() + " --seed 7"},
      {"bot", "--level 2 --autoplay --seed 3 --seconds 45"},
  };
  for (const RecordedRun& run : runs) {
    const auto base = dir.path() / run.name;
    const auto recorded = RunGunvale("--headless " + run.arguments + " --data-dir " + (base / "data").string() +
                                     " --trace " + (base.string() + "-1.jsonl") + " --dump " +
                                     (base.string() + "-1.json") + " --record " + (base.string() + ".gvr"));
    ASSERT_EQ(recorded.exitCode, 0) << run.name << ": " << recorded.err;
    // The replay is given no script, level, seed or data directory, so equal output shows that the
    // recording carries what shaped the run.
    const auto replayed = RunGunvale("--headless --replay " + base.string() + ".gvr --trace " +
                                     (base.string() + "-2.jsonl") + " --dump " + (base.string() + "-2.json"));
    ASSERT_EQ(replayed.exitCode, 0) << run.name << ": " << replayed.err;
    const std::string trace = TraceWithoutBot(base.string() + "-1.jsonl");
    // Two empty traces would be equal too, so the comparison counts only once the trace has some
    // length.
    EXPECT_GT(trace.size(), 1000u) << run.name;
    EXPECT_EQ(trace, TraceWithoutBot(base.string() + "-2.jsonl")) << run.name;
    EXPECT_EQ(ReadFile(base.string() + "-1.json"), ReadFile(base.string() + "-2.json")) << run.name;
  }
}

struct Refusal {
  const char* name;
  // A function, because a case builds its altered files only when its turn comes, from the shared
  // directory and the path of the intact recording.
  std::function<std::string(const std::filesystem::path& dir, const std::string& replay)> arguments;
  // In these cases 1 means a well-formed replay that cannot be played here, and 2 means a bad file
  // or bad arguments.
  int exitCode;
  std::string message;
};

TEST(Replay, AReplayOfOtherContentOrAnotherVersionIsRefusedWithTheReason) {
  TempDir dir;
  const std::string replay = (dir.path() / "run.gvr").string();
  // All cases below start from this one recording. Its data directory stays behind and serves the
  // case that needs a folder with a save.
  ASSERT_EQ(RunGunvale("--headless --seconds 2 --data-dir " + (dir.path() / "data").string() + " --record " + replay)
                .exitCode,
            0);
  // The first line of a recording is its JSON header and the rest are frames. This sets one header
  // key, copies the frames unchanged and writes a new file, so the shared recording stays intact
  // for later cases.
  const auto changeHeader = [&](const std::string& name, const std::string& key, const nlohmann::json& value) {
    std::istringstream lines(ReadFile(replay));
    std::string header, rest, line;
    std::getline(lines, header);
    while (std::getline(lines, line)) rest += line + "\n";
    // The ordered type keeps the header's keys in their written order, so the changed key is the
    // only difference in content.
    auto j = nlohmann::ordered_json::parse(header);
    j[key] = value;
    const auto file = dir.path() / name;
    WriteText(file, j.dump() + "\n" + rest);
    return file.string();
  };
  const std::vector<Refusal> cases = {
      {"other content",
       [](const std::filesystem::path& d, const std::string& r) {
         const auto content = d / "content";
         std::filesystem::copy(std::filesystem::canonical(std::filesystem::path(GUNVALE_BINARY).parent_path() / "content"), content,
                               std::filesystem::copy_options::recursive);
         // A trailing newline does not change what the JSON means, so this shows that even such a
         // difference counts as other content.
         std::ofstream(content / "ui" / "menu.json", std::ios::app) << "\n";
         return "--replay " + r + " --content " + content.string();
       },
       1, "was recorded on other content"},
      {"another version",
       [&](const std::filesystem::path&, const std::string&) {
         return "--replay " + changeHeader("old.gvr", "version", "0.0.1");
       },
       1, "another version plays it differently"},
      {"a recording of a step it would leave out",
       [&](const std::filesystem::path& d, const std::string&) {
         WriteText(d / "offline.json", R"({"steps":[{"network": false}]})");
         return "--headless --record " + (d / "again.gvr").string() + " --script " + (d / "offline.json").string();
       },
       2, "a replay does not record this step"},
      {"not a replay",
       [&](const std::filesystem::path& d, const std::string&) {
         // Valid JSON, and a valid script, but without a replay's header: parsing alone must not
         // be enough.
         WriteText(d / "script.json", R"({"steps":[]})");
         return "--replay " + (d / "script.json").string();
       },
       2, "script.json: line 1: this is not a replay of Gunvale"},
      {"a damaged frame",
       [&](const std::filesystem::path& d, const std::string& r) {
         // The bad frame comes after the intact ones, so the loader has to check frames right to
         // the end of the file.
         WriteText(d / "damaged.gvr", ReadFile(r) + "{\"dt\":-1}\n");
         return "--replay " + (d / "damaged.gvr").string();
       },
       2, "\"dt\" is not a frame's length"},
      {"a file name outside the data directory",
       [&](const std::filesystem::path&, const std::string&) {
         // The nested braces make an object with one entry, whose key is a path that climbs two
         // folders up.
         return "--replay " + changeHeader("escape.gvr", "files", {{"../../x", "y"}});
       },
       2, "is not a plain name"},
      {"a folder with a save",
       [](const std::filesystem::path& d, const std::string& r) { return "--replay " + r + " --data-dir " + (d / "data").string(); },
       1, "holds a save; a replay plays on a save of its own"},
      {"a seed of its own",
       [](const std::filesystem::path&, const std::string& r) { return "--replay " + r + " --seed 4"; },
       2, "--seed cannot be given with it"},
  };
  for (const Refusal& c : cases) {
    const ProcessResult r = RunGunvale("--headless " + c.arguments(dir.path(), replay));
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err;
    // Several cases share an exit code, so the message is what proves that the refusal came for
    // the intended reason.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << " printed: " << r.err;
  }
}

// The file keeps every kind of input exactly (points and lengths to the last bit) and folds a run of
// empty frames of one length into one line, without folding a frame that has input.
TEST(ReplayFile, FramesComeBackAsTheyWereWritten) {
  TempDir dir;
  const auto file = dir.path() / "frames.gvr";
  ReplayHeader header;
  header.screenWidth = 1280;
  header.screenHeight = 720;
  // One float, one integer and one string, so the comparison after loading covers each of these
  // value types.
  header.save = {{"Music", PrefValue(0.4f)}, {"currentLevelString", PrefValue(int32_t{3})},
                 {"SpinTimeString", PrefValue(std::string("12/22/2026 22:15:00"))}};
  header.startPrefs = {{"PPAcceptedString", 1}};
  ReplayFrame touched;
  touched.delta = 0.0171234567891;
  // 200.7 and 1/3 have no exact binary form, so a writer that rounded its digits would fail the
  // equality checks below.
  touched.fingers = {{FingerEvent::Kind::Down, 0, {100.125f, 200.7f}}, {FingerEvent::Kind::Move, 0, {1.0f / 3, 2}},
                     {FingerEvent::Kind::Up, 0, {}}, {FingerEvent::Kind::Cancel, 2, {}}};
  touched.keys = {{WindowKey::Space, true, false}, {WindowKey::Num2, true, true}};
  touched.focusLost = touched.lowMemory = true;
  touched.screen = std::pair{800, 600};
  // Each change sets one field and leaves the other empty; the loaded list must keep both entries
  // in this order.
  touched.clock = {{3600.5, std::nullopt}, {std::nullopt, -300}};
  ReplayFrame empty;
  empty.delta = 1.0 / 60;
  ReplayWriter writer;
  std::string error;
  ASSERT_TRUE(writer.Open(file, header, error)) << error;
  // Six frames become four entries: the three leading empty ones fold into one with repeat 3, then
  // come touched, empty and touched.
  for (const ReplayFrame& f : {empty, empty, empty, touched, empty, touched}) writer.Add(f);
  ASSERT_TRUE(writer.Close(error)) << error;

  const auto read = ReplayFile::Load(file, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->header.save, header.save);
  EXPECT_EQ(read->header.startPrefs, header.startPrefs);
  ASSERT_EQ(read->frames.size(), 4u);
  // The count adds up the repeats, 3 + 1 + 1 + 1, while the vector holds only the folded entries.
  EXPECT_EQ(read->frameCount(), 6);
  EXPECT_EQ(read->frames[0].repeat, 3);
  const ReplayFrame& back = read->frames[1];
  EXPECT_EQ(back.delta, touched.delta);
  ASSERT_EQ(back.fingers.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(back.fingers[i].kind, touched.fingers[i].kind);
    EXPECT_EQ(back.fingers[i].fingerId, touched.fingers[i].fingerId);
    EXPECT_EQ(back.fingers[i].point, touched.fingers[i].point);
  }
  ASSERT_EQ(back.keys.size(), 2u);
  EXPECT_EQ(back.keys[1].key, WindowKey::Num2);
  EXPECT_TRUE(back.keys[1].repeat);
  EXPECT_TRUE(back.focusLost && back.lowMemory);
  EXPECT_EQ(back.screen, touched.screen);
  ASSERT_EQ(back.clock.size(), 2u);
  EXPECT_EQ(back.clock[0].advanceSeconds, 3600.5);
  EXPECT_EQ(back.clock[1].utcOffsetMinutes, -300);
  // This empty frame is as long as the first three but stands between two frames with input, so it
  // must stay apart to keep the order of play.
  EXPECT_EQ(read->frames[2].repeat, 1);
}

}  // namespace
}  // namespace gv::test
