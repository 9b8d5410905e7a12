#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gv {

// One row of the playtest: the bot's run of one level on one seed, as its trace tells it.
struct PlaytestRow {
  int level = 0;
  uint32_t seed = 0;
  bool won = false;
  double gameSeconds = 0;   // game time of the run's last record
  double fightSeconds = 0;  // from the first arrival at a stop to the last stop cleared
  int healthLost = 0;       // health points, as the bot saw the number fall
  int shots = 0;
  double hitRatio = 0;      // shots that struck an enemy, of all shots
  int hits = 0;
  int deaths = 0;
  int revives = 0;
  int defeats = 0;
  int enemies = 0;          // enemies killed, practice targets felled
  int64_t frames = 0;
  double realSeconds = 0;
  double speed = 0;         // simulated frames / 60 per real second
  std::string reason;       // why a run that was not won ended
  std::string replay;       // where the replay of a lost run was kept; empty when not kept

  // Won once the game has stored the next level (or, at global level 6, opened the menu after the
  // weapon pop-up's claim); a victory record alone is not a win.
  // A run is lost after this many defeats (or deaths, where a defeat is not traced each time).
  static constexpr int kDefeatsToLose = 3;
  // Takes one trace line in; false when it is not a JSON object (skipped).
  bool Read(const std::string& line);
  // The level said it was won (a victory, or the claim at global level 6).
  bool victorySeen() const { return victorySeen_; }
  bool over() const { return won || std::max(defeats, deaths) >= kDefeatsToLose; }
  // The JSON object of the row, in the documented field order.
  std::string Json() const;

 private:
  double firstArrival_ = -1;
  double lastCleared_ = -1;
  bool finalCutScene_ = false;  // the soldier reached a final cut-scene stop
  bool victorySeen_ = false;
  bool claimedForMenu_ = false;  // global level 6: the claim and equip left for the menu
  void ReadOutcome(const nlohmann::json& r);
  void ReadFight(const nlohmann::json& r);
};

// The bot playing one level on one seed in a child process of this binary, headless, in a data
// directory of its own under `workDir`; its trace is read as it is written. The run ends when
// the trace shows the next level stored or the third defeat (the child is then asked to stop),
// when the child ends, or at the caps of game time and real time.
class PlaytestRun {
 public:
  struct Caps {
    double gameSeconds = 900;  // of the child's unscaled clock (its --seconds)
    double realSeconds = 600;
  };

  PlaytestRun(std::filesystem::path binary, std::filesystem::path workDir, int level, uint32_t seed, Caps caps);
  ~PlaytestRun();
  PlaytestRun(const PlaytestRun&) = delete;
  PlaytestRun& operator=(const PlaytestRun&) = delete;

  // Prepares the data directory and starts the child; false with `row().reason` set on failure.
  bool Start();
  // Reads what the trace gained and checks on the child; true once the run is over.
  bool Poll();
  const PlaytestRow& row() const { return row_; }
  // The run's replay (written by the child's --record), until its folder is removed.
  std::filesystem::path replayFile() const { return dir_ / "replay.gvr"; }
  // Copies the replay into `dir` as level-L-seed-S.gvr and notes it in the row; false, with the
  // reason in `error`, when it cannot.
  bool KeepReplay(const std::filesystem::path& dir, std::string& error);

 private:
  bool PrepareDataDirectory(std::string& error) const;
  void ReadTrace();
  void Stop();
  void Finish(int status);

  std::filesystem::path binary_, dir_;
  std::filesystem::path navCache_;  // shared by the runs, filled by the parent only
  Caps caps_;
  PlaytestRow row_;
  pid_t pid_ = -1;
  bool stopAsked_ = false;
  bool killed_ = false;
  std::chrono::steady_clock::time_point startedAt_, stopAskedAt_;
  std::streamoff traceRead_ = 0;
  std::string partialLine_;
};

}  // namespace gv
