#include "player/MovableCrosshair.hpp"

#include <cmath>

#include "platform/camera/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "player/RouteStop.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

RectTransform* RectOf(const ObjectIndex& ui, const char* name) {
  GameObject* o = ui.Get(name);
  return o ? o->GetComponent<RectTransform>() : nullptr;
}

bool InUnitRange(float v) { return v >= 0 && v <= 1; }

}  // namespace

// [SECTION] Wiring and lifecycle

void MovableCrosshair::WireFromLayout(const ObjectIndex& ui) {
  crosshairParent = RectOf(ui, "Crosshair");
  legUp = RectOf(ui, "LegUp");
  legDown = RectOf(ui, "LegDown");
  legLeft = RectOf(ui, "LegLeft");
  legRight = RectOf(ui, "LegRight");
  hitEffect = RectOf(ui, "HitEffect");
  if (crosshairParent) canvas = crosshairParent->canvas();
}

void MovableCrosshair::Awake() {
  if (!gameplayHandler) gameplayHandler = PlayerLevel::current;
}

void MovableCrosshair::Start() {
  if (!mainCamera) mainCamera = Camera::main();
  if (!mainCamera) return;
  // The limits are applied to the crosshair's canvas position, so they are measured in canvas
  // units: half the screen as the canvas sees it. Measured in screen pixels they held the
  // crosshair inside the middle of any screen smaller than the 1920 x 1080 reference (two
  // thirds of it in a 1280 x 720 window).
  const Vector2 half = HalfScreenInCanvasUnits();
  const float halfWidth = half.x, halfHeight = half.y;
  screenBounds = {halfWidth + boundsMarginX, halfHeight + boundsMarginY};
  // The upper limit of the drag is built from the horizontal margin; with equal margins (the
  // default) it matches the lower one.
  screenBoundsYtemp = {halfWidth + boundsMarginX, halfHeight + boundsMarginX};
  currentSpread = normalSpread;
  if (hitEffect) {
    hitOriginalScale = hitEffect->transform()->localScale();
    hitEffect->gameObject()->SetActive(false);
  }
}

Vector2 MovableCrosshair::HalfScreenInCanvasUnits() const {
  if (canvas) {
    const Rect r = canvas->rect();
    return {r.width * 0.5f, r.height * 0.5f};
  }
  return {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
}

void MovableCrosshair::Update() {
  if (!mainCamera || !crosshairParent || !canvas) return;
  ReadTouch();
  ReadPad();
  if (enemy) {
    if (!isDragging && AssistSmoothTime()) AimAtTarget();
    UpdateSpread();
  } else {
    AskLevelForTarget();
  }
}

void MovableCrosshair::LateUpdate() {
  // After the drag and the assist of this frame, so the marker never trails the crosshair.
  if (!hitEffect || !crosshairParent || !hitEffect->gameObject()->activeSelf()) return;
  hitEffect->transform()->SetPosition(crosshairParent->transform()->position());
}

// [SECTION] Operations

void MovableCrosshair::ActivateDeactivateCrosshair(bool _activate) {
  if (crosshairParent) crosshairParent->gameObject()->SetActive(_activate);
}

void MovableCrosshair::SetNewEnemyWhileFiring(Transform* _enemy) {
  const PlayerLevel* gh = gameplayHandler;
  const RouteStop* stop = gh ? gh->CurrentStop() : nullptr;
  // A stop with nobody listed is over: a late hit must not pull the aim onto a leftover enemy.
  if (stop && stop->HasOpponents()) enemy = _enemy;
}

void MovableCrosshair::MakeEnemyNull() { enemy = nullptr; }

void MovableCrosshair::ShowHitEffect() {
  lastHitTime = Time::time();
  // One marker at a time: a hit while it pulses only moves its end, through lastHitTime.
  if (hitEffect && !IsRunning(hitRoutine_)) hitRoutine_ = StartCoroutine(HitEffectRoutine());
}

Vector2 MovableCrosshair::position() const {
  if (!crosshairParent) return {};
  const Vector3& local = crosshairParent->transform()->localPosition();
  return {local.x, local.y};
}

// [SECTION] Touch drag

void MovableCrosshair::ReadTouch() {
  if (Input::touchCount() == 0) {
    isDragging = false;
    return;
  }
  // Touch 0 only: the finger that landed first drags, a second finger (the fire button) does not.
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Moved && touch.deltaPosition.magnitude() > kDragThreshold) {
    isDragging = true;
    // The mouse has its own sensitivity and vertical invert; a finger keeps the touch's.
    if (Input::IsMouse(touch.fingerId))
      MoveCrosshair(ComfortRules::AimMove(touch.deltaPosition, DataSaver::AimSensitivity, DataSaver::InvertAimY));
    else
      MoveBy(touch.deltaPosition);
  } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    isDragging = false;
  }
  // Began, Stationary and tiny moves keep isDragging: a finger resting after a drag keeps the
  // assist paused until it lifts.
}

