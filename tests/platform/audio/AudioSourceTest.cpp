/*
 * Checks how long audio sources count as playing and which calls reach the audio backend. Each
 * test makes a source on a new object, plays it and steps the world at 60 frames a second; a
 * recording backend writes the resulting calls down as text. The backend and the listener volume
 * are static state, so the fixture installs the one before a test and resets both after it.
 */
#include "platform/audio/Audio.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Records what the audio system asks of its backend, as "start 0.5 loop", "gain 0.25", "stop".
class RecordingBackend final : public AudioBackend {
 public:
  void Start(VoiceId, AudioClipRef clip, float gain, bool loop) override {
    // The clip's name stands between the word and the gain, as in "start half 0.25"; " loop" is
    // added only for a looping voice.
    calls.push_back(Cat("start ", clip->name, " ", gain, loop ? " loop" : ""));
  }
  void Stop(VoiceId) override { calls.push_back("stop"); }
  void SetGain(VoiceId, float gain) override { calls.push_back(Cat("gain ", gain)); }
  void SetLoop(VoiceId, bool loop) override { calls.push_back(Cat("loop ", loop)); }
  std::vector<std::string> calls;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { AudioSystem::SetBackend(&backend); }
  void TearDown() override {
    // The listener volume is shared by all sources, so a value left here would scale the gains of
    // later tests.
    AudioListener::volume = 1.0f;
    AudioSystem::SetBackend(nullptr);
  }

  // A source on a new object, with playOnAwake off unless asked.
  AudioSource* MakeSource(AudioClipRef clip, bool playOnAwake = false) {
    // Created inactive so that the clip and playOnAwake are in place when activation reads them.
    GameObject* o = GameObject::Create("Speaker", nullptr, false);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->playOnAwake = playOnAwake;
    o->SetActive(true);
    return source;
  }

  RecordingBackend backend;
  TestWorld world;
  AudioClipRef halfSecond = AudioClip::Silent("half", 0.5);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOfRealTimeWhateverTheTimeScale) {
  AudioSource* source = MakeSource(halfSecond);
  world.Step();
  Time::SetTimeScale(0);  // paused: sounds go on
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  world.Step(29);  // 0.483 s
  EXPECT_TRUE(source->isPlaying());
  world.Step();  // 0.5 s
  EXPECT_FALSE(source->isPlaying());
  Time::SetTimeScale(1);

  source->Play();
  world.StepSeconds(0.3);
  source->Play();  // from the start again
  // 0.7 s after the first Play, longer than the clip, but only 0.4 s after the second. Still
  // playing proves that the second call restarted it.
  world.StepSeconds(0.4);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedOrUntilThePassUnderWayWhenItsLoopEnds) {
  AudioSource* source = MakeSource(halfSecond);
  source->loop = true;
  source->Play();
  world.StepSeconds(3.2);
  EXPECT_TRUE(source->isPlaying());
  source->loop = false;  // in the seventh pass, which ends at 3.5 s
  // 3.45 s, just before the pass ends; the next step reaches 3.55 s, just after it.
  world.StepSeconds(0.25);
  EXPECT_TRUE(source->isPlaying());
  world.StepSeconds(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingAndDeactivationStopsEverything) {
  AudioSource* source = MakeSource(halfSecond);
  source->PlayOneShot(AudioClip::Silent("shot", 0.2), 0.5f);
  EXPECT_TRUE(source->isPlaying());
  world.StepSeconds(0.25);
  EXPECT_FALSE(source->isPlaying());

  source->PlayOneShot(AudioClip::Silent("shot", 0.2));
  // A one-shot and the source's own clip are now both under way, so deactivation has to end the
  // two of them.
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // ignored while inactive
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryActivation) {
  AudioSource* source = MakeSource(halfSecond, true);
  EXPECT_TRUE(source->isPlaying());
  source->gameObject()->SetActive(false);
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  // With no clip there is nothing to start, even with playOnAwake set.
  EXPECT_FALSE(MakeSource(nullptr, true)->isPlaying());
}

TEST_F(AudioSourceTest, TheBackendHearsTheSourceVolumeTimesTheListenerVolume) {
  AudioSource* source = MakeSource(halfSecond);
  source->volume = 0.5f;
  AudioListener::volume = 0.5f;
  source->Play();
  world.Step();
  AudioListener::volume = 1.0f;
  world.Step();
  source->volume = 2.0f;  // beyond 1: full volume
  world.Step();
  world.StepSeconds(0.5);
  // The gains are 0.5 * 0.5 = 0.25, then 0.5 * 1 = 0.5, then 2 limited to 1. The step right after
  // Play adds no entry because the gain had not changed, and "stop" comes when the half-second
  // clip runs out.
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"start half 0.25", "gain 0.5", "gain 1", "stop"}));
}

}  // namespace
}  // namespace gv::test
