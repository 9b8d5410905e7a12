/*
 * Turns a JSON script into a Script, the list of steps that is later played. Load reads the file
 * into a text, parses that text and hands the document to Parse, which sends each element of
 * "steps" through ParseStep. The helpers give the reason for a mistake as a text, and an empty
 * text means success. The first mistake ends the whole parse, so a caller gets a complete Script
 * or an error, not a partial list. Object names are only checked for being non-empty here, since
 * the scenes they refer to do not exist yet.
 */
#include "app/Script.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Log.hpp"
#include "platform/input/Pad.hpp"

namespace gv {
namespace {

// Only a regular file is read: a folder cannot be, and opening a named pipe would wait for a
// writer that may never come. Reading goes into a text first, so a read error is one message.
bool ReadScriptFile(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::error_code ec;
  // Taking `ec` keeps a file system error from throwing. A symbolic link is followed, so a link to
  // a regular file passes the checks below.
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = Cat("the script ", file, " cannot be read: it does not exist");
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = Cat("the script ", file, " cannot be read: it is not a regular file");
    return false;
  }
  // Cleared first so that a value left by an earlier call is not reported as the reason. The
  // stream need not set errno, hence the fallback text when it is still 0.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = Cat("the script ", file, " cannot be read: ", errno != 0 ? std::strerror(errno) : "it cannot be opened");
    return false;
  }
  std::ostringstream bytes;
  // An empty file inserts no characters, which sets the fail bit on `bytes` and not on `in`. The
  // text is then empty, and Load refuses it as invalid JSON.
  bytes << in.rdbuf();
  if (in.bad()) {
    error = Cat("the script ", file, " cannot be read: a read error");
    return false;
  }
  text = std::move(bytes).str();
  return true;
}

// Finiteness is tested after the conversion to float, because a number such as 1e39 is finite as a
// double but not as a float. `out` may already be written when this returns false, so a caller
// must drop it.
bool ReadPoint(const nlohmann::json& v, Vector2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return std::isfinite(out.x) && std::isfinite(out.y);
}

// Zero is accepted. `out` is written before the range test, so after a false return it can hold
// the refused value.
bool ReadSeconds(const nlohmann::json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out) && out >= 0;
}

// A name must be here for ActionOf to recognise it, and needs its own branch in ParseStep.
// "seconds" and "timeout" are absent because they only accompany an action; listed here, they
// would count as a second one.
constexpr std::array<const char*, 16> kActions{"wait", "press", "hold",        "down", "up",
                                               "move", "drag",  "waitFor",     "waitForGone", "dump",
                                               "advanceClock", "utcOffset", "pad", "padAxis", "focus", "network"};

// The keys a step of that action may have beside its action.
std::vector<std::string> OptionsOf(const std::string& action) {
  // "move" and "drag" also take seconds, but inside their own object, where ParseStep checks them.
  if (action == "hold" || action == "pad") return {"seconds"};
  if (action == "waitFor" || action == "waitForGone") return {"timeout"};
  return {};
}

