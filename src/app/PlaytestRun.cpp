#include "app/PlaytestRun.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/PrefsCommand.hpp"
#include "level/LevelFlow.hpp"
#include "platform/core/Log.hpp"
#include "progress/DataSaver.hpp"

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the child the
// parent's environment.
extern char** environ;

namespace gv {
namespace {

constexpr double kStopGraceSeconds = 10;  // real seconds a child has to end after being asked
constexpr const char* kMenuScene = "MainMenu";

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Copies the files of `from` missing in `to` (made when missing), each through a temporary name,
// so a reader of `to` never sees half a file. Errors leave a file out: it is only a cache.
void CopyMissingFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (!std::filesystem::is_directory(from, ec)) return;
  std::filesystem::create_directories(to, ec);
  for (const auto& entry : std::filesystem::directory_iterator(from, ec)) {
    // A ".tmp" file is a copy that was not completed, so it must not be handed on. "a.bin" is
    // written as "a.bin.tmp", whose extension is ".tmp".
    if (!entry.is_regular_file(ec) || entry.path().extension() == ".tmp") continue;
    const auto target = to / entry.path().filename();
    if (std::filesystem::exists(target, ec)) continue;
    const auto temp = target.string() + ".tmp";
    if (std::filesystem::copy_file(entry.path(), temp, std::filesystem::copy_options::overwrite_existing, ec))
      std::filesystem::rename(temp, target, ec);
  }
}

// Gives the last line that is not empty, for the reason of a failed run; the result is empty when
// the file cannot be read.
std::string LastLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last;
}

}  // namespace

// [SECTION] The row from the trace

bool PlaytestRow::Read(const std::string& line) {
  const auto r = nlohmann::json::parse(line, nullptr, false);
  if (!r.is_object()) return false;
  const std::string kind = r.value("kind", "");
  if (kind == "autoplay") {  // the bot's own figures, written as the run ends
    frames = r.value("frames", int64_t{0});
    healthLost = r.value("healthLost", 0);
    if (!won && r.contains("gaveUp")) reason = r.value("gaveUp", "");
    return true;
  }
  // What the child does between the end of the run and its stop does not count.
  if (over()) return true;
  gameSeconds = std::max(gameSeconds, r.value("t", 0.0));
  ReadOutcome(r);
  // Between the victory and the next level stored only the outcome is read: a revive or a shot
  // then is no part of the fight.
  if (!victorySeen_) ReadFight(r);
  fightSeconds = firstArrival_ >= 0 && lastCleared_ >= firstArrival_ ? lastCleared_ - firstArrival_ : 0;
  hitRatio = shots > 0 ? static_cast<double>(hits) / shots : 0;
  return true;
}

// Won by the outcome, not by the record: the game has stored the level after this one, so the
// player goes on to it, or at global level 6 it has opened the menu after the weapon pop-up's claim.
// A result screen that never lets the player go on is no win, whatever it says.
void PlaytestRow::ReadOutcome(const nlohmann::json& r) {
  const std::string kind = r.value("kind", "");
  const std::string event = r.value("event", "");
  if (kind == "pref") {
    if (r.value("key", "") == DataSaver::currentLevelString && r.contains("value") &&
        r["value"] == NextLevelIndex(level))
      won = true;
  } else if (kind == "scene") {
    if (claimedForMenu_ && r.value("name", "") == kMenuScene) won = true;
  } else if (kind == "level" && (event == "victory" || event == "menuAfterClaim")) {
    // After a final cut scene the fight ended when the soldier left the last fighting stop.
    if (!victorySeen_ && !finalCutScene_) lastCleared_ = r.value("t", 0.0);
    victorySeen_ = true;
    if (event == "menuAfterClaim") claimedForMenu_ = true;
  }
}

void PlaytestRow::ReadFight(const nlohmann::json& r) {
  const std::string kind = r.value("kind", "");
  const std::string event = r.value("event", "");
  const double t = r.value("t", 0.0);
  if (kind == "stop") {
    if (event == "arrive" && firstArrival_ < 0) firstArrival_ = t;
    if (event == "leave") lastCleared_ = t;
  } else if (kind == "level") {
    if (event == "finalStop") finalCutScene_ = true;
    if (event == "defeat") ++defeats;
  } else if (kind == "shot") {
    ++shots;
    if (r.contains("hit") && r["hit"] == "Enemy") ++hits;
  } else if (kind == "playerDeath") {
    ++deaths;
  } else if (kind == "revive") {
    ++revives;
  } else if (kind == "enemyDeath" || kind == "targetDown") {
    ++enemies;
  }
}

std::string PlaytestRow::Json() const {
  auto round = [](double v, double unit) { return std::round(v / unit) * unit; };
  nlohmann::ordered_json j{{"level", level},
                           {"seed", seed},
                           {"won", won},
                           {"gameSeconds", round(gameSeconds, 0.001)},
                           {"fightSeconds", round(fightSeconds, 0.001)},
                           {"healthLost", healthLost},
                           {"shots", shots},
                           {"hitRatio", round(hitRatio, 0.001)},
                           {"deaths", deaths},
                           {"revives", revives},
                           {"enemies", enemies},
                           {"frames", frames},
                           {"realSeconds", round(realSeconds, 0.001)},
                           {"speed", round(speed, 0.1)}};
  if (!won) j["reason"] = reason;
  if (!replay.empty()) j["replay"] = replay;
  return j.dump();
}

// [SECTION] The child process

PlaytestRun::PlaytestRun(std::filesystem::path binary, std::filesystem::path workDir, int level, uint32_t seed,
                         Caps caps)
    : binary_(std::move(binary)),
      dir_(workDir / Cat("level-", level, "-seed-", seed)),
      navCache_(workDir / "navmesh"),
      caps_(caps) {
  row_.level = level;
  row_.seed = seed;
}

