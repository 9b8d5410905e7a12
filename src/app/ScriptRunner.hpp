#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/ReplayFile.hpp"
#include "app/Script.hpp"
#include "platform/core/Core.hpp"

namespace gv {

// Plays a script's steps in order through the touch input, exactly as fingers would, on the
// unscaled clock (so a paused game still moves on). Kept across scene loads. A step that names a
// missing, inactive or non-interactable object, a waitFor past its timeout or a dump that cannot
// be written fails the run.
class ScriptRunner : public Behaviour {
 public:
  Script script;
  // Writes the dump to a file; false, with the reason in `error`, fails the step.
  std::function<bool(const std::string& file, std::string& error)> dump;
  // Told of each move of the calendar clock the script makes (a recording keeps them).
  std::function<void(const ReplayClockStep&)> onClockStep;
  bool finished() const { return finished_; }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 protected:
  void Start() override { StartCoroutine(Run()); }

 private:
  Routine Run();
  Routine Play(const ScriptStep& step);
  Routine Slide(int finger, Vector2 from, Vector2 to, double seconds);
  // The object's screen centre for a finger, or a failure naming the step.
  bool Target(const ScriptStep& step, bool mustBeInteractable, Vector2& centre);
  void Fail(const ScriptStep& step, const std::string& why);

  std::map<std::string, int> fingers_;  // fingers held down by "down" until their "up"
  std::map<int, Vector2> fingerAt_;
  int nextFinger_ = 1;
  bool finished_ = false;
  std::string failure_;
};

// The object a script names: a name or a path from a scene root, active or not.
GameObject* FindScriptObject(const std::string& nameOrPath);

}  // namespace gv
