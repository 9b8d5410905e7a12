/*
 * Turns the command's arguments into a queue of (level, seed) pairs and works through it with a
 * limited number of runs at once. Parse fills an Options or reports a usage error;
 * RunPlaytestCommand then starts PlaytestRun objects, polls them from a single loop, and puts a
 * lost level back in the queue with its next seed. The last row of each level is kept in a map,
 * which feeds the table, the band means, the JSON file and the exit code. The runs share one
 * temporary work folder, which has to outlive them and is removed once the loop ends.
 */
#include "app/PlaytestCommand.hpp"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "app/PlaytestRun.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Exit code for bad arguments, kept apart from the 1 returned for a lost level or a failed set-up,
// so a calling script can tell them apart.
constexpr int kUsage = 2;
constexpr int kLastLevel = 35;  // level 0 is the tutorial: played too, but in no band

constexpr const char* kUsageText =
    "usage: gunvale playtest [--levels A-B] [--seeds A-B] [--jobs N] [--json FILE] [--replays DIR]\n"
    "  --levels A-B  level indices to play (default 0-35); also N, or a list such as 2,12,20-22\n"
    "  --seeds A-B   seeds to try in turn, the next only after a loss (default 1-3)\n"
    "  --jobs N      runs at once (default half the cores)\n"
    "  --json FILE   also write the rows as a JSON list\n"
    "  --replays DIR keep the replay of every lost run in DIR (level-L-seed-S.gvr)\n";

// Parse leaves levels empty until the arguments are read, then fills in the whole range if it is
// still empty. The seed range is inclusive at both ends.
struct Options {
  std::vector<int> levels;
  uint32_t firstSeed = 1, lastSeed = 3;
  int jobs = 1;
  std::filesystem::path json;
  std::filesystem::path replays;  // empty: no replay is kept
};

// Accepts the text only if all of it is a number: from_chars stops at the first character it can't
// use, so "12x" fails the end pointer check. For an unsigned type it takes no sign or leading
// space, and a number too large for 32 bits comes back as an error.
bool ParseWhole(std::string_view text, uint32_t& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

// "A-B" or "N".
bool ParseRange(const std::string& text, uint32_t& first, uint32_t& last) {
  // A single "7" gives first = last = 7. The split is at the first dash, so "-5" fails on its
  // empty left half and "1-2-3" on its right half "2-3".
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return ParseWhole(text, first) && ParseWhole(text, last);
  return ParseWhole(std::string_view(text).substr(0, dash), first) &&
         ParseWhole(std::string_view(text).substr(dash + 1), last) && first <= last;
}

// "2,12,20-22": each item a level index or a range, in order, each level once.
bool ParseLevels(const std::string& text, std::vector<int>& levels) {
  // Clearing first makes a repeated --levels replace the earlier list.
  levels.clear();
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    uint32_t first = 0, last = 0;
    // An empty item, as in "2,,5" or after a trailing comma, fails here. The list may be partly
    // filled by then, so callers must not use it after false.
    if (!ParseRange(item, first, last) || last > kLastLevel) return false;
    for (uint32_t level = first; level <= last; ++level)
      if (std::find(levels.begin(), levels.end(), static_cast<int>(level)) == levels.end())
        levels.push_back(static_cast<int>(level));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

int Usage(std::ostream& err, const std::string& problem) {
  err << "gunvale playtest: " << problem << "\n" << kUsageText;
  return kUsage;
}

std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err, int& code) {
  Options o;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the count is unknown, and half of one core rounds down
  // to 0; both clamps keep at least one job. Eight cores give 4.
  o.jobs = static_cast<int>(std::max(1u, cores / 2));
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Names are checked before the value is looked for, so the final else below can only mean
    // --json. A new option has to be added here as well as in the chain.
    if (a != "--levels" && a != "--seeds" && a != "--jobs" && a != "--json" && a != "--replays") {
      code = Usage(err, Cat("unknown option \"", a, "\""));
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      code = Usage(err, a + " needs a value");
      return std::nullopt;
    }
    const std::string& v = args[++i];
    uint32_t first = 0, last = 0;
    if (a == "--levels") {
      if (!ParseLevels(v, o.levels)) {
        code = Usage(err, Cat("--levels takes level indices from 0 to ", kLastLevel,
                              " as A-B, N or a list such as 2,12,20-22, not \"", v, "\""));
        return std::nullopt;
      }
    } else if (a == "--seeds") {
      if (!ParseRange(v, first, last)) {
        code = Usage(err, Cat("--seeds takes seeds A-B (whole numbers, A no more than B), not \"", v, "\""));
        return std::nullopt;
      }
      o.firstSeed = first;
      o.lastSeed = last;
    } else if (a == "--jobs") {
      if (!ParseWhole(v, first) || first < 1 || first > 256) {
        code = Usage(err, Cat("--jobs takes a number of runs from 1 to 256, not \"", v, "\""));
        return std::nullopt;
      }
      o.jobs = static_cast<int>(first);
    } else if (a == "--replays") {
      o.replays = v;
    } else {
      o.json = v;
    }
  }
  if (o.levels.empty())
    for (int level = 0; level <= kLastLevel; ++level) o.levels.push_back(level);
  return o;
}

