/*
 * Adds a step to the object's current heading each frame, from the first touch's movement or else
 * from the elapsed time.
 */
#include "menus/RotateModelInSelection.hpp"

#include "menus/CharacterControlledRotation.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/Input.hpp"
#include "platform/math/Quaternion.hpp"

namespace gv {

float RotateModelInSelection::Step(float axis, float deltaSeconds) const {
  // With the default sensitivities, 0.02 s without movement gives -1 x 30 x 0.02 = -0.6 degrees;
  // 20 pixels of movement make axis 2 and give -8 degrees.
  if (axis == 0) return autoSensitivityX * kAutoDegreesPerSecond * deltaSeconds;
  return axis * manualSensitivityX;
}

void RotateModelInSelection::Update() {
  if (dragArea && dragArea->isDragging) return;
  inputX = 0;
  if (Input::touchCount() > 0) inputX = Input::GetTouch(0).deltaPosition.x / kPixelsPerAxisUnit;
  rotationX = transform()->eulerAngles().y;
  targetVector = Vector3(0, rotationX + Step(inputX, Time::deltaTime()), 0);
  transform()->SetRotation(Quaternion::Euler(targetVector.x, targetVector.y, targetVector.z));
}

}  // namespace gv
