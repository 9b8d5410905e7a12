/*
 * Plays a parsed script as a coroutine, turning each step into injected touch or pad input, a
 * clock or device change, a wait or a dump. Run takes the steps in order and awaits Play for each,
 * so a step has ended before the next begins. Steps that touch an object go through Target, which
 * looks it up and yields its screen centre. Down, Move and Up share `fingers_`, from object name
 * to finger number, and `fingerAt_`, the finger's last position. Fail records a reason, and Run
 * stops at the first step that leaves one.
 */
#include "app/ScriptRunner.hpp"

#include "platform/core/WallClock.hpp"
#include "platform/device/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

namespace {

// True when the object's name and its ancestors' names end with the path's parts
// ("PausePanel/RestartButton" matches ".../PausePanel/RestartButton").
bool PathEndsWith(const GameObject* o, const std::vector<std::string>& parts) {
  // Whole names are compared from the last part upwards, so "Button" does not match
  // "RestartButton". A path with more parts than the object has ancestors runs out of transforms
  // and fails.
  const Transform* t = o->transform();
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (!t || t->gameObject()->name != *part) return false;
    t = t->parent();
  }
  return true;
}

// "PausePanel/RestartButton" has its slash at 10, giving characters 0 to 9 and then everything
// from 11. A leading slash produces an empty first part, which only an object with an empty name
// would match.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(path.substr(start, slash - start));
  parts.push_back(path.substr(start));
  return parts;
}

}  // namespace

GameObject* FindScriptObject(const std::string& nameOrPath) {
  // An active match wins over an inactive one, so that a failure can say "inactive" rather than
  // "missing" only when no active object answers to the name.
  const std::vector<std::string> parts = SplitPath(nameOrPath);
  GameObject* inactive = nullptr;
  for (GameObject* o : World::current().objects()) {
    // An object about to be destroyed is passed over, so waitForGone already counts it as gone.
    if (o->destroyPending() || !PathEndsWith(o, parts)) continue;
    if (o->activeInHierarchy()) return o;
    if (!inactive) inactive = o;
  }
  return inactive;
}

// Keeps the first reason only. It does not end the step, so the caller must return after it.
void ScriptRunner::Fail(const ScriptStep& step, const std::string& why) {
  if (failure_.empty()) failure_ = Cat("script step ", step.text, ": ", why);
}

// `centre` is written only when this returns true.
bool ScriptRunner::Target(const ScriptStep& step, bool mustBeInteractable, Vector2& centre) {
  GameObject* o = FindScriptObject(step.object);
  if (!o) {
    Fail(step, Cat("there is no object \"", step.object, "\""));
    return false;
  }
  if (!o->activeInHierarchy()) {
    Fail(step, Cat("\"", step.object, "\" is inactive"));
    return false;
  }
  auto* rect = o->GetComponent<RectTransform>();
  if (!rect) {
    Fail(step, Cat("\"", step.object, "\" is not on the screen (no rect)"));
    return false;
  }
  if (mustBeInteractable) {
    auto* selectable = o->GetComponent<Selectable>();
    // An object without a Selectable can still be touched, but its canvas group state must allow
    // it in either case.
    if ((selectable && !selectable->IsInteractable()) || !CanvasGroup::StateOf(o).interactable) {
      Fail(step, Cat("\"", step.object, "\" is not interactable"));
      return false;
    }
  }
  const Rect r = rect->ScreenRect();
  centre = {r.x + r.width / 2, r.y + r.height / 2};
  return true;
}

// The finger must already be down. With 0 seconds the loop is skipped and one move goes straight
// to `to`, so the division never sees zero.
Routine ScriptRunner::Slide(int finger, Vector2 from, Vector2 to, double seconds) {
  const double start = Time::unscaledTime();
  while (Time::unscaledTime() - start < seconds) {
    co_await nextFrame();
    // Sliding x from 100 to 300 over 2 s, a frame at 0.5 s gives k = 0.25 and x = 150. The cap at
    // 1 keeps a late last frame from overshooting.
    const float k = static_cast<float>(std::min(1.0, (Time::unscaledTime() - start) / seconds));
    const Vector2 p = Vector2::Lerp(from, to, k);
    Input::InjectMove(finger, p);
    fingerAt_[finger] = p;
  }
  Input::InjectMove(finger, to);
  fingerAt_[finger] = to;
}

