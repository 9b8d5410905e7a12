/*
 * Checks when posted callbacks run relative to frames, to Update and to each other. Both tests
 * step a world and compare a log of names and frame numbers, so a callback that is early, late or
 * out of order changes the expected list.
 */
#include "platform/sdk/SdkCallbacks.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Records its Update, and posts a callback from inside it on its first frame.
class Poster : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void Update() override {
    log->push_back(Cat("Update ", Time::frameCount()));
    // Post once only; otherwise a callback would also appear in frame 3. The lambda copies the log
    // pointer and doesn't need this object.
    if (!posted)
      SdkCallbacks::Get()->AfterFrames(1, [l = log] { l->push_back(Cat("callback ", Time::frameCount())); });
    posted = true;
  }

 private:
  bool posted = false;
};

TEST(SdkCallbacksTest, ARequestDuringAFrameIsAnsweredAtTheStartOfTheNextBeforeAnyUpdate) {
  TestWorld world;
  std::vector<std::string> log;
  GameObject::Create("Poster")->AddComponent<Poster>()->log = &log;
  world.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"Update 1", "callback 2", "Update 2", "Update 3"}));
}

TEST(SdkCallbacksTest, DueCallbacksRunInPostingOrderAndWhatTheyPostWaitsForALaterFrame) {
  TestWorld world;
  SdkCallbacks& queue = *SdkCallbacks::Get();
  std::vector<std::string> log;
  auto note = [&](const char* what) { log.push_back(Cat(what, "@", Time::frameCount())); };
  queue.AfterFrames(3, [&] { note("third"); });
  queue.AfterFrames(1, [&] {
    note("first");
    queue.AfterFrames(0, [&] { note("posted by first"); });  // at least one frame: the next
  });
  queue.AfterRealtime(0.05, [&] { note("after 0.05 s"); });  // 3 frames of 1/60 s
  queue.AfterFrames(1, [&] { note("second"); });
  world.Step(5);
  // "first" and "second" are due in frame 1 and keep their posting order. "third" and the 0.05 s
  // callback meet in frame 3, where "third" goes first because it was posted earlier.
  EXPECT_EQ(log, (std::vector<std::string>{"first@1", "second@1", "posted by first@2", "third@3",
                                           "after 0.05 s@3"}));
  EXPECT_EQ(queue.pendingCount(), 0u);
}

}  // namespace
}  // namespace gv::test