// The right stick drags as a finger does, and like a resting finger a stick at rest lets the
// assist glide again. The stick's push is squared, so a small push aims finely; the player's
// vertical invert applies as to a mouse. It moves on the unscaled clock (slow motion does not slow
// the aim), and not at all while the game is paused.
void MovableCrosshair::ReadPad() {
  const Vector2 push = PadState::Live(Input::pad().rightStick);
  if (push == Vector2::zero || Time::paused()) return;
  isDragging = true;
  Vector2 move = push * (push.magnitude() * kPadAimSpeed * Time::unscaledDeltaTime());
  if (DataSaver::InvertAimY == 1) move.y = -move.y;
  MoveCrosshair(move);
}

// Pixels go to canvas units unconverted: on the reference screen they are the same.
void MovableCrosshair::MoveBy(Vector2 deltaPixels) { MoveCrosshair(deltaPixels * sensitivity); }

void MovableCrosshair::MoveCrosshair(Vector2 units) { MoveCanvasBy(units); }

void MovableCrosshair::MoveCanvasBy(Vector2 units) {
  const Vector3 local = crosshairParent->transform()->localPosition();
  const float x = Mathf::Clamp(local.x + units.x, -screenBounds.x, screenBounds.x);
  const float y = Mathf::Clamp(local.y + units.y, -screenBounds.y, screenBoundsYtemp.y);
  SetLocalXY({x, y}, local.z);
}

std::optional<float> MovableCrosshair::AssistSmoothTime() {
  return ComfortRules::AimAssistSmoothTime(DataSaver::AimAssist, DataSaver::AimAssistStrength, kAssistSmoothTime);
}

// [SECTION] Aim assist

Vector2 MovableCrosshair::AssistGoal() const {
  const Vector3 aimPoint = enemy->position() + OffsetManager;
  const Vector3 viewport = mainCamera->WorldToViewportPoint(aimPoint);
  if (!(viewport.z > 0 && InUnitRange(viewport.x) && InUnitRange(viewport.y))) return {};
  const Vector3 screen = mainCamera->WorldToScreenPoint(aimPoint);
  RectTransform* canvasRect = canvas->gameObject()->GetComponent<RectTransform>();
  Vector2 local;
  if (!canvasRect || !canvasRect->ScreenToLocal({screen.x, screen.y}, local)) return {};
  return {Mathf::Clamp(local.x, -screenBounds.x, screenBounds.x),
          Mathf::Clamp(local.y, -screenBounds.y, screenBounds.y)};
}

void MovableCrosshair::AimAtTarget() {
  const Vector2 goal = AssistGoal();
  const Vector2 next = Vector2::SmoothDamp(position(), goal, currentVelocity, AssistSmoothTime().value_or(kAssistSmoothTime), Mathf::Infinity,
                                           Time::deltaTime());
  SetLocalXY(next, 0);
}

void MovableCrosshair::AskLevelForTarget() {
  if (PlayerLevel* gh = gameplayHandler) gh->RenewStopEnemies();
}

void MovableCrosshair::SetLocalXY(Vector2 xy, float z) {
  crosshairParent->transform()->SetLocalPosition({xy.x, xy.y, z});
}

// [SECTION] Legs and hit marker

void MovableCrosshair::UpdateSpread() {
  float goal = isZoomed ? zoomSpread : normalSpread;
  const float sinceHit = Time::time() - lastHitTime;  // seconds of game time
  if (sinceHit < hitEffectDuration) goal += hitBounceAmount * std::sin(sinceHit * hitBounceSpeed);
  currentSpread = Mathf::Lerp(currentSpread, goal, spreadTransitionSpeed * Time::deltaTime());
  PlaceLegs();
}

void MovableCrosshair::PlaceLegs() const {
  const float s = currentSpread;
  auto place = [](const Handle<RectTransform>& leg, float x, float y) {
    if (!leg) return;
    Transform* t = leg->transform();
    t->SetLocalPosition({x, y, t->localPosition().z});
  };
  place(legUp, 0, s);
  place(legDown, 0, -s);
  place(legLeft, -s, 0);
  place(legRight, s, 0);
}

Routine MovableCrosshair::HitEffectRoutine() {
  hitEffect->gameObject()->SetActive(true);
  while (Time::time() - lastHitTime < hitEffectDuration) {
    const float p = Mathf::PingPong(Time::time() * scaleSpeed, 1);
    if (hitEffect) hitEffect->transform()->SetLocalScale(hitOriginalScale * (1 + (scaleUpFactor - 1) * p));
    co_await nextFrame();
  }
  // The marker may have been removed with its HUD while the routine waited.
  if (!hitEffect) co_return;
  hitEffect->transform()->SetLocalScale(hitOriginalScale);
  hitEffect->gameObject()->SetActive(false);
}

}  // namespace gv