// The reason an object has a key outside `allowed`, or an empty text. A misspelt key would
// otherwise be dropped without a word (a "timout" waiting the default 10 s).
std::string UnknownKey(const nlohmann::json& object, const std::vector<std::string>& allowed, const std::string& of) {
  // The key is quoted through a JSON dump, so quotes or control characters in it come out escaped
  // in the message.
  for (const auto& [key, value] : object.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      return Cat(nlohmann::json(key).dump(), " is not a field of ", of);
  return {};
}

// The step's one action. A step that names two ("wait" and "press") is refused rather than
// played as whichever comes first.
std::string ActionOf(const nlohmann::json& s, std::string& action) {
  // For {"press":"Play","seconds":1} only "press" is found, and the allowed keys are just "press",
  // so "seconds" is refused. With "hold" in its place the same step passes, as OptionsOf adds
  // "seconds".
  std::vector<std::string> found;
  for (const char* a : kActions)
    if (s.contains(a)) found.emplace_back(a);
  if (found.empty()) return "unknown step (wait, press, hold, down, up, move, drag, waitFor, waitForGone, dump, advanceClock, utcOffset, pad, padAxis, focus, network)";
  if (found.size() > 1) return Cat("a step does one thing; this one has \"", found[0], "\" and \"", found[1], "\"");
  action = found[0];
  std::vector<std::string> allowed = OptionsOf(action);
  allowed.push_back(action);
  return UnknownKey(s, allowed, Cat("a \"", action, "\" step"));
}

// One step; returns the reason it is wrong, or an empty text.
std::string ParseStep(const nlohmann::json& s, ScriptStep& step) {
  if (!s.is_object() || s.size() == 0) return "a step is an object such as {\"wait\":2}";
  // Kept before any check of the content, since ScriptRunner quotes it when the step fails during
  // play.
  step.text = s.dump();
  std::string action;
  // From here on the step holds exactly one action key, so the order of the branches below does
  // not decide the outcome.
  if (std::string why = ActionOf(s, action); !why.empty()) return why;
  // Call this only for a key the step is known to contain: indexing a const JSON object with a
  // missing key is undefined.
  auto objectName = [&](const char* key) -> std::string {
    if (!s[key].is_string() || s[key].get<std::string>().empty()) return Cat("\"", key, "\" takes an object name");
    step.object = s[key].get<std::string>();
    return {};
  };
  if (s.contains("wait")) {
    step.kind = ScriptStep::Kind::Wait;
    return ReadSeconds(s["wait"], step.seconds) ? "" : "\"wait\" takes seconds (a number >= 0)";
  }
  if (s.contains("press")) {
    step.kind = ScriptStep::Kind::Press;
    return objectName("press");
  }
  if (s.contains("hold")) {
    step.kind = ScriptStep::Kind::Hold;
    if (auto e = objectName("hold"); !e.empty()) return e;
    // Here "seconds" is required, while for "pad" it may be left out.
    return s.contains("seconds") && ReadSeconds(s["seconds"], step.seconds) ? "" : "\"hold\" needs \"seconds\" >= 0";
  }
  if (s.contains("down")) {
    step.kind = ScriptStep::Kind::Down;
    return objectName("down");
  }
  if (s.contains("up")) {
    step.kind = ScriptStep::Kind::Up;
    return objectName("up");
  }
  if (s.contains("move")) {
    step.kind = ScriptStep::Kind::Move;
    const auto& m = s["move"];
    if (!m.is_object() || !m.contains("finger") || !m["finger"].is_string() || m["finger"].get<std::string>().empty())
      return "\"move\" needs \"finger\": the object a \"down\" step put it on";
    // ActionOf saw only the outer keys, so the nested object needs its own check for misspelt
    // ones.
    if (auto e = UnknownKey(m, {"finger", "to", "seconds"}, "\"move\""); !e.empty()) return e;
    step.object = m["finger"].get<std::string>();
    if (!m.contains("to") || !ReadPoint(m["to"], step.to)) return "\"move\" needs \"to\": [x, y]";
    // Without "seconds" the value stays 0, and the finger goes to the end point in a single move.
    if (m.contains("seconds") && !ReadSeconds(m["seconds"], step.seconds)) return "\"seconds\" must be >= 0";
    return {};
  }
  if (s.contains("drag")) {
    step.kind = ScriptStep::Kind::Drag;
    const auto& d = s["drag"];
    if (!d.is_object() || !d.contains("from") || !ReadPoint(d["from"], step.from)) return "\"drag\" needs \"from\": [x, y]";
    if (auto e = UnknownKey(d, {"from", "to", "seconds"}, "\"drag\""); !e.empty()) return e;
    if (!d.contains("to") || !ReadPoint(d["to"], step.to)) return "\"drag\" needs \"to\": [x, y]";
    if (d.contains("seconds") && !ReadSeconds(d["seconds"], step.seconds)) return "\"seconds\" must be >= 0";
    return {};
  }
  if (s.contains("waitFor") || s.contains("waitForGone")) {
    const bool gone = s.contains("waitForGone");
    step.kind = gone ? ScriptStep::Kind::WaitForGone : ScriptStep::Kind::WaitFor;
    if (auto e = objectName(gone ? "waitForGone" : "waitFor"); !e.empty()) return e;
    // The default is set before the optional "timeout" is read over it. A timeout of 0 is valid
    // and means the runner looks once without waiting.
    step.seconds = 10;
    if (s.contains("timeout") && !ReadSeconds(s["timeout"], step.seconds)) return "\"timeout\" must be >= 0";
    return {};
  }
  if (s.contains("dump")) {
    step.kind = ScriptStep::Kind::Dump;
    if (!s["dump"].is_string() || s["dump"].get<std::string>().empty()) return "\"dump\" takes a file name";
    step.file = s["dump"].get<std::string>();
    return {};
  }
  if (s.contains("advanceClock")) {
    // Seconds on, or back when negative; the game's own clocks are not touched.
    step.kind = ScriptStep::Kind::AdvanceClock;
    const auto& v = s["advanceClock"];
    // ReadSeconds does not fit here because it refuses negative numbers.
    if (!v.is_number() || !std::isfinite(v.get<double>())) return "\"advanceClock\" takes seconds (negative moves it back)";
    step.seconds = v.get<double>();
    return {};
  }
  if (s.contains("utcOffset")) {
    step.kind = ScriptStep::Kind::UtcOffset;
    const auto& v = s["utcOffset"];
    // The limits are 14 hours either way. They are tested on the 64-bit value before it is
    // narrowed to int. A number written as 60.0 is a floating-point value in JSON terms and is
    // refused.
    if (!v.is_number_integer() || v.get<int64_t>() < -840 || v.get<int64_t>() > 840)
      return "\"utcOffset\" takes whole minutes ahead of UTC from -840 to 840";
    step.minutes = static_cast<int>(v.get<int64_t>());
    return {};
  }
  if (s.contains("pad")) {
    // A pad button pressed (held `seconds`, else let go in the next frame).
    step.kind = ScriptStep::Kind::Pad;
    // A value that is not a string ends as an empty optional too, so it gets the same message as
    // an unknown button name.
    const auto button = s["pad"].is_string() ? PadButtonFromName(s["pad"].get<std::string>()) : std::nullopt;
    if (!button) return "\"pad\" takes a pad button: A, B, X, Y, LB, RB, LT, RT, LS, RS, Start, Back, Up, Down, Left, Right";
    step.padCode = static_cast<int>(*button);
    if (s.contains("seconds") && !ReadSeconds(s["seconds"], step.seconds)) return "\"seconds\" must be >= 0";
    return {};
  }
  if (s.contains("padAxis")) {
    step.kind = ScriptStep::Kind::PadAxis;
    const auto& a = s["padAxis"];
    if (!a.is_object()) return "\"padAxis\" takes {\"axis\": \"RightX\", \"value\": 0.5}";
    if (auto e = UnknownKey(a, {"axis", "value"}, "\"padAxis\""); !e.empty()) return e;
    const auto axis = a.contains("axis") && a["axis"].is_string() ? PadAxisFromName(a["axis"].get<std::string>()) : std::nullopt;
    if (!axis) return "\"axis\" is one of LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger";
    // The range is tested on the double, before the value is narrowed to float.
    if (!a.contains("value") || !a["value"].is_number() || !std::isfinite(a["value"].get<double>()) ||
        std::abs(a["value"].get<double>()) > 1)
      return "\"value\" is a number from -1 to 1 (a trigger 0 to 1)";
    step.padCode = static_cast<int>(*axis);
    step.value = a["value"].get<float>();
    return {};
  }
  // Both actions carry one boolean, stored in `on`; the kind tells the runner what it applies to.
  if (s.contains("focus") || s.contains("network")) {
    // The window loses or regains the focus; the device loses or regains the network.
    const bool focus = s.contains("focus");
    step.kind = focus ? ScriptStep::Kind::Focus : ScriptStep::Kind::Network;
    const auto& v = s[focus ? "focus" : "network"];
    if (!v.is_boolean()) return Cat("\"", focus ? "focus" : "network", "\" takes true or false");
    step.on = v.get<bool>();
    return {};
  }
  // Reached only by a name that kActions lists but no branch above handles.
  return "unknown step (wait, press, hold, down, up, move, drag, waitFor, waitForGone, dump, advanceClock, utcOffset, pad, padAxis, focus, network)";
}

}  // namespace

