#pragma once

#include "level/content/AccessibilityDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class AudioClip;
class Text;

// The subtitle line of a level's screen: while the stored Subtitles is 1, every voice clip that
// has a line (the enemies' voice lines and taunts, the instructor's lessons) shows "Speaker: line"
// on its bar for `seconds` of unscaled time from the clip's start, the latest line over any
// earlier one. It listens to every sound source's plays while it lives; a muted game shows them
// too, since the lines are for those who cannot hear them.
class SubtitleBar : public Behaviour {
 public:
  Handle<GameObject> box;  // shown while a line is up
  Handle<Text> line;
  const AccessibilityDef* lines = nullptr;

  void Show(const SubtitleDef& subtitle);
  void Hide();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnClip(const AudioClip& clip);
  double hideAt_ = -1;  // unscaled seconds; < 0 while hidden
};

}  // namespace gv
