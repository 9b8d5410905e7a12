/*
 * Runs the Animator in a small world and checks how its state machine moves: conditions and
 * triggers, exit times and blends, events, and layer weights. Each test loads a controller written
 * as JSON text, sets parameters, steps the world and looks at the state or at the calls received.
 * Changes to parameters act at the next step, so the order of setting and stepping is part of what
 * is tested. The expected times follow from clip length, speed and the time stepped.
 */
#include <string>

#include "AnimTestSupport.hpp"

namespace gv::test {
namespace {

// Idle loops; Run is entered on a condition given per case and leaves back to Idle on "Back".
std::string ConditionController(const std::string& condition) {
  // The condition is pasted in as text, so it has to be one complete JSON object. Idle has no
  // other way out, which means that reaching Run proves the condition held.
  return R"({"version": 1,
    "parameters": [
      {"name": "Running", "type": "bool"},
      {"name": "Stance", "type": "int", "default": 1},
      {"name": "Blend", "type": "float", "default": 0.5},
      {"name": "Go", "type": "trigger"},
      {"name": "Back", "type": "trigger"}],
    "layers": [{"name": "Base", "defaultState": "Idle",
      "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 0.5, "loop": true}],
      "transitions": [
        {"from": "Idle", "to": "Run", "conditions": [)" +
         condition + R"(]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Back", "mode": "trigger"}]}]}]})";
}

struct ConditionCase {
  const char* name;
  const char* condition;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*makeTrue)(Animator&);  // sets the parameters so that the condition holds
};

// With the defaults Stance 1 and Blend 0.5 none of the number rows holds at the start. "int less"
// has threshold 1 and Stance is 1, so it also shows that less is strict.
const ConditionCase kConditions[] = {
    {"bool true", R"({"parameter": "Running", "mode": "true"})",
     [](Animator& a) { a.SetBool("Running", true); }},
    {"bool false", R"({"parameter": "Running", "mode": "false"})",
     [](Animator& a) { a.SetBool("Running", false); }},
    {"int greater", R"({"parameter": "Stance", "mode": "greater", "threshold": 2})",
     [](Animator& a) { a.SetInt("Stance", 3); }},
    {"int less", R"({"parameter": "Stance", "mode": "less", "threshold": 1})",
     [](Animator& a) { a.SetInt("Stance", 0); }},
    {"int equals", R"({"parameter": "Stance", "mode": "equals", "threshold": 4})",
     [](Animator& a) { a.SetInt("Stance", 4); }},
    {"float greater", R"({"parameter": "Blend", "mode": "greater", "threshold": 0.75})",
     [](Animator& a) { a.SetFloat("Blend", 0.8f); }},
    {"float less", R"({"parameter": "Blend", "mode": "less", "threshold": 0.25})",
     [](Animator& a) { a.SetFloat("Blend", 0.1f); }},
    {"trigger", R"({"parameter": "Go", "mode": "trigger"})", [](Animator& a) { a.SetTrigger("Go"); }},
};

class AnimatorConditions : public AnimatorFixture {};

TEST_F(AnimatorConditions, EachKindHoldsOnlyOnceItsParameterIsSet) {
  for (const ConditionCase& c : kConditions) {
    SCOPED_TRACE(c.name);
    Load(ConditionController(c.condition));
    // "bool false" holds from the start: flip it first to see it gate.
    if (std::string(c.name) == "bool false") animator->SetBool("Running", true);
    // Five frames in Idle show that the condition really holds the transition back; one frame
    // after makeTrue must be enough to leave.
    world.Step(5);
    EXPECT_EQ(State(), "Idle");
    c.makeTrue(*animator);
    world.Step();
    EXPECT_EQ(State(), "Run");
    // Each row gets its own soldier. The extra step gives the world a frame to finish with the old
    // one before Load puts new pointers in the fixture.
    GameObject::Destroy(object);
    world.Step();
  }
}

TEST_F(AnimatorConditions, ParametersStartAtTheirDefaults) {
  Load(ConditionController(R"({"parameter": "Go", "mode": "trigger"})"));
  EXPECT_FALSE(animator->GetBool("Running"));
  EXPECT_EQ(animator->GetInt("Stance"), 1);
  EXPECT_FLOAT_EQ(animator->GetFloat("Blend"), 0.5f);
}

