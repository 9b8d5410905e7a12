#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

class CharacterControlledRotation;

// Turns its object about the vertical axis each frame: on its own at autoSensitivityX x 30 degrees
// a second, or with the pointer's horizontal movement while a finger (or the mouse) is down and
// moving. In the profile panel it carries the showcase that holds the character models, so the
// model shown turns by itself; the drag area over the model (`dragArea`, CharacterControlledRotation)
// turns the model within its range of headings, and while that drag is under way this one holds
// still, so the two never turn the model at once.
class RotateModelInSelection : public Behaviour {
 public:
  static constexpr float kAutoDegreesPerSecond = 30;
  // Pixels of pointer movement that make one unit of the horizontal pointer axis.
  static constexpr float kPixelsPerAxisUnit = 10;

  float autoSensitivityX = -1;    // x 30 degrees a second
  float manualSensitivityX = -4;  // degrees per unit of the pointer axis
  float rotationX = 0;            // degrees: the heading last set, 0..360 before the step
  float inputX = 0;               // the pointer axis of this frame
  Vector3 targetVector;           // the Euler angles last set (degrees)
  Handle<CharacterControlledRotation> dragArea;

  // The heading step of a frame of `deltaSeconds` with pointer axis `axis` (0: none or still).
  float Step(float axis, float deltaSeconds) const;

 protected:
  void Update() override;
};

}  // namespace gv