// Returns a string so that the precision stays off the caller's stream and a setw before it pads
// the whole number.
std::string Fixed(double v, int decimals) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(decimals) << v;
  return s.str();
}

void PrintTable(const std::vector<PlaytestRow>& rows, std::ostream& out) {
  out << "level seed won   game s  fight s  health  shots  hit%  deaths revives enemies   frames  real s  speed\n";
  for (const PlaytestRow& r : rows) {
    // setw lasts for one output only, so it is repeated for each column; the widths must stay in
    // step with the header.
    out << std::setw(5) << r.level << std::setw(5) << r.seed << "  " << (r.won ? "yes" : "no ") << std::setw(9)
        << Fixed(r.gameSeconds, 1) << std::setw(9) << Fixed(r.fightSeconds, 1) << std::setw(8) << r.healthLost
        << std::setw(7) << r.shots << std::setw(6) << Fixed(100 * r.hitRatio, 0) << std::setw(8) << r.deaths
        << std::setw(8) << r.revives << std::setw(8) << r.enemies << std::setw(9) << r.frames << std::setw(8)
        << Fixed(r.realSeconds, 1) << std::setw(7) << Fixed(r.speed, 0);
    if (!r.won) out << "  " << r.reason;
    out << "\n";
  }
}

// The mean fight time and health lost of the won levels in each band of ten.
void PrintBands(const std::vector<PlaytestRow>& rows, std::ostream& out) {
  std::map<int, std::vector<const PlaytestRow*>> bands;
  // Levels 1-10 fall in band 0, 11-20 in band 1, and level 35 in band (35 - 1) / 10 = 3, printed
  // as "levels 31-35". A band exists only once a won level is put in it, so the division by n
  // below never meets zero.
  for (const PlaytestRow& r : rows)
    if (r.won && r.level > 0) bands[(r.level - 1) / 10].push_back(&r);
  for (const auto& [band, members] : bands) {
    double fight = 0, health = 0;
    for (const PlaytestRow* r : members) {
      fight += r->fightSeconds;
      health += r->healthLost;
    }
    const auto n = static_cast<double>(members.size());
    out << "levels " << band * 10 + 1 << "-" << std::min(band * 10 + 10, kLastLevel) << ": " << members.size()
        << " won, mean fight "
        << Fixed(fight / n, 1) << " s, mean health lost " << Fixed(health / n, 1) << "\n";
  }
}

bool WriteJson(const std::filesystem::path& file, const std::vector<PlaytestRow>& rows) {
  std::ofstream out(file);
  out << "[";
  for (size_t i = 0; i < rows.size(); ++i) out << (i ? ",\n " : "") << rows[i].Json();
  out << "]\n";
  // A stream that failed to open ignores the writes and stays failed, so this one test covers
  // opening too.
  return static_cast<bool>(out);
}

std::optional<std::filesystem::path> MakeWorkDirectory(std::string& error) {
  std::string pattern = (std::filesystem::temp_directory_path() / "gunvale-playtest-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, which is why pattern must be a writable
  // string and is returned afterwards.
  if (!::mkdtemp(pattern.data())) {
    error = Cat("a folder for the runs cannot be made in ", std::filesystem::temp_directory_path());
    return std::nullopt;
  }
  return std::filesystem::path(pattern);
}

}  // namespace

int RunPlaytestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is looked for before parsing, so it wins even beside a faulty option.
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      std::find(args.begin(), args.end(), "-h") != args.end()) {
    out << kUsageText;
    return 0;
  }
  int code = 0;
  const auto options = Parse(args, err, code);
  if (!options) return code;
  std::error_code ec;
  const auto binary = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string error;
  // When the program's path can't be read, no folder is made, so this early exit leaves nothing
  // behind to remove.
  const std::optional<std::filesystem::path> work = ec ? std::nullopt : MakeWorkDirectory(error);
  if (ec || !work) {
    err << "gunvale playtest: " << (ec ? Cat("this program's own file cannot be found: ", ec.message()) : error)
        << "\n";
    return 1;
  }

  std::deque<std::pair<int, uint32_t>> pending;  // (level, seed), each level on its first seed
  for (const int level : options->levels) pending.emplace_back(level, options->firstSeed);
  const size_t levels = pending.size();
  // Keyed by level, so a later seed's row replaces the lost one before it, and the table comes out
  // in level order whatever order the runs finish in.
  std::map<int, PlaytestRow> rows;  // the last run of each level
  std::vector<std::unique_ptr<PlaytestRun>> running;
  while (!pending.empty() || !running.empty()) {
    while (!pending.empty() && static_cast<int>(running.size()) < options->jobs) {
      const auto [level, seed] = pending.front();
      pending.pop_front();
      running.push_back(std::make_unique<PlaytestRun>(binary, *work, level, seed, PlaytestRun::Caps{}));
      // A run that fails to start is still in the list, and leaves it through Poll below like the
      // others.
      if (!running.back()->Start()) {
        err << "gunvale playtest: level " << level << " seed " << seed << ": " << running.back()->row().reason
            << "\n";
      }
    }
    // Keeps the polling loop from using a whole core while the runs play.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (auto it = running.begin(); it != running.end();) {
      if (!(*it)->Poll()) {
        ++it;
        continue;
      }
      if (!(*it)->row().won && !options->replays.empty() && !(*it)->KeepReplay(options->replays, error))
        err << "gunvale playtest: level " << (*it)->row().level << " seed " << (*it)->row().seed << ": " << error << "\n";
      const PlaytestRow& row = (*it)->row();
      rows[row.level] = row;
      size_t done = 0;
      // Counts levels whose outcome is settled: won, or lost on the last seed. With seeds 1-3, a
      // level lost on seed 2 isn't counted until its seed 3 run ends.
      for (const auto& [level, r] : rows) done += r.won || r.seed >= options->lastSeed;
      const bool retry = !row.won && row.seed < options->lastSeed;
      out << "playtest: level " << row.level << " seed " << row.seed << ": "
          << (row.won ? "won" : "lost (" + row.reason + ")") << " in " << Fixed(row.gameSeconds, 1) << " s of game, "
          << Fixed(row.realSeconds, 1) << " s real" << (row.replay.empty() ? "" : ", replay kept as " + row.replay)
          << (retry ? ", next seed" : "") << "  [" << done << "/" << levels
          << "]\n"
          << std::flush;
      // Goes to the back of the queue, so the other levels' first seeds start before any retry.
      // This must come before the erase, since row refers into the run being destroyed.
      if (retry) pending.emplace_back(row.level, row.seed + 1);
      it = running.erase(it);
    }
  }
  // The error_code form doesn't throw; a folder that can't be removed leaves the results and exit
  // code unchanged.
  std::filesystem::remove_all(*work, ec);

  std::vector<PlaytestRow> table;
  for (const auto& [level, row] : rows) table.push_back(row);
  PrintTable(table, out);
  PrintBands(table, out);
  int lost = 0;
  for (const PlaytestRow& r : table) lost += !r.won;
  // Written before the losses are reported, so the file is there for a failed playtest too.
  if (!options->json.empty() && !WriteJson(options->json, table)) {
    err << "gunvale playtest: the JSON file " << options->json << " cannot be written\n";
    return 1;
  }
  if (lost > 0) {
    err << "gunvale playtest: " << lost << " of " << table.size() << " levels lost on every seed\n";
    return 1;
  }
  return 0;
}

}  // namespace gv
