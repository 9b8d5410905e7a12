/*
 * Steps a cut-scene timeline through a test world and checks which events reach a component on the
 * same object, and at what game time. The fixture creates its object inactive, so a test first
 * assigns a sequence and then activates the object to start playback. The list of heard events is
 * never cleared, so what a test expects after a replay includes the events of the earlier run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/CutSceneTimeline.hpp"
#include "platform/core/Core.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Writes down the events it receives with the game time they came at.
class Stage : public Behaviour {
 public:
  std::vector<std::pair<std::string, float>> heard;

 protected:
  void Awake() override {
    for (const char* name : {"CameraMove", "Explosion", "FreeFigures", "Hide"})
      RegisterMethod(name, [this, n = std::string(name)] {
        heard.emplace_back(n, Time::time());
        // The captured name is a std::string, so this compares text; a captured const char* would
        // compare addresses. The event is recorded before the object is hidden, so "Hide" itself
        // is in the list.
        if (n == "Hide") gameObject()->SetActive(false);
      });
  }
};

std::shared_ptr<const CutSceneTimelineDef> Sequence(std::vector<AnimationEventDef> events, float length = 5) {
  return std::make_shared<const CutSceneTimelineDef>(CutSceneTimelineDef{"test", length, std::move(events)});
}

struct Timeline : ::testing::Test {
  TestWorld tw;
  GameObject* object = GameObject::Create("Timeline", nullptr, false);
  Stage* stage = object->AddComponent<Stage>();
  CutSceneTimeline* timeline = object->AddComponent<CutSceneTimeline>();
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, at] : stage->heard) names.push_back(name);
    return names;
  }
};

TEST_F(Timeline, FiresItsEventsInTimeOrderOnGameTimeOnceShown) {
  // Listed out of order, so firing in list order would fail. The last event lies exactly at the
  // default length of 5.
  timeline->timeline = Sequence({{3, "FreeFigures"}, {0.5f, "CameraMove"}, {2, "Explosion"}, {5, "Explosion"}});
  tw.StepSeconds(1);
  EXPECT_TRUE(stage->heard.empty());  // nothing plays while hidden
  object->SetActive(true);
  const float shownAt = Time::time();
  tw.StepSeconds(2.1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CameraMove", "Explosion"}));
  // An event is heard on a frame, so it can be up to one sixtieth of a second off its set time.
  EXPECT_NEAR(stage->heard[0].second - shownAt, 0.5, 1.0 / 60 + 1e-4);
  // A pause holds the sequence where it is.
  Time::Pause();
  tw.StepSeconds(3);
  EXPECT_EQ(stage->heard.size(), 2u);
  Time::SetTimeScale(1);
  // 2.1 + 3 = 5.1 s of play, just past the end.
  tw.StepSeconds(3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CameraMove", "Explosion", "FreeFigures", "Explosion"}));
  EXPECT_FALSE(timeline->playing());  // the event at its very end fired, and it stopped there
}

TEST_F(Timeline, HidingStopsItAndShowingAgainPlaysFromTheStart) {
  timeline->timeline = Sequence({{1, "CameraMove"}, {1.5f, "Hide"}, {2, "Explosion"}});
  object->SetActive(true);
  tw.StepSeconds(3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CameraMove", "Hide"}));  // hidden by its own event
  object->SetActive(true);
  // 1.2 s passes the event at 1 but not the one at 1.5. Resuming from the hiding point would have
  // given "Explosion" instead.
  tw.StepSeconds(1.2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"CameraMove", "Hide", "CameraMove"}));
  EXPECT_NEAR(timeline->time(), 1.2, 0.02);
}

}  // namespace
}  // namespace gv::test