// `step` refers into `script.steps` and is used across waits, so that list must not change while a
// run is going.
Routine ScriptRunner::Play(const ScriptStep& step) {
  Vector2 centre;
  switch (step.kind) {
    case ScriptStep::Kind::Wait: co_await waitRealtime(step.seconds); break;
    case ScriptStep::Kind::Press:
    case ScriptStep::Kind::Hold: {
      if (!Target(step, true, centre)) co_return;
      // Each touch takes a new number, so it cannot be confused with a finger that a "down" step
      // still holds.
      const int finger = nextFinger_++;
      Input::InjectDown(finger, centre);
      if (step.kind == ScriptStep::Kind::Hold) co_await waitRealtime(step.seconds);
      Input::InjectUp(finger);
      // The touch begins in the next frame and ends in the one after: the click has landed
      // before the next step looks at the screen.
      co_await nextFrame();
      co_await nextFrame();
      break;
    }
    case ScriptStep::Kind::Down: {
      if (!Target(step, true, centre)) co_return;
      const int finger = nextFinger_++;
      // The key is the name as the script writes it, so later "move" and "up" steps must spell it
      // the same way, path included.
      fingers_[step.object] = finger;
      fingerAt_[finger] = centre;
      Input::InjectDown(finger, centre);
      co_await nextFrame();
      break;
    }
    case ScriptStep::Kind::Up: {
      // The object is not looked up again, so a finger can be lifted even after its object was
      // hidden or destroyed.
      auto it = fingers_.find(step.object);
      if (it == fingers_.end()) {
        Fail(step, Cat("no finger is down on \"", step.object, "\""));
        co_return;
      }
      Input::InjectUp(it->second);
      fingers_.erase(it);
      co_await nextFrame();
      break;
    }
    case ScriptStep::Kind::Move: {
      auto it = fingers_.find(step.object);
      if (it == fingers_.end()) {
        Fail(step, Cat("no finger is down on \"", step.object, "\""));
        co_return;
      }
      // The start is wherever the last "down" or "move" left the finger, so consecutive moves join
      // up.
      co_await Slide(it->second, fingerAt_[it->second], step.to, step.seconds);
      break;
    }
    case ScriptStep::Kind::Drag: {
      // A drag works on screen points alone: it needs no object, and it is not entered in
      // `fingers_`, so "move" and "up" cannot reach it.
      const int finger = nextFinger_++;
      Input::InjectDown(finger, step.from);
      fingerAt_[finger] = step.from;
      co_await Slide(finger, step.from, step.to, step.seconds);
      Input::InjectUp(finger);
      co_await nextFrame();
      co_await nextFrame();
      break;
    }
    case ScriptStep::Kind::Pad:
    case ScriptStep::Kind::PadAxis: {
      // The first pad step plugs the pad in.
      if (!Input::pad().connected) Input::InjectPadConnected(true);
      // The axis keeps its value when the step ends; a later step with value 0 brings it back to
      // rest.
      if (step.kind == ScriptStep::Kind::PadAxis) {
        Input::InjectPadAxis(static_cast<PadAxis>(step.padCode), step.value);
        co_await nextFrame();
        break;
      }
      const auto button = static_cast<PadButton>(step.padCode);
      Input::InjectPadButton(button, true);
      if (step.seconds > 0) co_await waitRealtime(step.seconds);
      Input::InjectPadButton(button, false);
      // Down in the next frame and up in the one after, as a finger's press.
      co_await nextFrame();
      co_await nextFrame();
      break;
    }
    case ScriptStep::Kind::WaitFor:
    case ScriptStep::Kind::WaitForGone: {
      const bool gone = step.kind == ScriptStep::Kind::WaitForGone;
      const double giveUpAt = Time::unscaledTime() + step.seconds;
      for (;;) {
        GameObject* o = FindScriptObject(step.object);
        const bool shown = o && o->activeInHierarchy();
        // waitFor leaves when the object is shown, waitForGone when it is not; missing and
        // inactive both count as not shown. This test comes before the deadline, so a change seen
        // in the last frame still succeeds.
        if (shown != gone) break;
        if (Time::unscaledTime() >= giveUpAt) {
          Fail(step, Cat("\"", step.object, "\" did not ", gone ? "go" : "become active", " within ", step.seconds,
                         " s"));
          co_return;
        }
        co_await nextFrame();
      }
      break;
    }
    case ScriptStep::Kind::AdvanceClock:
      WallClock::Advance(step.seconds);
      // The callback gets either seconds or an offset, with the other left empty.
      if (onClockStep) onClockStep({step.seconds, std::nullopt});
      break;
    case ScriptStep::Kind::UtcOffset:
      // The clock takes seconds while the step and the callback use minutes: 120 becomes 7200.
      WallClock::SetUtcOffset(step.minutes * 60);
      if (onClockStep) onClockStep({std::nullopt, step.minutes});
      break;
    case ScriptStep::Kind::Focus: Device::SetApplicationFocus(step.on); break;
    case ScriptStep::Kind::Network:
      Device::SetInternetReachability(step.on ? NetworkReachability::ReachableViaLocalAreaNetwork
                                              : NetworkReachability::NotReachable);
      break;
    case ScriptStep::Kind::Dump: {
      std::string error;
      // Without a `dump` callback the step does nothing and passes.
      if (dump && !dump(step.file, error)) Fail(step, error);
      break;
    }
  }
}

Routine ScriptRunner::Run() {
  // The first step sees the first scene, not the empty world before it.
  co_await until([] { return SceneManager::sceneCount() > 0; });
  for (const ScriptStep& step : script.steps) {
    co_await Play(step);
    if (failed()) break;
  }
  // Set after a failure as well, so `failed()` must be asked to tell how the run ended.
  finished_ = true;
}

}  // namespace gv
