#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorControllerDef.hpp"
#include "platform/core/Behaviour.hpp"

namespace gv {

// An authored sequence: events at times into it, each calling a method registered by name on a
// component of the timeline's object (the way animation events do), and a length.
struct CutSceneTimelineDef {
  std::string name;
  float length = 0;  // seconds of game time
  std::vector<AnimationEventDef> events;  // in any order; fired in time order
};

// Plays a CutSceneTimelineDef on game time, headless or in a window: from the start whenever its
// object becomes active (a cut scene is shown by showing its object), stopping when the object
// is hidden. Each event fires once per play, in the frame whose game time passes it; a pause
// (time scale 0) holds the sequence where it is.
class CutSceneTimeline : public Behaviour {
 public:
  std::shared_ptr<const CutSceneTimelineDef> timeline;
  bool playOnEnable = true;

  void Play();  // from the start
  void Stop();
  bool playing() const { return playing_; }
  float time() const { return time_; }  // seconds into the sequence

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void FireUpTo(float until, bool inclusive);

  bool playing_ = false;
  float time_ = 0;
  size_t next_ = 0;  // index into order_ of the next event to fire
  std::vector<size_t> order_;
};

}  // namespace gv
