#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class AudioSource;
class Transform;

// The staged side of a final cut scene, on the object of the stop's CutSceneTimeline: the
// sequence's events move its camera toward the target, set off explosions there and raise the
// dust where the freed figures or the taken papers are. It changes nothing the game reads: the
// level's end is timed by the controller, whatever is staged.
class FinalCutSceneStage : public Behaviour {
 public:
  Handle<Transform> stageCamera;            // a camera of its own: the world's is off meanwhile
  Handle<Transform> cameraEnd;              // where the camera move ends
  Handle<Transform> target;                 // the tower, the building, the cargo, the captives
  std::vector<Handle<Transform>> figures;   // where the freed figures stand
  Handle<AudioSource> blastSound;

  static constexpr float kCameraMoveSeconds = 2.5f;
  static constexpr float kBlastSpread = 3;  // metres around the target
  static constexpr float kCollapseDepth = 20;     // metres the target sinks when it collapses
  static constexpr float kCollapseSeconds = 3;
  static constexpr float kFreedWalk = 4;          // metres the freed figures walk toward the soldier
  static constexpr float kFreedWalkSeconds = 2.5f;

  // The events a sequence may name, each calling the method of that name.
  static std::vector<std::string> EventNames();

  void CameraMove();
  void Explosion();
  void Collapse();
  void FreeFigures();
  void TakePapers();
  void OpenCase();

 protected:
  void Awake() override;

 private:
  void Effect(const char* name, Transform* at, float spread);
  int blasts_ = 0;
};

}  // namespace gv
