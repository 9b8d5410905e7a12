#pragma once

#include <optional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "player/PlayerLevel.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class Camera;
class Canvas;
class ObjectIndex;
class RectTransform;

// The HUD's crosshair. The first finger drags it over the screen, and so does the game pad's
// right stick (at kPadAimSpeed at full push, finer near the centre); the weapon shoots along the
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
  InterfaceHandle<PlayerLevel> gameplayHandler;  // taken from PlayerLevel::current when unset
  Handle<Transform> enemy;                  // the target enemy
  Vector3 OffsetManager;                    // added to the target's position: its aim point

  // [SECTION] Tuning
  float sensitivity = 1;  // crosshair units per touch pixel, set from the stored TouchSensitivity
  static constexpr float kPadAimSpeed = 1400;  // canvas units a second, the right stick pushed fully
  float boundsMarginX = 50, boundsMarginY = 50;  // canvas units beyond the screen's edges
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

  // Wires the HUD objects by their layout names: "Crosshair" (the root), its legs "LegUp",
  // "LegDown", "LegLeft", "LegRight", the hit marker "HitEffect", and the canvas the root is
  // drawn on. Meant for a component on an object of its own, so hiding the root does not stop it.
  void WireFromLayout(const ObjectIndex& ui);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 public:
  // Moves the crosshair by canvas units, inside its limits: a finger's drag times the touch
  // sensitivity, or a mouse's or pad's move by ComfortRules::AimMove.
  void MoveCrosshair(Vector2 units);
  // The assist's smoothing from the stored on/off and strength; nothing while it is off.
  static std::optional<float> AssistSmoothTime();

 private:
  static constexpr float kAssistSmoothTime = 0.1f;   // seconds of game time
  static constexpr float kDragThreshold = 0.01f;     // pixels of touch movement in one frame

  // Half the screen's width and height in the canvas's reference units (screen pixels without a
  // canvas).
  Vector2 HalfScreenInCanvasUnits() const;
  void ReadTouch();
  void ReadPad();
  void MoveBy(Vector2 deltaPixels);
  void MoveCanvasBy(Vector2 units);
  void AimAtTarget();
  // The canvas-local point the assist glides to: the target's aim point, or the centre when that
  // point is behind the camera or off the screen.
  Vector2 AssistGoal() const;
  void UpdateSpread();
  void PlaceLegs() const;
  void AskLevelForTarget();
  void SetLocalXY(Vector2 xy, float z);
  Routine HitEffectRoutine();

  RoutineId hitRoutine_;
};

}  // namespace gv