// A trigger stays set until a transition uses it or ResetTrigger clears it. Idle has no transition
// on Back, so Back survives the first step and sends Run home in the second.
TEST_F(AnimatorConditions, ATriggerStartsOneTransitionAndIsConsumed) {
  Load(ConditionController(R"({"parameter": "Go", "mode": "trigger"})"));
  animator->SetTrigger("Go");
  animator->SetTrigger("Back");  // waits: Run is not playing yet
  world.Step();
  EXPECT_EQ(State(), "Run");
  world.Step();
  EXPECT_EQ(State(), "Idle");  // Back was kept until Run could use it
  world.Step(10);
  EXPECT_EQ(State(), "Idle");  // and Go does not come back
  animator->SetTrigger("Go");
  animator->ResetTrigger("Go");
  world.Step();
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorConditions, AMissingOrMistypedParameterIsLoggedOnceAndChangesNothing) {
  Load(ConditionController(R"({"parameter": "Running", "mode": "true"})"));
  // Started after Load, so the counts cover the parameter calls alone.
  LogCapture log;
  // The same two mistakes are made three times over, yet each may be logged once.
  for (int i = 0; i < 3; ++i) {
    animator->SetBool("NoSuchFlag", true);
    animator->SetFloat("Running", 1.0f);
  }
  EXPECT_FALSE(animator->GetBool("NoSuchFlag"));
  EXPECT_EQ(log.Count("no parameter \"NoSuchFlag\""), 1);
  EXPECT_EQ(log.Count("\"Running\" of \"test\" is a bool, not a float"), 1);
  // Writing 1.0 to the bool did not turn it true, or Run would start here.
  world.Step();
  EXPECT_EQ(State(), "Idle");
}

// Shoot (0.5 s, looping) may go to Reload at 75% of a pass; Throw (1 s, once) leaves at its end.
const char* kExitController = R"({"version": 1,
  "parameters": [{"name": "Reload", "type": "bool"}, {"name": "Throw", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Shoot",
    "states": [{"name": "Shoot", "length": 0.5, "loop": true}, {"name": "Reload", "length": 1},
               {"name": "Throw", "length": 1}, {"name": "Idle", "length": 1, "loop": true}],
    "transitions": [
      {"from": "Shoot", "to": "Reload", "hasExitTime": true, "exitTime": 0.75,
       "conditions": [{"parameter": "Reload", "mode": "true"}]},
      {"from": "any state", "to": "Throw", "conditions": [{"parameter": "Throw", "mode": "trigger"}]},
      {"from": "Throw", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.25}]}]})";

class AnimatorExitTime : public AnimatorFixture {};

// Exit points come once per pass, at 0.75, 1.75 and so on. A check for "at least 0.75" would leave
// in the first frame after SetBool, at about 0.8 passes.
TEST_F(AnimatorExitTime, ALoopingStateLeavesOnlyAtItsExitPointOfAPass) {
  Load(kExitController);
  world.StepSeconds(0.4);  // 0.8 passes: past the first exit point, the condition not yet set
  animator->SetBool("Reload", true);
  world.StepSeconds(0.45);  // 1.7 passes: waiting for the next exit point, 1.75
  EXPECT_EQ(State(), "Shoot");
  world.StepSeconds(0.05);  // 1.8
  EXPECT_EQ(State(), "Reload");
}

TEST_F(AnimatorExitTime, AnyStateEntersOnceAndAnExitTimeBlendsOut) {
  Load(kExitController);
  animator->SetTrigger("Throw");
  world.Step();
  EXPECT_EQ(State(), "Throw");
  animator->SetTrigger("Throw");  // already playing Throw: not restarted
  world.StepSeconds(0.5);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.05f);
  // The second Throw was not used up while Throw played. Left set, it would start Throw again from
  // Idle through the any-state transition.
  animator->ResetTrigger("Throw");
  // 0.5 s and 0.55 s make 1.05 s of a 1 s clip, so the exit time of 1 has passed and the blend is
  // under way but not over.
  world.StepSeconds(0.55);  // the end of the clip starts the 0.25 s blend
  EXPECT_TRUE(animator->IsInTransition(0));
  // During a blend the state being left is still the current one, and the target is read as the
  // next one. They change places when the blend ends.
  EXPECT_EQ(State(), "Throw");
  EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Idle");
  world.StepSeconds(0.25);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(State(), "Idle");
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimatorExitTime, SpeedAndTheTimeScaleDriveTheClock) {
  Load(kExitController);
  animator->speed = 2;
  world.StepSeconds(0.25);  // 0.5 s of clip time: one whole pass of Shoot
  // 0.25 s at speed 2 is 0.5 s of a 0.5 s clip. The value counts passes and does not wrap back to
  // 0 for a looping state.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 0.05f);
  // With the clock running, 0.5 s at speed 2 would add two passes and give 3. The scale is shared
  // static state, so it is set back to 1 before the test ends.
  Time::SetTimeScale(0);
  world.StepSeconds(0.5);
  Time::SetTimeScale(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 0.05f);
}

