/*
 * Checks the game's synthesized sounds: that making them twice gives the same samples, that their
 * length and loudness stay within bounds, that no two are alike, and that the music loops have the
 * right length. GameClips::Make gives the whole set, while GameClips::Get looks up one clip by
 * name; the first test ties the two together by comparing their samples.
 */
#include "sounds/GameClips.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSynth.hpp"

namespace gv::test {
namespace {

TEST(GameClipsTest, TheGamesClipsAreMadeDeterministicallyAndRegisteredByName) {
  const auto clips = GameClips::Make();
  // A second, separate run: the samples are compared exactly, so any randomness or carried-over
  // state in the synthesis would show.
  const auto again = GameClips::Make();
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
    // The loudest sample in either direction. Above 0.5 the clip is clearly audible, and up to 1
    // it stays within full scale.
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
    // Every clip ends in silence; the loops join their start without a click.
    EXPECT_LT(std::abs(clip.samples.back()), 1e-3f);
    EXPECT_EQ(GameClips::Get(clip.name)->samples, clip.samples);
  }
  // No two clips sound the same: a clip added as a copy of another would be heard as one sound.
  for (size_t i = 0; i < clips.size(); ++i)
    for (size_t j = i + 1; j < clips.size(); ++j)
      EXPECT_NE(clips[i]->samples, clips[j]->samples) << clips[i]->name << " and " << clips[j]->name;
  EXPECT_EQ(GameClips::Get(GameClips::kClick)->name, "click");
  // An unknown name gives null, so a caller with a name that may not exist has to check the
  // result.
  EXPECT_EQ(GameClips::Get("no such clip"), nullptr);
}

TEST(GameClipsTest, TheThreeVoiceLinesAndTheKnocksAreEachTheirOwnSound) {
  // Looked up through the constants, so two constants that named the same clip would be caught
  // here, which comparing the made clips with each other cannot do.
  const char* const groups[2][3] = {
      {GameClips::kTutorialVoice1, GameClips::kTutorialVoice2, GameClips::kTutorialVoice3},
      {GameClips::kTargetHit1, GameClips::kTargetHit2, GameClips::kTargetHit3}};
  for (const auto& group : groups)
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        EXPECT_NE(GameClips::Get(group[a])->samples, GameClips::Get(group[b])->samples) << group[a] << " " << group[b];
}

TEST(GameClipsTest, TheMusicLoopsAreWholeBars) {
  // Beats times 60 over beats a minute: 12 at 90 and 16 at 120 both give 8 seconds, 16 at 150
  // gives 6.4. The 60.0 matters, since whole-number division would turn 6.4 into 6.
  const std::pair<const char*, double> loops[] = {
      {GameClips::kTitleMusic, 12 * 60.0 / 90},
      {GameClips::kGameplayMusic1, 16 * 60.0 / 120},
      {GameClips::kGameplayMusic2, 16 * 60.0 / 150},
  };
  // The tolerance is one sample, as a clip's length is a whole number of samples.
  for (const auto& [name, seconds] : loops)
    EXPECT_NEAR(GameClips::Get(name)->length, seconds, 1.0 / AudioSynth::kFrequency) << name;
}

}  // namespace
}  // namespace gv::test
