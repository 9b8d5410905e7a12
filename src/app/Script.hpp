#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Math.hpp"

namespace gv {

// A scripted run (`--script FILE`): preference values written before the start, then timed
// inputs played through the event system exactly as a finger would. docs/command-line.md has the
// format; this is what it parses into.
struct ScriptStep {
  enum class Kind { Wait, Press, Hold, Down, Up, Move, Drag, WaitFor, WaitForGone, Dump, AdvanceClock, UtcOffset,
                    Pad, PadAxis, Focus, Network };
  Kind kind = Kind::Wait;
  std::string object;      // press, hold, down, up, move (the finger's object), waitFor, waitForGone
  double seconds = 0;      // wait, hold, move, drag; the timeout of waitFor and waitForGone; advanceClock
  int minutes = 0;         // utcOffset
  bool on = false;         // focus (the window has it), network (reachable)
  Vector2 from, to;        // drag; move's `to`
  std::string file;        // dump
  int padCode = 0;         // pad: the PadButton; padAxis: the PadAxis
  float value = 0;         // padAxis
  std::string text;        // the step as written, for messages
};

struct Script {
  nlohmann::json prefs = nlohmann::json::object();  // key -> value, kinds from the key table
  std::vector<ScriptStep> steps;

  // Reads and checks the whole file; on a mistake `error` names the file, the step and the field.
  static std::optional<Script> Load(const std::filesystem::path& file, std::string& error);
  static std::optional<Script> Parse(const nlohmann::json& document, const std::string& origin,
                                     std::string& error);
};

}  // namespace gv
