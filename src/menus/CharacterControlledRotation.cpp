/*
 * Turns horizontal drags into a heading for the selected character's model. UpdatePlayerReference
 * supplies the model, and without one drags do nothing. Pointer down starts a drag, each drag
 * event adds to the stored angle, and pointer up ends it, leaving the model as it was turned.
 */
#include "menus/CharacterControlledRotation.hpp"

#include "menus/CharacterSelectionHandler.hpp"
#include "menus/CharacterUI.hpp"
#include "platform/core/Log.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/ui/PointerEventData.hpp"

namespace gv {

void CharacterControlledRotation::UpdatePlayerReference() {
  const CharacterSelectionHandler* handler = characterSelectionHandler;
  if (!handler || handler->characterUIs.empty()) return;
  const auto& entries = handler->characterUIs;
  // The list is known not to be empty here, so falling back to entry 0 is valid.
  size_t index = 0;
  if (handler->selectedIndex >= 0 && static_cast<size_t>(handler->selectedIndex) < entries.size()) {
    index = static_cast<size_t>(handler->selectedIndex);
  } else {
    Log::Warning(Cat("CharacterControlledRotation '", name(), "': selectedIndex ", handler->selectedIndex,
                     " is outside the ", entries.size(), " characters; showing character 0"));
  }
  const CharacterUI* entry = entries[index];
  GameObject* model = entry ? entry->character3D.get() : nullptr;
  targetToRotate = model ? model->transform() : nullptr;
  if (targetToRotate) currentYRotation = targetToRotate->eulerAngles().y;
}

void CharacterControlledRotation::OnPointerDown(const PointerEventData&) {
  isDragging = true;
  // This reading happens once, at the first press that has a model; later presses go on from the
  // stored angle.
  if (!hasInitialized && targetToRotate) {
    currentYRotation = targetToRotate->eulerAngles().y;
    hasInitialized = true;
  }
}

void CharacterControlledRotation::OnDrag(const PointerEventData& eventData) {
  if (!isDragging || !targetToRotate) return;
  // At 0.2 degrees per pixel, dragging 50 pixels from 180 gives 190; dragging 300 would give 240
  // and stops at 220.
  currentYRotation =
      Mathf::Clamp(currentYRotation + eventData.delta.x * rotationSpeed, minYRotation, maxYRotation);
  // The model takes the negated angle; -140 and -220 are the headings of 220 and 140, so the
  // clamp keeps the same band of headings either way.
  targetToRotate->SetRotation(Quaternion::Euler(0, -currentYRotation, 0));
}

void CharacterControlledRotation::OnPointerUp(const PointerEventData&) { isDragging = false; }

}  // namespace gv