// Both keys are optional, so {} gives a script with no preferences and no steps. `origin` only
// opens the error messages.
std::optional<Script> Script::Parse(const nlohmann::json& document, const std::string& origin, std::string& error) {
  if (!document.is_object()) {
    error = origin + ": a script is an object {\"prefs\":{...},\"steps\":[...]}";
    return std::nullopt;
  }
  Script script;
  for (const auto& [key, value] : document.items()) {
    if (key == "prefs") {
      if (!value.is_object()) {
        error = origin + ": /prefs: expected an object of key: value";
        return std::nullopt;
      }
      // Only the outer shape is checked here; the keys and values inside are passed on as they
      // are.
      script.prefs = value;
    } else if (key == "steps") {
      if (!value.is_array()) {
        error = origin + ": /steps: expected an array of steps";
        return std::nullopt;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        ScriptStep step;
        // The index counts from 0 as in a JSON pointer, so a mistake in the third step is reported
        // under /steps/2.
        if (std::string why = ParseStep(value[i], step); !why.empty()) {
          error = Cat(origin, ": /steps/", i, ": ", why);
          return std::nullopt;
        }
        script.steps.push_back(std::move(step));
      }
    } else {
      // Refused rather than ignored, so that a misspelt "steps" does not yield a script that does
      // nothing.
      error = Cat(origin, ": /", key, ": unknown key (prefs, steps)");
      return std::nullopt;
    }
  }
  return script;
}

// `error` is set whenever the result is empty, by whichever stage refused the file.
std::optional<Script> Script::Load(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!ReadScriptFile(file, text, error)) return std::nullopt;
  // The arguments mean no callback and no exceptions: a syntax error comes back as a discarded
  // value, tested next.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    error = Cat(file.string(), ": not valid JSON");
    return std::nullopt;
  }
  return Parse(document, file.string(), error);
}

}  // namespace gv
