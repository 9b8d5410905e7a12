#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/StoryClips.hpp"
#include "platform/audio/AudioClips.hpp"

namespace gv::test {
namespace {

// The tick is short enough for one a letter at the fastest row (0.04 s), and the three voice-overs
// are three different messages, not one clip under three names.
TEST(StoryClips, TheTickFitsALetterAndTheVoiceOversAreDistinctMessages) {
  StoryClips::Register();
  std::vector<AudioClipRef> clips;
  for (const std::string& name : StoryClips::Names()) {
    clips.push_back(AudioClips::Get(name));
    ASSERT_TRUE(clips.back()) << name;
    EXPECT_FALSE(clips.back()->samples.empty()) << name;
  }
  EXPECT_LT(clips[0]->length, 0.04);
  for (size_t a = 1; a < clips.size(); ++a) {
    EXPECT_GT(clips[a]->length, 2.0) << clips[a]->name << " is a spoken line";
    for (size_t b = a + 1; b < clips.size(); ++b) EXPECT_NE(clips[a]->samples, clips[b]->samples);
  }
}

}  // namespace
}  // namespace gv::test
