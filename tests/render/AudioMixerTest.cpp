/*
 * Feeds small hand-made clips to AudioMixer and compares the interleaved stereo output sample by
 * sample. Voices keep their position between Mix calls, so a test can mix in steps and use
 * voiceCount to see when a voice has ended.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.hpp"

namespace gv::test {
namespace {

std::vector<float> Mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // stale values must go
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, MonoIsResampledToTheDeviceRateOnBothSidesAtItsGain) {
  // 4 frames at 24 kHz played at 48 kHz: every clip frame lasts two device frames, halves between.
  AudioMixer mixer(48000);
  // The clip position advances by 24000 / 48000 = 0.5 per device frame, so frame 1 lies midway
  // between 0 and 0.4: 0.2, halved by the gain to 0.1. Frame 7 has no next sample to blend with
  // and holds the last one: 0.4 * 0.5 = 0.2.
  mixer.Start(1, AudioClip::FromSamples("ramp", {0.0f, 0.4f, 0.8f, 0.4f}, 24000), 0.5f, false);
  const std::vector<float> out = Mix(mixer, 10);
  const float expected[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.3f, 0.2f, 0.2f, 0, 0};  // the gain halves
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(out[i * 2], expected[i], 1e-6);
    EXPECT_FLOAT_EQ(out[i * 2], out[i * 2 + 1]);
  }
  EXPECT_EQ(mixer.voiceCount(), 0) << "a finished clip leaves";
}

TEST(AudioMixer, LoopsWrapStereoKeepsItsSidesAndTheSumIsLimited) {
  AudioMixer mixer(100);
  mixer.Start(1, AudioClip::FromSamples("lr", {0.25f, -0.25f, 0.5f, -0.5f}, 100, 2), 1, true);
  std::vector<float> out = Mix(mixer, 5);
  const float left[] = {0.25f, 0.5f, 0.25f, 0.5f, 0.25f};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(out[i * 2], left[i]);
    EXPECT_FLOAT_EQ(out[i * 2 + 1], -left[i]);
  }
  mixer.Start(2, AudioClip::FromSamples("loud", {0.9f}, 100), 1, true);
  out = Mix(mixer, 2);
  // Either frame of the loop overshoots on the left: 0.25 + 0.9 as well as 0.5 + 0.9.
  EXPECT_FLOAT_EQ(out[2], 1.0f) << "0.5 + 0.9 is limited to 1";
  // Four more frames are longer than the two-frame clip, so the pass is sure to end within the
  // next Mix.
  mixer.SetLoop(1, false);
  mixer.Stop(2);
  Mix(mixer, 4);
  EXPECT_EQ(mixer.voiceCount(), 0) << "an ended loop finishes its pass and leaves";
}

TEST(AudioMixer, ClipsWithoutSamplesAndUnknownVoicesAreSilent) {
  AudioMixer mixer(48000);
  mixer.Start(1, AudioClip::Silent("timing only", 1.0), 1, false);
  mixer.Start(2, nullptr, 1, false);
  mixer.SetGain(7, 0.5f);
  mixer.Stop(8);
  EXPECT_EQ(mixer.voiceCount(), 0);
  for (float s : Mix(mixer, 4)) EXPECT_EQ(s, 0.0f);
}

}  // namespace
}  // namespace gv::test
