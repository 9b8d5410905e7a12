#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class Camera;
class Canvas;
class GameplayHandler;
class RectTransform;

// The HUD's crosshair. The first finger drags it over the screen; the weapon shoots along the
// camera ray through it. It keeps one target enemy, and with aim assist on (stored AimAssist 1)
// it glides onto that enemy whenever the finger is not dragging. Its legs spread wide out of aim
// and close in while aiming; a hit bounces them and pulses the hit marker for a moment.
//
// Its position is the local position of `crosshairParent` in the canvas, (0, 0) at the centre.
class MovableCrosshair : public Behaviour {
 public:
  // [SECTION] References
  Handle<RectTransform> crosshairParent;
  Handle<RectTransform> legUp, legDown, legLeft, legRight;  // each optional
  Handle<RectTransform> hitEffect;                          // optional
  Handle<Canvas> canvas;
  Handle<Camera> mainCamera;
  Handle<GameplayHandler> gameplayHandler;  // taken from GameplayHandler::instance when unset
  Handle<Transform> enemy;                  // the target enemy
  Vector3 OffsetManager;                    // added to the target's position: its aim point

  // [SECTION] Tuning
  float sensitivity = 1;  // crosshair units per touch pixel, set from the stored TouchSensitivity
  float boundsMarginX = 50, boundsMarginY = 50;
  float normalSpread = 30, zoomSpread = 15;
  float spreadTransitionSpeed = 5;
  float hitEffectDuration = 0.1f;  // seconds of game time
  float hitBounceAmount = 10, hitBounceSpeed = 10;
  float scaleUpFactor = 1.3f, scaleSpeed = 8;

  // [SECTION] State
  Vector2 screenBounds;
  Vector2 screenBoundsYtemp;  // only its vertical component is used
  bool isDragging = false;
  Vector2 currentVelocity;
  bool isZoomed = false;  // the player holds the aim
  float currentSpread = 30;
  float lastHitTime = -1000;
  Vector3 hitOriginalScale = Vector3::one;

  // [SECTION] Operations
  void ActivateDeactivateCrosshair(bool _activate);
  void SetNewEnemyWhileFiring(Transform* _enemy);
  void MakeEnemyNull();
  void ShowHitEffect();

  // The crosshair's canvas-local position (reference units, (0, 0) at the centre, y up).
  Vector2 position() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace gv
