/*
 * Checks when coroutine steps and named delayed calls run, by comparing the frame numbers they log
 * with the expected ones. Each test creates a TestWorld, then a Runner on a new object, starts
 * work on it and moves the world on with Step; the resumed code appends to that Runner's log. The
 * expected numbers follow from 60 frames a second, so a wait of 0.5 s ends at frame 30. The log
 * lives in the Runner, so it can be read only while the object exists.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Notes the frame at which each step of its routines is reached.
class Runner : public Behaviour {
 public:
  std::vector<std::string> log;

  Routine GameWait(double seconds) {
    // Reached inside StartCoroutine, before any Step: a routine runs at once up to its first wait.
    log.push_back("start");
    co_await wait(seconds);
    log.push_back(Cat("game@", Time::frameCount()));
  }
  Routine RealWait(double seconds) {
    co_await waitRealtime(seconds);
    log.push_back(Cat("real@", Time::frameCount()));
  }
  Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      co_await nextFrame();
      log.push_back(Cat("frame@", Time::frameCount()));
    }
  }
  Routine StopsItself() {
    StopAllCoroutines();
    log.push_back("after stop");  // the code up to the next wait still runs, nothing after it
    co_await nextFrame();
    log.push_back("never");
  }
  Routine Child() {
    co_await wait(0.5);
    log.push_back(Cat("child@", Time::frameCount()));
  }
  Routine Parent() {
    co_await Child();
    log.push_back(Cat("parent@", Time::frameCount()));
  }
  Routine UntilFlag() {
    co_await until([this] { return flag; });
    log.push_back(Cat("flag@", Time::frameCount()));
  }
  bool flag = false;
  // Static, so it can still be read after the Runner and its log are destroyed.
  static inline int pings = 0;

 protected:
  void Awake() override {
    // The delayed-call functions refer to the callback by this string, so it must match the one
    // the tests pass.
    RegisterMethod("Ping", [this] {
      ++pings;
      log.push_back(Cat("ping@", Time::frameCount()));
    });
  }
};

Runner* MakeRunner() { return GameObject::Create("runner")->AddComponent<Runner>(); }

TEST(Routine, WaitsOnGameAndRealTime) {
  TestWorld tw;
  Runner* r = MakeRunner();
  r->StartCoroutine(r->GameWait(1.5));
  r->StartCoroutine(r->RealWait(1.0));
  // Runs past both ends: 1.0 s is frame 60 and 1.5 s is frame 90, so the wait started second logs
  // first.
  tw.Step(100);
  EXPECT_EQ(r->log, (std::vector<std::string>{"start", "real@60", "game@90"}));
}

TEST(Routine, RealTimeRunsWhileTheTimeScaleIsZero) {
  TestWorld tw;
  Runner* r = MakeRunner();
  Time::Pause();
  r->StartCoroutine(r->GameWait(0.5));
  r->StartCoroutine(r->RealWait(0.5));
  tw.Step(60);
  EXPECT_EQ(r->log, (std::vector<std::string>{"start", "real@30"}));
  EXPECT_EQ(Time::time(), 0.0f);
}

TEST(Routine, NextFrameAndConditions) {
  TestWorld tw;
  Runner* r = MakeRunner();
  r->StartCoroutine(r->Frames());
  r->StartCoroutine(r->UntilFlag());
  // Frames logs at 1 and 2 here. The flag set afterwards is first seen in frame 3, where Frames,
  // started earlier, logs before UntilFlag.
  tw.Step(2);
  r->flag = true;
  tw.Step(2);
  EXPECT_EQ(r->log, (std::vector<std::string>{"frame@1", "frame@2", "frame@3", "flag@3"}));
}

TEST(Routine, StoppedByDeactivationAndNotRestartedByReactivation) {
  TestWorld tw;
  Runner* r = MakeRunner();
  GameObject* parent = GameObject::Create("parent");
  r->transform()->SetParent(parent->transform());
  r->StartCoroutine(r->GameWait(0.1));
  // Switching off the parent is enough to stop the child's routine. Its 0.1 s wait would have
  // ended at frame 6, well within the 30 steps below, so the absent "game@" entry shows it was
  // dropped and not merely delayed.
  parent->SetActive(false);
  parent->SetActive(true);
  tw.Step(30);
  EXPECT_EQ(r->log, (std::vector<std::string>{"start"}));
  parent->SetActive(false);
  EXPECT_FALSE(r->StartCoroutine(r->GameWait(0.1))) << "no routine starts on an inactive object";
}

TEST(Routine, StopByHandleStopAllAndSelfStop) {
  TestWorld tw;
  Runner* r = MakeRunner();
  RoutineId a = r->StartCoroutine(r->GameWait(0.1));
  r->StartCoroutine(r->RealWait(0.1));
  EXPECT_TRUE(r->IsRunning(a));
  r->StopCoroutine(a);
  EXPECT_FALSE(r->IsRunning(a));
  r->StopAllCoroutines();
  r->StartCoroutine(r->StopsItself());
  tw.Step(30);
  EXPECT_EQ(r->log, (std::vector<std::string>{"start", "after stop"}));
}

TEST(Routine, AwaitingAnotherRoutineWaitsForItsEnd) {
  TestWorld tw;
  Runner* r = MakeRunner();
  r->StartCoroutine(r->Parent());
  tw.Step(40);
  // The child's wait ends at frame 30 and the parent resumes in that same frame, not one later.
  EXPECT_EQ(r->log, (std::vector<std::string>{"child@30", "parent@30"}));
}

TEST(DelayedCall, ZeroDelayWaitsOneFrameAndCallsSurviveDeactivation) {
  TestWorld tw;
  Runner* r = MakeRunner();
  r->Invoke("Ping", 0);
  EXPECT_TRUE(r->log.empty());
  tw.Step();
  // Requested at frame 1, so it is due 30 frames later, at 31, with the object inactive by then.
  r->Invoke("Ping", 0.5);
  r->gameObject()->SetActive(false);
  tw.Step(40);
  EXPECT_EQ(r->log, (std::vector<std::string>{"ping@1", "ping@31"}));
}

TEST(DelayedCall, FrozenWhilePausedCancelledByNameAndGoneWithTheObject) {
  TestWorld tw;
  Runner* r = MakeRunner();
  r->Invoke("Ping", 0.5);
  Time::Pause();
  tw.Step(60);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  r->CancelInvoke("Ping");
  EXPECT_FALSE(r->IsInvoking("Ping"));
  Time::SetTimeScale(1);
  r->Invoke("Ping", 0.1);
  GameObject::Destroy(r->gameObject());
  // The counter is shared by every Runner in the process, so pings from earlier tests have to be
  // cleared first.
  Runner::pings = 0;
  tw.Step(30);
  EXPECT_EQ(Runner::pings, 0) << "a delayed call dies with its object";
}

TEST(DelayedCall, RepeatingKeepsItsRate) {
  TestWorld tw;
  Runner* r = MakeRunner();
  r->InvokeRepeating("Ping", 0.5, 0.5);
  tw.Step(61);
  EXPECT_EQ(r->log, (std::vector<std::string>{"ping@30", "ping@60"}));
}

}  // namespace
}  // namespace gv::test
