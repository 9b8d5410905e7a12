/*
 * Turns the argument words into one CommandLine value, or into an error message that says what was
 * wrong. Parse walks the words from left to right; a flag that needs a value pulls the next word
 * through a lambda that moves the shared index on, and small helpers check numbers and sizes
 * before they count. The first mistake ends the parse with nothing returned, so a caller gets no
 * half-filled options. The words prefs and playtest leave the loop early and hand on what follows
 * them, while rules between flags wait until the loop has seen every word.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <cmath>

#include "platform/net/HttpAddress.hpp"

namespace gv {
namespace {

// Reads a finite number of at least 0; --render-scale uses it too and adds its own range. `out`
// may already hold a refused number when this returns false, so callers look at the result first.
bool ParseSeconds(const std::string& text, double& out) {
  try {
    size_t used = 0;
    out = std::stod(text, &used);
    // stod stops at the first character it cannot use: "1.5s" gives used 3 against a size of 4 and
    // is refused. It also reads "inf" and "nan" as numbers, which isfinite turns away.
    return used == text.size() && std::isfinite(out) && out >= 0;
  } catch (...) {
    // stod throws when the text holds no number ("abc") or one beyond a double's range ("1e999");
    // both become a plain refusal.
    return false;
  }
}

// The strict whole-number reader, also behind level indices, memory sizes and window sides. For an
// unsigned type from_chars takes no sign and no leading space, so "-1", "+1" and " 1" fail, and
// 4294967296 fails as out of range instead of wrapping to 0.
bool ParseSeed(const std::string& text, uint32_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Without the ptr test "12x" would pass as 12. `out` has been written by then, so it means
  // nothing unless the result is true.
  return ec == std::errc() && ptr == end && !text.empty();
}

// "1280x720": both sides whole numbers from 64 to 16384 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // Splits at the first lower-case x, so "1280x720x2" leaves "720x2" for the height, which
  // ParseSeed refuses.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // Both sides are read into locals, so a bad height cannot leave a new width beside the old
  // height.
  uint32_t w = 0, h = 0;
  if (!ParseSeed(text.substr(0, x), w) || !ParseSeed(text.substr(x + 1), h)) return false;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

}  // namespace

// Adjacent literals join into one string with static lifetime, so the caller frees nothing. The
// ranges and defaults named here are written out again in Parse and in the struct's initialisers,
// so a change to one has to be made in both places.
const char* CommandLine::HelpText() {
  return "usage:\n"
         "  gunvale [--headless] [options]        play, in a window unless --headless\n"
         "  gunvale prefs list                    every stored key with its kind and value\n"
         "  gunvale prefs get KEY                 one stored value\n"
         "  gunvale prefs set KEY VALUE [--int|--float|--string]\n"
         "                                        change a stored value (not while the game runs)\n"
         "  gunvale playtest [--levels A-B] [--seeds A-B] [--jobs N] [--json FILE]\n"
         "                                        the bot plays levels headless, a table of the runs\n"
         "  gunvale --validate-content [--content DIR]\n"
         "                                        check every content file, exit 1 on any error\n"
         "  gunvale --help | --version\n"
         "\n"
         "options:\n"
         "  --headless         no window and no sound; frames of 1/60 s as fast as the machine allows\n"
         "  --seconds S        stop after S seconds of the unscaled clock (a paused run ends too)\n"
         "  --data-dir DIR     where the save, the log and the analytics file live\n"
         "                     (default $XDG_DATA_HOME/gunvale, or ~/.local/share/gunvale)\n"
         "  --seed N           seed of the game's random source (default 0)\n"
         "  --trace FILE       write one JSON object a line for what a tester needs to see\n"
         "  --level N          store level index N (and global level N), accept the privacy notice and\n"
         "                     start that level through the loading panel instead of the splash\n"
         "  --test-override N  play level index N's level, environment, dialogue and gear while the\n"
         "                     stored level keeps counting for rewards, analytics and the advance\n"
         "  --ads MODE         how ads fill: fill (default), slow (after 5 s) or nofill\n"
         "  --analytics-url URL  send analytics events in batches to this http(s) address, once\n"
         "                     consent allows (default: the stored AnalyticsUrl; none: nothing is sent)\n"
         "  --system-memory MB    play as on a machine with MB megabytes of memory (the quality\n"
         "                        profile and the low-end world effects follow it)\n"
         "  --graphics-memory MB  the same for the graphics memory\n"
         "  --content DIR      read the game's content from DIR\n"
         "  --script FILE      play timed inputs from FILE (docs/command-line.md); exit 3 if a step fails\n"
         "  --dump FILE        write the game's state as JSON to FILE when the run ends\n"
         "  --autoplay         the playtest bot plays, with touches on what the screen shows\n"
         "  --now TIME         start the calendar clock at local TIME, \"MM/dd/yyyy HH:mm:ss\"\n"
         "  --utc-offset MIN   the local zone, MIN minutes ahead of UTC (-840 to 840)\n"
         "  --test-aids        the menu's buttons that add currency and the settings' vibration test\n"
         "                     panel (for testers only)\n"
         "  --window WxH       the window's size in pixels (default 1280x720)\n"
         "  --fullscreen       start in full screen (F11 toggles it)\n"
         "  --screenshot FILE  save the frame at --seconds S as a PNG, then exit\n"
         "  --no-focus-pause   keep a level running when the window loses focus\n"
         "  --no-shadows       draw without the sunlight's shadows (faster on software GL)\n"
         "  --no-frame-cap     draw frames as fast as the machine allows (no vsync, no frame-rate\n"
         "                     target), for measuring\n"
         "  --render-scale S   draw the 3D scene at S (0.25 to 1) of the window's size instead of the\n"
         "                     scale chosen from the frame times (1: always full resolution)\n"
         "  --remote-values URL  fetch the remote values from this http or https server at start\n"
         "                     (a GET, 5 s at most) instead of the data directory's remote-config.json\n"
         "  --no-remote-sdk    play as a device without the cloud analytics SDK: no remote values\n"
         "  --offline          start without the network: the connectivity panel shows, no ad starts\n"
         "  --review-fails     the in-app review service fails, so the rate-us prompt opens the store page\n"
         "  --record FILE      write the run's replay: its start, and each frame's length and inputs\n"
         "  --replay FILE      play a recorded run back, headless or in a window, to the same trace\n";
}

// `args` starts at the first real argument, without the program's name. Each return of nullopt has
// set `error` first; on success `error` is left as it came. A flag given again in the loop
// overwrites its earlier value.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  size_t i = 0;
  // Moves the loop's own index onto the value, so the loop's ++i then lands on the next flag: with
  // "--seed 7" first, i goes from 0 to 1 here and to 2 there. The next word is taken even if it
  // starts with a dash, which lets -60 follow --utc-offset. The pointer refers into `args`, and
  // null means `error` is set.
  auto value = [&](const std::string& flag) -> const std::string* {
    // An empty value is no value: `--data-dir ""` would otherwise fall back to the default
    // folder and its save, `--script ""` play nothing, without a word.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = flag + " needs a value";
      return nullptr;
    }
    return &args[++i];
  };
  // `gunvale --data-dir D prefs list` reads as well as `gunvale prefs list --data-dir D`: the
  // subcommand words may follow the data directory, and nothing else.
  bool onlyDataDirSoFar = true;
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "prefs" && onlyDataDirSoFar) {
      cl.mode = Mode::Prefs;
      // Copies all that follows the word, flags included. The loop does not see these words, so an
      // unknown one among them is not reported here.
      cl.prefsArgs.assign(args.begin() + static_cast<long>(i) + 1, args.end());
      // --data-dir may follow the prefs words: take it out, leave the rest to the command.
      for (size_t j = 0; j < cl.prefsArgs.size(); ++j) {
        if (cl.prefsArgs[j] != "--data-dir") continue;
        if (j + 1 >= cl.prefsArgs.size() || cl.prefsArgs[j + 1].empty()) {
          error = "--data-dir needs a value";
          return std::nullopt;
        }
        // Already filled only if the flag also stood before `prefs`; two folders would leave it
        // unclear whose save is meant.
        if (!cl.dataDir.empty()) {
          error = "--data-dir is given twice";
          return std::nullopt;
        }
        // Copied before the erase, which removes this very element. For "set K V --data-dir D" j
        // is 3, the erase takes elements 3 and 4, and "set K V" remains.
        cl.dataDir = cl.prefsArgs[j + 1];
        cl.prefsArgs.erase(cl.prefsArgs.begin() + static_cast<long>(j), cl.prefsArgs.begin() + static_cast<long>(j) + 2);
        break;
      }
      return cl;
    }
    if (a == "playtest" && onlyDataDirSoFar) {
      // Only --data-dir and its value can have come before at this point, so i above 0 means that
      // flag was given.
      if (i > 0) {
        error = "playtest takes no --data-dir: each of its runs plays in a fresh folder of its own";
        return std::nullopt;
      }
      cl.mode = Mode::Playtest;
      cl.playtestArgs.assign(args.begin() + 1, args.end());
      return cl;
    }
    // Once false this stays false. Values are skipped by value(), so only flags reach it: after
    // "--data-dir D" it still holds, after "--seed 1" a later `prefs` ends as an unknown option.
    onlyDataDirSoFar = onlyDataDirSoFar && a == "--data-dir";
    if (a == "--help" || a == "-h") {
      // The loop goes on after a mode flag, so a bad option after --help still fails, and the last
      // mode flag wins.
      cl.mode = Mode::Help;
    } else if (a == "--version") {
      cl.mode = Mode::Version;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--seconds") {
      const std::string* v = value(a);
      double s = 0;
      if (!v) return std::nullopt;
      if (!ParseSeconds(*v, s)) {
        error = "--seconds takes a number of seconds of at least 0, not \"" + *v + "\"";
        return std::nullopt;
      }
      // Set only when the flag is given, so that `--seconds 0` differs from no limit at all.
      cl.seconds = s;
    } else if (a == "--data-dir") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else if (a == "--seed") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      if (!ParseSeed(*v, cl.seed)) {
        error = "--seed takes a whole number from 0 to 4294967295, not \"" + *v + "\"";
        return std::nullopt;
      }
      // Seed 0 is also the default; this tells a given 0 from none.
      cl.seedGiven = true;
    } else if (a == "--trace") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      cl.traceFile = *v;
    } else if (a == "--validate-content") {
      cl.mode = Mode::ValidateContent;
    } else if (a == "--level") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      uint32_t n = 0;
      // The bound is checked while n is unsigned, so the cast to int below cannot change it.
      if (!ParseSeed(*v, n) || n > 35) {
        error = "--level takes a level index from 0 to 35, not \"" + *v + "\"";
        return std::nullopt;
      }
      cl.level = static_cast<int>(n);
    } else if (a == "--system-memory" || a == "--graphics-memory") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      uint32_t n = 0;
      if (!ParseSeed(*v, n) || n < 1 || n > 1048576) {
        error = a + " takes megabytes from 1 to 1048576, not \"" + *v + "\"";
        return std::nullopt;
      }
      (a == "--system-memory" ? cl.systemMemoryMB : cl.graphicsMemoryMB) = static_cast<int>(n);
    } else if (a == "--test-override") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      uint32_t n = 0;
      if (!ParseSeed(*v, n) || n > 35) {
        error = "--test-override takes a level index from 0 to 35, not \"" + *v + "\"";
        return std::nullopt;
      }
      cl.testOverride = static_cast<int>(n);
    } else if (a == "--ads") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      if (*v != "fill" && *v != "slow" && *v != "nofill") {
        error = "--ads takes fill, slow or nofill, not \"" + *v + "\"";
        return std::nullopt;
      }
      cl.ads = *v;
    } else if (a == "--analytics-url") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      if (const auto problem = HttpAddress::Problem(*v)) {
        error = "--analytics-url takes an http:// or https:// address: " + *problem;
        return std::nullopt;
      }
      cl.analyticsUrl = *v;
    } else if (a == "--window") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      if (!ParseWindowSize(*v, cl.windowWidth, cl.windowHeight)) {
        error = "--window takes WIDTHxHEIGHT in pixels from 64 to 16384, like 1280x720, not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--now") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      cl.now = DateTime::TryParse(*v);
      if (!cl.now) {
        error = "--now takes a local time as \"MM/dd/yyyy HH:mm:ss\", like \"12/22/2026 22:15:00\", not \"" + *v + "\"";
        return std::nullopt;
      }
    } else if (a == "--utc-offset") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      // Signed, unlike the other whole numbers, because zones west of UTC are negative. from_chars
      // accepts "-60" but not "+60"; the limit of 840 minutes is 14 hours.
      int minutes = 0;
      const char* end = v->data() + v->size();
      auto [ptr, ec] = std::from_chars(v->data(), end, minutes);
      if (ec != std::errc() || ptr != end || minutes < -840 || minutes > 840) {
        error = "--utc-offset takes whole minutes ahead of UTC from -840 to 840, not \"" + *v + "\"";
        return std::nullopt;
      }
      cl.utcOffsetMinutes = minutes;
    } else if (a == "--remote-values") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      if (!HttpAddress::IsHttp(*v)) {
        // Not echoed: an address may carry a password or a key.
        error = "--remote-values takes an http:// or https:// address with a host and no spaces";
        return std::nullopt;
      }
      cl.remoteValuesUrl = *v;
    } else if (a == "--no-remote-sdk") {
      cl.remoteSdk = false;
    } else if (a == "--offline") {
      cl.offline = true;
    } else if (a == "--review-fails") {
      cl.reviewFails = true;
    } else if (a == "--test-aids") {
      cl.testAids = true;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--fullscreen") {
      cl.fullscreen = true;
    } else if (a == "--no-focus-pause") {
      cl.focusPause = false;
    } else if (a == "--no-shadows") {
      cl.shadows = false;
    } else if (a == "--no-frame-cap") {
      cl.frameCap = false;
    } else if (a == "--render-scale") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      double scale = 0;
      // The lower bound also keeps 0 free, which in renderScale means that no scale was given.
      if (!ParseSeconds(*v, scale) || scale < 0.25 || scale > 1) {
        error = "--render-scale takes a fraction of the window from 0.25 to 1, not \"" + *v + "\"";
        return std::nullopt;
      }
      cl.renderScale = static_cast<float>(scale);
    } else if (a == "--screenshot") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      cl.screenshotFile = *v;
    } else if (a == "--record" || a == "--replay") {
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      (a == "--record" ? cl.recordFile : cl.replayFile) = *v;
    } else if (a == "--content" || a == "--script" || a == "--dump") {
      // The last arm of the choice below is --dump by elimination: a flag added to this condition
      // needs an arm of its own, or its value lands in dumpFile.
      const std::string* v = value(a);
      if (!v) return std::nullopt;
      (a == "--content" ? cl.contentDir : a == "--script" ? cl.scriptFile : cl.dumpFile) = *v;
    } else {
      error = "unknown option \"" + a + "\" (gunvale --help lists the options)";
      return std::nullopt;
    }
  }
  // Checked after the loop because the two flags may come in either order. The test is for
  // presence, so `--seconds 0` satisfies it.
  if (!cl.screenshotFile.empty() && !cl.seconds) {
    error = "--screenshot needs --seconds S: the frame at S seconds is saved";
    return std::nullopt;
  }
  if (!cl.screenshotFile.empty() && cl.headless) {
    error = "--screenshot needs the window; it cannot be used with --headless";
    return std::nullopt;
  }
  if (!cl.replayFile.empty()) {
    // What shapes the run comes from the recording; a flag that would change it is a mistake.
    static const char* const kRecorded[] = {"--record", "--script", "--autoplay", "--seed", "--level",
                                            "--test-override", "--ads", "--now", "--utc-offset",
                                            "--system-memory", "--graphics-memory", "--test-aids",
                                            "--remote-values", "--no-remote-sdk", "--no-focus-pause",
                                            "--window", "--fullscreen", "--analytics-url"};
    // Looks at the words and not at the parsed fields, since a field cannot show that its default
    // was typed: `--window 1280x720` leaves the same size as no flag.
    for (const std::string& a : args)
      for (const char* flag : kRecorded)
        if (a == flag) {
          error = "--replay plays the recorded run as it was: " + a + " cannot be given with it";
          return std::nullopt;
        }
  }
  return cl;
}

}  // namespace gv
