#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.hpp"

namespace gv {

// The clip library: every clip of the game by name (`AudioClips::Get("click")`). The built-in
// synthesised clips are made once per process, at start-up or on the first Get. Main thread only.
class AudioClips {
 public:
  // The clip of that name, or null (logged once per name).
  static AudioClipRef Get(std::string_view name);
  // Adds a clip, replacing one of the same name.
  static void Register(AudioClipRef clip);
  // Makes and registers the built-in clips (BuiltinClips) unless that has been done.
  static void CreateBuiltins();
  static std::vector<std::string> Names();  // sorted
};

}  // namespace gv