PlaytestRun::~PlaytestRun() {
  // Start and Poll leave -1 here when there is no child, and kill with -1 would signal every
  // process the user may signal.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  // The blocking wait reaps the killed child, which would otherwise stay behind as a zombie.
  int status = 0;
  ::waitpid(pid_, &status, 0);
}

bool PlaytestRun::PrepareDataDirectory(std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    error = Cat("the data directory ", dir_, " cannot be created: ", ec.message());
    return false;
  }
  // The environments' navigation meshes built by the runs before: each is built once, not once a run.
  CopyMissingFiles(navCache_, dir_ / "navmesh");
  // The level itself, its global index and the privacy notice come with --level.
  std::ostringstream out, err;
  // Has to happen before the child starts: the set command takes the data-directory lock, and a
  // running game holds it.
  if (RunPrefsCommand({"set", std::string(DataSaver::SecondWeaponSlotString), "1"}, dir_, out, err) != 0) {
    error = Cat("the second slot cannot be stored in ", dir_, ": ", err.str());
    return false;
  }
  return true;
}

bool PlaytestRun::Start() {
  startedAt_ = std::chrono::steady_clock::now();
  std::string error;
  if (!PrepareDataDirectory(error)) {
    row_.reason = error;
    return false;
  }
  const std::vector<std::string> args = {binary_.string(),
                                         "--headless",
                                         "--autoplay",
                                         "--level",
                                         std::to_string(row_.level),
                                         "--seed",
                                         std::to_string(row_.seed),
                                         "--data-dir",
                                         dir_.string(),
                                         "--trace",
                                         (dir_ / "trace.jsonl").string(),
                                         "--record",
                                         replayFile().string(),
                                         "--seconds",
                                         Cat(caps_.gameSeconds)};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string output = (dir_ / "output.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const int failed = posix_spawn(&pid_, binary_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) {
    pid_ = -1;
    row_.reason = Cat("the game ", binary_, " cannot be started: ", std::strerror(failed));
    return false;
  }
  return true;
}

void PlaytestRun::ReadTrace() {
  std::ifstream in(dir_ / "trace.jsonl", std::ios::binary);
  // The child may not have created its trace yet; a later call tries again from the same offset.
  if (!in) return;
  in.seekg(traceRead_);
  std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  traceRead_ += static_cast<std::streamoff>(chunk.size());
  // The child may be in the middle of a line. If one read ends with half a record, that half stays
  // here and is joined with the rest on the next call; only text up to a newline goes to the row.
  partialLine_ += chunk;
  size_t start = 0;
  for (size_t end; (end = partialLine_.find('\n', start)) != std::string::npos; start = end + 1)
    row_.Read(partialLine_.substr(start, end - start));
  partialLine_.erase(0, start);
}

void PlaytestRun::Stop() {
  // Poll calls this on every pass once the row is over. Without the guard the grace period would
  // start anew each time and the kill would never come due.
  if (stopAsked_) return;
  stopAsked_ = true;
  stopAskedAt_ = std::chrono::steady_clock::now();
  ::kill(pid_, SIGTERM);  // the game ends between frames and writes the bot's figures
}

bool PlaytestRun::Poll() {
  if (pid_ <= 0) return true;
  ReadTrace();
  const auto now = std::chrono::steady_clock::now();
  // Checked before the time cap, so a run that is already decided is not reported as stopped for
  // real time.
  if (row_.over()) Stop();
  if (!stopAsked_ && Seconds(now - startedAt_) > caps_.realSeconds) {
    row_.reason = Cat("stopped after ", caps_.realSeconds, " s of real time");
    Stop();
  }
  if (stopAsked_ && !killed_ && Seconds(now - stopAskedAt_) > kStopGraceSeconds) {
    ::kill(pid_, SIGKILL);
    killed_ = true;
  }
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child still runs, so Poll does not block.
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
  // The child is reaped and the system may reuse its pid, so the destructor must no longer signal
  // it. Further calls of Poll just return true.
  pid_ = -1;
  Finish(status);
  return true;
}

void PlaytestRun::Finish(int status) {
  CopyMissingFiles(dir_ / "navmesh", navCache_);
  ReadTrace();
  if (!partialLine_.empty()) row_.Read(partialLine_);
  row_.realSeconds = Seconds(std::chrono::steady_clock::now() - startedAt_);
  row_.speed = row_.realSeconds > 0 ? static_cast<double>(row_.frames) / 60.0 / row_.realSeconds : 0;
  if (row_.won || !row_.reason.empty()) return;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (std::max(row_.defeats, row_.deaths) >= PlaytestRow::kDefeatsToLose)
    row_.reason = Cat(PlaytestRow::kDefeatsToLose, " defeats");
  else if (row_.victorySeen())
    row_.reason = "a victory, but the next level was never stored";
  else if (code != 0)
    row_.reason = Cat("the game ended with ", WIFEXITED(status) ? Cat("exit code ", code) : std::string("a signal"),
                      ": ", LastLine(dir_ / "output.txt"));
  else
    row_.reason = Cat("no victory within ", caps_.gameSeconds, " s");
}

bool PlaytestRun::KeepReplay(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto target = dir / Cat("level-", row_.level, "-seed-", row_.seed, ".gvr");
  if (ec || !std::filesystem::copy_file(replayFile(), target, std::filesystem::copy_options::overwrite_existing, ec)) {
    error = Cat("the replay cannot be kept as ", target, ": ", ec.message());
    return false;
  }
  row_.replay = target.string();
  return true;
}

}  // namespace gv
