#pragma once

namespace gv {

// The one listener of the game. `volume` (0..1) scales every sound; the settings write the stored
// sound volume into it. Read by the audio system each frame, so a change is heard from that frame.
class AudioListener {
 public:
  inline static float volume = 1.0f;
};

}  // namespace gv