// A receiver that notes the calls of the events.
class Receiver : public Behaviour {
 public:
  // One list for both methods, so the order between them is kept as well.
  std::vector<std::string> calls;

 protected:
  // Events find their receiver by these registered names, which must match the "function" entries
  // of the controller text.
  void Awake() override {
    // Only a plain method: an event's int argument falls back to it.
    RegisterMethod("OpenGun", [this] { calls.push_back("OpenGun"); });
    RegisterMethod("Footstep", [this](int foot) { calls.push_back("Footstep " + std::to_string(foot)); });
  }
};

// Footstep at 0.75 is written before the one at 0.25, so firing in file order would show up as a
// wrong sequence. The Arms layer has weight 0, and its events are still expected.
const char* kEventController = R"({"version": 1,
  "layers": [
    {"name": "Base", "states": [{"name": "Walk", "length": 1, "loop": true, "events": [
      {"time": 0.75, "function": "Footstep", "intParameter": 2},
      {"time": 0.25, "function": "Footstep", "intParameter": 1}]}]},
    {"name": "Arms", "weight": 0, "states": [{"name": "Open", "length": 0.5, "events": [
      {"time": 0.1, "function": "OpenGun", "intParameter": 3}, {"time": 0.2, "function": "Nobody"}]}]}]})";

class AnimatorEvents : public AnimatorFixture {};

TEST_F(AnimatorEvents, FireOncePerPassInClipOrderWithTheirIntArgument) {
  LogCapture log;
  Load(kEventController);
  auto* receiver = object->AddComponent<Receiver>();
  // 2.5 passes of the 1 s Walk: Footstep 1 falls at 0.25, 1.25 and 2.25 s, Footstep 2 at 0.75 and
  // 1.75 s. Open does not loop, so OpenGun comes once, at 0.1 s and first of all.
  world.StepSeconds(2.5);
  const std::vector<std::string> expected = {"OpenGun",    "Footstep 1", "Footstep 2",
                                             "Footstep 1", "Footstep 2", "Footstep 1"};
  EXPECT_EQ(receiver->calls, expected);
  EXPECT_EQ(log.Count("\"Nobody\""), 1);  // no receiver: said once, the clip plays on
}

TEST_F(AnimatorEvents, AnEventThatDestroysItsObjectEndsThePass) {
  Load(kEventController);
  auto* receiver = object->AddComponent<Receiver>();
  int steps = 0;
  // Takes the place of the Receiver's own Footstep method, so both footstep events of the clip
  // would arrive here.
  receiver->RegisterMethod("Footstep", [&](int) {
    ++steps;
    GameObject::Destroy(object);
  });
  world.Step();
  animator->speed = 4;
  // A single frame of 0.3 s is needed; StepSeconds would spread the time over many frames, and the
  // events would not fall due together. After the first one destroys the object, the second must
  // not be called.
  world.world().Step(0.3);  // 1.2 passes in one frame: both footsteps are due
  EXPECT_EQ(steps, 1);
}

TEST_F(AnimatorEvents, AnEventThatReplacesTheControllerEndsThePassSafely) {
  Load(kEventController);
  auto* receiver = object->AddComponent<Receiver>();
  int steps = 0;
  receiver->RegisterMethod("Footstep", [&](int) {
    ++steps;
    // The call comes from inside the event pass of that very controller, so the animator has to
    // keep it alive until the pass has ended.
    animator->SetController(nullptr);  // frees the running controller's last other owner
  });
  animator->speed = 4;
  world.world().Step(0.3);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(animator->layerCount(), 0);
}

// Base names no weight and gets 1, Arms has 0 from the file. A weight of 3 is cut to 1, and an
// index without a layer is logged once and otherwise ignored.
TEST_F(AnimatorEvents, LayerWeightsStartFromTheFileAndClamp) {
  LogCapture log;
  Load(kEventController);
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
  animator->SetLayerWeight(1, 0.4f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.4f);
  animator->SetLayerWeight(1, 3.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  animator->SetLayerWeight(7, 1.0f);
  animator->SetLayerWeight(7, 1.0f);
  EXPECT_EQ(log.Count("no layer 7"), 1);
  // Neither layer names a defaultState, so the first state in the list plays.
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Open");
}

}  // namespace
}  // namespace gv::test
