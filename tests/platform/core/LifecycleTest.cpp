#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

using List = std::vector<std::string>;

Recorder* MakeRecorder(const std::string& name, List& log, Transform* parent = nullptr, bool active = true) {
  // Wired while inactive, as a template is, so that Awake is recorded too.
  GameObject* o = GameObject::Create(name, parent, false);
  auto* r = o->AddComponent<Recorder>();
  r->log = &log;
  o->SetActive(active);
  return r;
}

TEST(Lifecycle, WholeLifeOfOneBehaviourInOrder) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  Recorder* r = MakeRecorder("a", log);
  tw.Step();  // 1/60 s: no physics step yet
  tw.Step();  // 2/60 s > 0.02 s: one physics step
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  GameObject::Destroy(r->gameObject());
  tw.Step();
  EXPECT_EQ(log, (List{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:FixedUpdate",
                       "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnEnable", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, ChildrenFollowTheirParentsActivation) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  Recorder* parent = MakeRecorder("parent", log, nullptr, false);
  Recorder* child = MakeRecorder("child", log, parent->transform());
  for (auto* r : {parent, child}) r->recordFrames = false;
  EXPECT_TRUE(log.empty()) << "nothing wakes under an inactive parent";
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());

  parent->gameObject()->SetActive(true);
  parent->gameObject()->SetActive(true);  // already active: nothing
  parent->gameObject()->SetActive(false);
  child->gameObject()->SetActive(false);
  parent->gameObject()->SetActive(true);  // the child stays inactive by its own flag
  EXPECT_EQ(log, (List{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable", "parent:OnDisable",
                       "child:OnDisable", "parent:OnEnable"}));
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  Recorder* r = MakeRecorder("r", log);
  r->recordFrames = false;
  GameObject* hidden = GameObject::Create("hidden", nullptr, false);
  r->transform()->SetParent(hidden->transform());
  EXPECT_FALSE(r->gameObject()->activeInHierarchy());
  EXPECT_EQ(log, (List{"r:Awake", "r:OnEnable", "r:OnDisable"}));
}

TEST(Lifecycle, DisabledBehaviourAwakesButNeitherEnablesNorStarts) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  GameObject* o = GameObject::Create("o", nullptr, false);
  auto* r = o->AddComponent<Recorder>();
  r->log = &log;
  r->recordFrames = false;
  r->SetEnabled(false);
  o->SetActive(true);
  tw.Step();
  r->SetEnabled(true);
  tw.Step();
  EXPECT_EQ(log, (List{"o:Awake", "o:OnEnable", "o:Start"}));
}

// A template wires its fields before Awake: a batch holds the callbacks until it closes, and
// the copy that stays inactive does not wake at all.
TEST(Lifecycle, BatchHoldsAwakeUntilTheObjectsAreWired) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  {
    World::Batch batch(tw.world());
    MakeRecorder("first", log)->recordFrames = false;
    MakeRecorder("second", log)->recordFrames = false;
    MakeRecorder("inactive", log, nullptr, false);
    log.push_back("built");
  }
  EXPECT_EQ(log, (List{"built", "first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable"}));
}

// Objects created, destroyed and deactivated during an update pass take effect without
// disturbing it: the destroyed object does not run again, the created one joins next frame.
class Meddler : public Behaviour {
 public:
  List* log = nullptr;
  GameObject* victim = nullptr;
  GameObject* sleeper = nullptr;

 protected:
  void Update() override {
    log->push_back("meddler:Update");
    if (!victim) return;
    GameObject::Destroy(victim);
    GameObject::Destroy(victim);  // twice is safe
    sleeper->SetActive(false);
    MakeRecorder("newborn", *log)->recordFrames = true;
    victim = nullptr;
  }
};

TEST(Lifecycle, ChangesDuringAnUpdatePassAreSafe) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  GameObject* m = GameObject::Create("m");
  auto* meddler = m->AddComponent<Meddler>();
  Recorder* victim = MakeRecorder("victim", log);
  Recorder* sleeper = MakeRecorder("sleeper", log);
  victim->recordFrames = sleeper->recordFrames = false;
  meddler->log = &log;
  meddler->victim = victim->gameObject();
  meddler->sleeper = sleeper->gameObject();
  Handle<Recorder> victimHandle = victim;
  log.clear();

  tw.Step();
  EXPECT_EQ(log, (List{"victim:Start", "sleeper:Start", "meddler:Update", "sleeper:OnDisable", "newborn:Awake",
                       "newborn:OnEnable", "victim:OnDisable", "victim:OnDestroy"}));
  EXPECT_TRUE(victimHandle.destroyed());
  log.clear();
  tw.Step();
  EXPECT_EQ(log, (List{"newborn:Start", "newborn:FixedUpdate", "meddler:Update", "newborn:Update",
                       "newborn:LateUpdate"}));
}

// Only LateUpdate: the frame stops calling its empty Update and FixedUpdate, never its LateUpdate.
class LateOnly : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void LateUpdate() override { log->push_back(name() + ":LateUpdate"); }
};

