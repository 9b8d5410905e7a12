/*
 * Makes the built-in clips and checks their samples, then looks them up by name in the clip
 * registry. The tests cover repeatability, loudness, length and silence at the end, that no two
 * clips share the same samples, and that the music loops have exact lengths.
 */
#include "platform/audio/BuiltinClips.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioSynth.hpp"

namespace gv::test {
namespace {

TEST(BuiltinClipsTest, TheGamesClipsAreMadeDeterministicallyAndRegisteredByName) {
  const auto clips = BuiltinClips::Make();
  // A second, independent set: comparing its samples with the first shows that making clips has no
  // random or leftover state.
  const auto again = BuiltinClips::Make();
  ASSERT_EQ(clips.size(), 30u);
  for (size_t i = 0; i < clips.size(); ++i) {
    const AudioClip& clip = *clips[i];
    SCOPED_TRACE(clip.name);
    EXPECT_EQ(clip.samples, again[i]->samples);
    EXPECT_EQ(clip.frequency, AudioSynth::kFrequency);
    EXPECT_NEAR(clip.length, static_cast<double>(clip.samples.size()) / clip.frequency, 1e-12);
    EXPECT_GT(clip.length, 0.04);
    EXPECT_LT(clip.length, 10.0);
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    // A lower bound catches a clip that is silent or too faint, the upper one a clip that would
    // clip at full scale.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
    // Every clip ends in silence; the loops join their start without a click.
    EXPECT_LT(std::abs(clip.samples.back()), 1e-3f);
    // Compares samples, not pointers, so the registry may hold a different object with the same
    // sound.
    EXPECT_EQ(AudioClips::Get(clip.name)->samples, clip.samples);
  }
  // No two clips sound the same: a clip added as a copy of another would be heard as one sound.
  for (size_t i = 0; i < clips.size(); ++i)
    for (size_t j = i + 1; j < clips.size(); ++j)
      EXPECT_NE(clips[i]->samples, clips[j]->samples) << clips[i]->name << " and " << clips[j]->name;
  EXPECT_EQ(AudioClips::Get(BuiltinClips::kClick)->name, "click");
  EXPECT_EQ(AudioClips::Get("no such clip"), nullptr);
}

TEST(BuiltinClipsTest, TheThreeVoiceLinesAndTheKnocksAreEachTheirOwnSound) {
  const char* const groups[2][3] = {
      {BuiltinClips::kTutorialVoice1, BuiltinClips::kTutorialVoice2, BuiltinClips::kTutorialVoice3},
      {BuiltinClips::kTargetHit1, BuiltinClips::kTargetHit2, BuiltinClips::kTargetHit3}};
  for (const auto& group : groups)
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        EXPECT_NE(AudioClips::Get(group[a])->samples, AudioClips::Get(group[b])->samples) << group[a] << " " << group[b];
}

TEST(BuiltinClipsTest, TheMusicLoopsAreWholeBars) {
  // Beats * 60 / beats per minute gives seconds: 12 beats at 90 last 8 s, 16 at 120 last 8 s and
  // 16 at 150 last 6.4 s. The tolerance below is one sample, as a length is a whole number of
  // samples.
  const std::pair<const char*, double> loops[] = {
      {BuiltinClips::kTitleMusic, 12 * 60.0 / 90},
      {BuiltinClips::kGameplayMusic1, 16 * 60.0 / 120},
      {BuiltinClips::kGameplayMusic2, 16 * 60.0 / 150},
  };
  for (const auto& [name, seconds] : loops)
    EXPECT_NEAR(AudioClips::Get(name)->length, seconds, 1.0 / AudioSynth::kFrequency) << name;
}

}  // namespace
}  // namespace gv::test
