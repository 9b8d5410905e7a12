#pragma once

#include "platform/camera/CameraPose.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class VirtualCamera;

// Sits on the main camera and shows the virtual cameras through it. Each frame it picks the
// enabled virtual camera of the highest priority (of equal ones the most recently enabled) and
// writes its position, rotation and field of view to this object's Transform and Camera. A
// change of camera blends from what was shown to the new one over `defaultBlendTime` seconds of
// game time with an ease in and out; a blend time of 0 cuts. The first camera ever shown cuts.
class CameraBrain final : public Behaviour {
 public:
  float defaultBlendTime = 2;  // seconds of game time; 0 cuts

  VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
  bool IsBlending() const { return blending_; }
  // What the brain last wrote.
  const CameraPose& outputState() const { return output_; }

  // The weight 0..1 of the new camera at linear progress t: slow at both ends, 0.5 at t = 0.5.
  static float EaseInOut(float t);

  // Called by the camera system once a frame, after the virtual cameras moved.
  void ManualUpdate(float deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchTo(VirtualCamera* next);
  CameraPose BlendFrom() const;
  void Write(const CameraPose& state);

  Handle<VirtualCamera> live_;
  // The camera blended away from while it stays live, else the state it was left in.
  Handle<VirtualCamera> fromCamera_;
  CameraPose fromState_;
  CameraPose output_;
  bool hasOutput_ = false;
  bool blending_ = false;
  float blendElapsed_ = 0;   // seconds
  float blendDuration_ = 0;  // seconds
};

}  // namespace gv
