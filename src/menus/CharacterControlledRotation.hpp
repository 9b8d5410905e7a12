#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace gv {

class CharacterSelectionHandler;

// Lets the player turn the selected character's model in the profile panel by dragging over
// this UI area, within a range of headings.
class CharacterControlledRotation : public Behaviour,
                                    public IPointerDownHandler,
                                    public IDragHandler,
                                    public IPointerUpHandler {
 public:
  Handle<CharacterSelectionHandler> characterSelectionHandler;
  Handle<Transform> targetToRotate;
  float rotationSpeed = 0.2f;  // degrees per pixel of horizontal drag
  float minYRotation = 140;    // degrees
  float maxYRotation = 220;    // degrees
  float currentYRotation = 0;  // degrees
  bool isDragging = false;
  bool hasInitialized = false;

  // Takes the model of the entry the panel shows and its current heading.
  void UpdatePlayerReference();

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
};

}  // namespace gv
