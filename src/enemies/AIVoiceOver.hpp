#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

// The level's ambient voices: while its object is shown it plays one of its children's audio
// sources every 10 to 14 seconds, going through most of them before any repeats.
class AIVoiceOver : public Behaviour {
 public:
  static constexpr int kMinDelay = 10;  // whole seconds of game time
  static constexpr int kMaxDelay = 14;
  static constexpr int kDraws = 50;

  std::vector<int> usedIndex;
  int currentIndex = 0;
  float delay = 0;  // the last wait drawn

  void OnMatchStart();
  void OnRoundEnd();
  // Plays one child's voice now; false when there is no child with a source.
  bool PlayVoice();

 protected:
  void OnEnable() override;

 private:
  Routine VoiceLoop();
  int ChooseIndex(int childCount);

  RoutineId loop_{};
};

}  // namespace gv
