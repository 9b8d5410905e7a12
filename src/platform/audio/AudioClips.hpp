#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace gv {

// The clip library: every clip of the game by name (`AudioClips::Get(name)`), as the game
// registers them (it synthesises its own sounds at start-up). Main thread only.
class AudioClips {
 public:
  // The clip of that name, or null (logged once per name).
  static AudioClipRef Get(std::string_view name);
  // Adds a clip, replacing one of the same name.
  static void Register(AudioClipRef clip);
  static std::vector<std::string> Names();  // sorted
};

}  // namespace gv