// The frame's passes keep what they know of each behaviour (empty callbacks, Start done, disabled)
// in its place in the update order; destruction closes gaps in that order, so every place moves.
TEST(Lifecycle, EveryBehaviourKeepsItsCallbacksWhileOthersComeAndGo) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  Recorder* first = MakeRecorder("first", log);
  GameObject* lateObject = GameObject::Create("late");
  lateObject->AddComponent<LateOnly>()->log = &log;
  Recorder* second = MakeRecorder("second", log);
  Recorder* third = MakeRecorder("third", log);
  for (auto* r : {first, second, third}) r->recordFrames = false;
  tw.Step();
  GameObject::Destroy(first->gameObject());  // every later place moves up by one
  GameObject::Destroy(second);               // a component alone
  tw.Step();
  log.clear();
  third->SetEnabled(false);
  third->SetEnabled(true);
  third->recordFrames = true;
  tw.Step();
  tw.Step();
  EXPECT_EQ(log, (List{"third:OnDisable", "third:OnEnable",                                   //
                       "third:FixedUpdate", "third:Update", "late:LateUpdate", "third:LateUpdate",  //
                       "third:FixedUpdate", "third:Update", "late:LateUpdate", "third:LateUpdate"}));
}

// Only Update is its own: the other passes skip it once they have seen their empty callbacks.
class UpdateOnly : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void Update() override { log->push_back(name() + ":Update"); }
};

class Idle : public Behaviour {};

// The passes step over runs of behaviours they skip several at a time: whatever the places of
// the running ones among disabled, inactive and empty ones, each runs once a pass, in order, also
// after destroyed ones have left gaps that the end of the frame closes.
TEST(Lifecycle, APassRunsExactlyTheRunningBehavioursWhereverTheyStand) {
  List log;
  TestWorld tw;
  std::vector<UpdateOnly*> all;
  for (int i = 0; i < 21; ++i) {
    GameObject* o = GameObject::Create(Cat("b", i));
    all.push_back(o->AddComponent<UpdateOnly>());
    all.back()->log = &log;
    o->AddComponent<Idle>();  // every pass skips it once it has seen its empty callbacks
  }
  const auto updated = [&] {
    log.clear();
    tw.Step();
    return log;
  };
  const auto names = [](std::initializer_list<int> at) {
    List out;
    for (int i : at) out.push_back(Cat("b", i, ":Update"));
    return out;
  };
  tw.Step();
  for (int i : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 17, 18}) all[static_cast<size_t>(i)]->SetEnabled(false);
  all[20]->gameObject()->SetActive(false);
  EXPECT_EQ(updated(), names({7, 8, 15, 16, 19}));
  all[20]->gameObject()->SetActive(true);
  all[8]->SetEnabled(false);
  all[0]->SetEnabled(true);
  EXPECT_EQ(updated(), names({0, 7, 15, 16, 19, 20}));
  for (int i : {1, 7, 15}) GameObject::Destroy(all[static_cast<size_t>(i)]->gameObject());
  tw.Step();  // the gaps close at the frame's end
  EXPECT_EQ(updated(), names({0, 16, 19, 20}));
  all[2]->SetEnabled(true);
  EXPECT_EQ(updated(), names({0, 2, 16, 19, 20}));
}

// A Start that switches other behaviours on: the one placed after it in the update order starts in
// the same pass, the one placed before it and the one created by it in the next frame; one
// enabled and disabled again, or destroyed, before its first frame never starts.
class Starter : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  GameObject* earlier = nullptr;
  GameObject* later = nullptr;

 protected:
  void Start() override {
    log->push_back("starter:Start");
    earlier->SetActive(true);
    later->SetActive(true);
    GameObject* born = GameObject::Create("born", nullptr, false);
    born->AddComponent<Recorder>()->log = log;
    born->GetComponent<Recorder>()->recordFrames = false;
    born->SetActive(true);
  }
};

TEST(Lifecycle, StartsSwitchedOnDuringTheStartPassKeepTheUpdateOrder) {
  List log;  // outlives the world, whose end still calls OnDisable and OnDestroy
  TestWorld tw;
  Recorder* earlier = MakeRecorder("earlier", log, nullptr, false);
  auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
  Recorder* later = MakeRecorder("later", log, nullptr, false);
  Recorder* flicker = MakeRecorder("flicker", log);
  Recorder* doomed = MakeRecorder("doomed", log);
  for (Recorder* r : {earlier, later, flicker, doomed}) r->recordFrames = false;
  starter->log = &log;
  starter->earlier = earlier->gameObject();
  starter->later = later->gameObject();
  flicker->SetEnabled(false);
  GameObject::Destroy(doomed->gameObject());
  log.clear();
  tw.Step();
  EXPECT_EQ(log, (List{"starter:Start", "earlier:Awake", "earlier:OnEnable", "later:Awake", "later:OnEnable",
                       "born:Awake", "born:OnEnable", "later:Start", "doomed:OnDisable", "doomed:OnDestroy"}));
  log.clear();
  tw.Step();
  EXPECT_EQ(log, (List{"earlier:Start", "born:Start"}));
  log.clear();
  flicker->SetEnabled(true);
  tw.Step();
  EXPECT_EQ(log, (List{"flicker:OnEnable", "flicker:Start"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
  TestWorld tw;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  Handle<GameObject> parentHandle = parent, childHandle = child;
  GameObject::Destroy(parent);
  EXPECT_TRUE(parentHandle) << "still there until the frame ends";
  EXPECT_TRUE(child->destroyPending());
  tw.Step();
  EXPECT_TRUE(parentHandle.destroyed());
  EXPECT_TRUE(childHandle.destroyed());
}

}  // namespace
}  // namespace gv::test
