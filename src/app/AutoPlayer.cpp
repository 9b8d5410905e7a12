#include "app/AutoPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Core.hpp"
#include "platform/input/Input.hpp"

namespace gv {
namespace {

// How far under a marker the body is, in screen pixels, tried in this order while shots miss:
// the marker floats over the head, and how far depends on the distance and the zoom.
constexpr float kAimDrops[] = {35, 50, 25, 65, 15, 80};
constexpr int kAimDropCount = static_cast<int>(std::size(kAimDrops));
constexpr int kMissesBeforeNextDrop = 3;
constexpr float kHitWindow = 0.4f;          // unscaled seconds from a shot to its hit marker
constexpr float kGain = 0.7f;               // share of the remaining error closed in one frame
constexpr float kMaxFingerStep = 45;        // pixels a frame: a quick but human drag
constexpr float kOnTarget = 6;              // pixels: close enough to stop dragging
constexpr float kKeepTargetRadius = 90;     // pixels a marker may move between frames and stay the target
constexpr int kLowHealth = 35;              // the health number at which it ducks when hit
constexpr float kLookAroundAfter = 1.0f;    // unscaled seconds without a marker before the aim is let go
constexpr float kLauncherAimTime = 1.6f;    // unscaled seconds of aiming before the rocket is let go
constexpr float kLauncherSteadyTime = 0.3f; // on target this long
constexpr float kGiveUpAfter = 60;          // unscaled seconds with nothing to press
constexpr float kRegripTime = 0.25f;        // unscaled seconds from lifting the aim finger to the next touch
constexpr float kSilentGunTime = 2.0f;      // unscaled seconds held on target without a shot
// Aimed in, two markers closer than this share of the screen's height stand within about 5 m of
// each other at the distances the stops are fought at.
constexpr float kGroupShareOfHeight = 0.2f;
constexpr float kGrenadeJustHit = 1.0f;     // unscaled seconds since the hit that names the target
constexpr float kGrenadeEvery = 8.0f;       // unscaled seconds between two throws
constexpr float kGrenadeOutOfAim = 0.5f;    // unscaled seconds from lifting the aim to the first press
constexpr float kGrenadePressFor = 2.0f;    // unscaled seconds of pressing before it gives the throw up
constexpr float kGrenadeThrowTime = 2.5f;   // unscaled seconds the throw keeps the hands busy

// At a vehicle: the crosshair counts as settled once it moves less than this in a frame, on the
// vehicle's marker (which sits on the hull).
constexpr float kStillPixels = 1.5f;
constexpr float kNearVehicleShare = 0.05f;  // of the screen's height
constexpr float kAssistPatience = 1.5f;     // unscaled seconds held before it drags the aim itself

float Sign(float v) { return v > 0 ? 1.f : v < 0 ? -1.f : 0.f; }

}  // namespace

void AutoPlayer::Start() { random_.InitState(seed); }

void AutoPlayer::Update() {
  view_.Refresh();
  NoteHealth();
  NoteShotsAndHits();
  if (finished_) return;
  if (Time::unscaledTime() < busyUntil_) return;
  if (continuePressed_) {
    finished_ = true;
    return;
  }
  if (AcceptThePrivacyNotice() || PressResultButtons() || PressCutSceneButtons()) {
    nothingToDoSince_ = -1;
    return;
  }
  if (ThrowInTheGrenadeLesson()) return;
  if (TakeTheAirstrikeLesson()) return;
  if (WaitForTheAimButton()) return;
  if (UseConsumables()) return;
  if (TakeCoverWhenHurt()) return;
  if (SwitchSlotWhenEmpty()) return;
  if (ThrowGrenadeAtAGroup()) return;
  if (FireAtAVehicle()) return;
  AimAndFire();
}

// [SECTION] Decisions

bool AutoPlayer::PressResultButtons() {
  if (view_.continueButton) {
    Press(*view_.continueButton);
    continuePressed_ = true;
    return true;
  }
  if (view_.reviveButton) {
    Press(*view_.reviveButton);
    ++revivesPressed_;
    Pause(1);
    return true;
  }
  if (view_.failRestartButton) {
    Press(*view_.failRestartButton);
    ++restartsPressed_;
    Pause(1);
    return true;
  }
  return false;
}

bool AutoPlayer::AcceptThePrivacyNotice() {
  if (!view_.acceptButton) return false;
  Press(*view_.acceptButton);
  Pause(1);
  return true;
}

// The lesson hides the aim button until a grenade has left the hand: press the grenade button
// until the panel goes.
bool AutoPlayer::ThrowInTheGrenadeLesson() {
  if (lessonGrenadesBefore_ >= 0 && view_.grenades >= 0 && view_.grenades < lessonGrenadesBefore_) {
    ++grenades_;
    lessonGrenadesBefore_ = -1;
  }
  if (!view_.grenadeLesson || !view_.grenadeButton) return false;
  if (lessonGrenadesBefore_ < 0) lessonGrenadesBefore_ = view_.grenades;
  nothingToDoSince_ = -1;
  Lift();
  haveTarget_ = false;
  Press(*view_.grenadeButton);
  Pause(kGrenadeThrowTime);
  return true;
}

bool AutoPlayer::PressCutSceneButtons() {
  for (const std::optional<Rect>* button : {&view_.lastCutsceneButton, &view_.openChestBoxButton, &view_.claimButton}) {
    if (!*button) continue;
    Lift();
    Press(**button);
    Pause(1);  // an ad may come first; a button still shown after it is pressed again
    return true;
  }
  if (view_.claimAndEquipButton) {
    Lift();
    Press(*view_.claimAndEquipButton);
    continuePressed_ = true;  // the menu opens: the level is over
    return true;
  }
  return false;
}

bool AutoPlayer::WaitForTheAimButton() {
  // Running between stops, dead, or a screen over the HUD: nothing to aim with.
  const float now = Time::unscaledTime();
  if (view_.aimButton) {
    nothingToDoSince_ = -1;
    return false;
  }
  Lift();
  haveTarget_ = false;
  if (nothingToDoSince_ < 0) nothingToDoSince_ = now;
  if (now - nothingToDoSince_ > kGiveUpAfter) {
    gaveUp_ = Cat("nothing to press for ", kGiveUpAfter, " s");
    finished_ = true;
  }
  return true;
}

bool AutoPlayer::TakeCoverWhenHurt() {
  const bool low = view_.health > 0 && view_.health <= kLowHealth;
  const bool justHurt = Time::unscaledTime() - lastHurtAt_ < 0.5f;
  // Once for each further tenth of health lost, so that it still fights when low.
  if (!low || !justHurt || view_.health > coverHealth_ - 10) return false;
  coverHealth_ = view_.health;
  Lift();
  ++covers_;
  Pause(random_.Range(1.5f, 3.f));
  return true;
}

bool AutoPlayer::SwitchSlotWhenEmpty() {
  const int slot = view_.selectedSlot;
  if (slot < 0 || view_.launcher) return false;
  const int other = 1 - slot;
  if (view_.ammo[slot] != 0 || view_.ammo[other] <= 0 || !view_.slotButton[other]) return false;
  Lift();
  Press(*view_.slotButton[other]);
  Pause(0.6f);
  return true;
}

bool AutoPlayer::ThrowGrenadeAtAGroup() {
  const float now = Time::unscaledTime();
  if (grenadeWanted_) {
    // The button refuses a throw until the soldier is out of the aim: press until the count drops.
    if (view_.grenades >= 0 && view_.grenades < grenadesBefore_) {
      grenadeWanted_ = false;
      ++grenades_;
      lastGrenadeAt_ = now;
      Pause(kGrenadeThrowTime);
      return true;
    }
    if (!view_.grenadeButton || view_.grenades <= 0 || now - grenadeWantedAt_ > kGrenadePressFor) {
      grenadeWanted_ = false;
      lastGrenadeAt_ = now;
      return false;
    }
    Press(*view_.grenadeButton);
    return true;
  }
  if (!GroupAtTheCrosshair()) return false;
  grenadeWanted_ = true;
  grenadeWantedAt_ = now;
  grenadesBefore_ = view_.grenades;
  Lift();
  Pause(kGrenadeOutOfAim);
  return true;
}

// With the launcher at a vehicle's marker: hold the aim without dragging and let the aim assist
// bring the crosshair onto the vehicle; once it has settled there, let go to fire. Should the
// assist not bring it onto the marker in a moment (switched off, or its point off screen), drag it there.
bool AutoPlayer::FireAtAVehicle() {
  const PlayerView::Marker* vehicle = nullptr;
  for (const auto& m : view_.markers)
    if (m.vehicle) vehicle = &m;
  if (!view_.launcher || !vehicle) {
    vehicleAimStillSince_ = -1;
    return false;
  }
  const float now = Time::unscaledTime();
  if (!fingerDown_) {
    Grip({});
    vehicleAimStillSince_ = -1;
    return true;
  }
  if (!view_.crosshair) return true;
  const Vector2 at = *view_.crosshair;
  const float h = static_cast<float>(Screen::height());
  const bool still = vehicleAimStillSince_ >= 0 && (at - vehicleAimLast_).magnitude() < kStillPixels;
  const bool near = (at - vehicle->centre).magnitude() < kNearVehicleShare * h;
  if (!still || !near) vehicleAimStillSince_ = now;
  vehicleAimLast_ = at;
  if (now - fingerDownAt_ > kAssistPatience && !near) Drag(vehicle->centre - at);
  if (near && now - fingerDownAt_ >= kLauncherAimTime && now - vehicleAimStillSince_ >= kLauncherSteadyTime) {
    Lift();  // the launcher fires when the aim is let go
    Pause(1.5f);
  }
  return true;
}

void AutoPlayer::AimAndFire() {
  const float now = Time::unscaledTime();
  const PlayerView::Marker* target = ChooseTarget();
  if (!target && view_.trainingRange) {
    HoldTheAimOnTheRange();
    return;
  }
  if (!target) {
    if (noTargetSince_ < 0) noTargetSince_ = now;
    // Aimed in, the view is narrow: let go to see the whole stop again.
    if (fingerDown_ && now - noTargetSince_ > kLookAroundAfter) Lift();
    return;
  }
  noTargetSince_ = -1;
  const Vector2 error = view_.crosshair ? AimPoint(*target) - *view_.crosshair : Vector2{};
  if (!fingerDown_) {
    Grip(error);
    return;
  }
  Drag(error);
  if (view_.launcher) {
    FireLauncherWhenSteady(error);
    return;
  }
  // Held on a target and the gun stays silent: the soldier is not out of cover, press again.
  const float quietSince = std::max({fingerDownAt_, lastShotAt_, lastReloadAt_});
  if (fingerDown_ && now - quietSince > kSilentGunTime) {
    Lift();
    ++regrips_;
  }
}

// Held still, the aim assist settles the crosshair on the stop's target and the gun fires; the
// launcher fires when the aim is let go after a steady while.
void AutoPlayer::HoldTheAimOnTheRange() {
  const float now = Time::unscaledTime();
  if (!fingerDown_) {
    Grip({});
    return;
  }
  if (view_.launcher) {
    if (now - fingerDownAt_ < kLauncherAimTime + kLauncherSteadyTime) return;
    Lift();
    Pause(1.5f);
    return;
  }
  const float quietSince = std::max({fingerDownAt_, lastShotAt_, lastReloadAt_});
  if (now - quietSince > kSilentGunTime) {
    Lift();
    ++regrips_;
  }
}

// [SECTION] Aiming

bool AutoPlayer::GroupAtTheCrosshair() const {
  const float now = Time::unscaledTime();
  if (view_.launcher || !fingerDown_ || !haveTarget_ || !view_.crosshair || !view_.grenadeButton) return false;
  if (view_.grenades <= 0 || now - lastGrenadeAt_ < kGrenadeEvery || now - lastHitAt_ > kGrenadeJustHit) return false;
  const PlayerView::Marker* target = nullptr;
  for (const auto& m : view_.markers)
    if ((m.centre - target_).magnitude() < 1) target = &m;
  if (!target || (AimPoint(*target) - *view_.crosshair).magnitude() > 3 * kOnTarget) return false;
  const float radius = kGroupShareOfHeight * static_cast<float>(Screen::height());
  for (const auto& m : view_.markers)
    if (&m != target && (m.centre - target->centre).magnitude() < radius) return true;
  return false;
}

const PlayerView::Marker* AutoPlayer::ChooseTarget() {
  const auto& markers = view_.markers;
  if (markers.empty()) {
    haveTarget_ = false;
    return nullptr;
  }
  const Vector2 from = haveTarget_ ? target_
                       : view_.crosshair ? *view_.crosshair
                                         : Vector2{Screen::width() * 0.5f, Screen::height() * 0.5f};
  const PlayerView::Marker* best = nullptr;
  float bestDistance = 0;
  for (const auto& m : markers) {
    const float d = (m.centre - from).magnitude();
    if (!best || d < bestDistance) {
      best = &m;
      bestDistance = d;
    }
  }
  // The old target has gone (down, or out of sight): take the one nearest to the crosshair.
  if (haveTarget_ && bestDistance > kKeepTargetRadius) {
    haveTarget_ = false;
    return ChooseTarget();
  }
  haveTarget_ = true;
  target_ = best->centre;
  return best;
}

Vector2 AutoPlayer::AimPoint(const PlayerView::Marker& target) const {
  return target.centre - Vector2{0, kAimDrops[dropIndex_]};
}

void AutoPlayer::Grip(Vector2 error) {
  // Down on the side of the button away from where the drag goes, to leave room for it.
  const Rect& b = *view_.aimButton;
  const Vector2 at{b.x + b.width * (0.5f - 0.4f * Sign(error.x)), b.y + b.height * (0.5f - 0.4f * Sign(error.y))};
  Input::InjectDown(kAimFinger, at);
  fingerDown_ = true;
  fingerAt_ = at;
  fingerDownAt_ = Time::unscaledTime();
  lastMove_ = {};
  stuckFrames_ = 0;
  steadySince_ = -1;
  lastCrosshairKnown_ = false;
}

void AutoPlayer::Drag(Vector2 error) {
  // Learn how far the crosshair goes for a finger pixel from the drags so far.
  if (view_.crosshair) {
    if (lastCrosshairKnown_) {
      draggedCrosshair_ += (*view_.crosshair - lastCrosshair_).magnitude();
      draggedFinger_ += lastMoveSeen_.magnitude();
      if (draggedFinger_ > 40) sensitivity_ = std::clamp(draggedCrosshair_ / draggedFinger_, 0.25f, 8.f);
    }
    lastCrosshair_ = *view_.crosshair;
    lastCrosshairKnown_ = true;
  }
  // The move of the frame before has not reached the crosshair yet: count it as made.
  lastMoveSeen_ = lastMove_;
  const Vector2 remaining = error - lastMove_ * sensitivity_;
  Vector2 step{};
  if (remaining.magnitude() > kOnTarget) {
    step = remaining * (kGain / sensitivity_);
    if (step.magnitude() > kMaxFingerStep) step = step.normalized() * kMaxFingerStep;
  }
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const Vector2 want = fingerAt_ + step;
  const Vector2 to{std::clamp(want.x, 1.f, w - 1), std::clamp(want.y, 1.f, h - 1)};
  // A finger on the edge of the screen can go no further: lift and grip again.
  const bool stuck = (to.x != want.x && std::abs(remaining.x) > 20) || (to.y != want.y && std::abs(remaining.y) > 20);
  stuckFrames_ = stuck ? stuckFrames_ + 1 : 0;
  if (stuckFrames_ > 3 && !view_.launcher) {
    Lift();
    return;
  }
  lastMove_ = to - fingerAt_;
  if (lastMove_.magnitude() > 0) {
    Input::InjectMove(kAimFinger, to);
    fingerAt_ = to;
  }
}

void AutoPlayer::NoteShotsAndHits() {
  const float now = Time::unscaledTime();
  if (view_.reloading) lastReloadAt_ = now;
  // A shot is a round gone from the gun in the hands; a hit is the hit marker after it.
  const int slot = view_.selectedSlot >= 0 ? view_.selectedSlot : 0;
  const int ammo = view_.launcher ? view_.launcherAmmo : view_.ammo[slot];
  const bool sameGun = slot == lastSlot_ && view_.launcher == lastLauncher_;
  if (sameGun && ammo >= 0 && lastAmmo_ >= 0 && ammo < lastAmmo_) {
    shots_ += lastAmmo_ - ammo;
    shotAwaitingHit_ = true;
    lastShotAt_ = now;
  }
  lastAmmo_ = ammo;
  lastSlot_ = slot;
  lastLauncher_ = view_.launcher;
  if (view_.hitMarker && !hitMarkerSeen_ && shotAwaitingHit_) {
    ++hits_;
    lastHitAt_ = now;
    shotAwaitingHit_ = false;
    missesAtDrop_ = 0;
  }
  hitMarkerSeen_ = view_.hitMarker;
  if (shotAwaitingHit_ && now - lastShotAt_ > kHitWindow) {
    shotAwaitingHit_ = false;
    if (++missesAtDrop_ >= kMissesBeforeNextDrop) {
      missesAtDrop_ = 0;
      dropIndex_ = (dropIndex_ + 1) % kAimDropCount;
    }
  }
}

void AutoPlayer::FireLauncherWhenSteady(Vector2 error) {
  const float now = Time::unscaledTime();
  if (error.magnitude() > 3 * kOnTarget) {
    steadySince_ = -1;
    return;
  }
  if (steadySince_ < 0) steadySince_ = now;
  if (now - fingerDownAt_ < kLauncherAimTime || now - steadySince_ < kLauncherSteadyTime) return;
  Lift();  // the launcher fires when the aim is let go
  Pause(1.5f);
}

// [SECTION] Touches

void AutoPlayer::Press(const Rect& button) {
  Lift();
  const int finger = nextPressFinger_;
  nextPressFinger_ = nextPressFinger_ >= 9 ? 2 : nextPressFinger_ + 1;
  Input::InjectDown(finger, {button.x + button.width / 2, button.y + button.height / 2});
  Input::InjectUp(finger);
  Pause(0.3f);
}

void AutoPlayer::Lift() {
  if (!fingerDown_) return;
  Input::InjectUp(kAimFinger);
  fingerDown_ = false;
  lastMove_ = {};
  lastMoveSeen_ = {};
  // A finger takes a moment to come down again; the soldier's duck back into cover is under way.
  Pause(kRegripTime);
}

void AutoPlayer::Pause(float seconds) { busyUntil_ = std::max(busyUntil_, Time::unscaledTime() + seconds); }

// [SECTION] Figures

void AutoPlayer::NoteHealth() {
  const int health = view_.health;
  if (health < 0) return;
  if (lastHealth_ >= 0 && health < lastHealth_) {
    healthLost_ += lastHealth_ - health;
    lastHurtAt_ = Time::unscaledTime();
  }
  if (health > lastHealth_) coverHealth_ = 101;  // revived or a new level: duck again when low
  lastHealth_ = health;
}

void AutoPlayer::TraceSummary() const {
  Trace::Fields record{{"kind", "autoplay"},
                      {"frames", Time::frameCount()},
                      {"healthLost", healthLost_},
                      {"shots", shots_},
                      {"hits", hits_},
                      {"grenades", grenades_},
                      {"covers", covers_},
                      {"regrips", regrips_},
                      {"revivePresses", revivesPressed_},
                      {"restartPresses", restartsPressed_},
                      {"medkits", medkitsUsed_},
                      {"airstrikes", airstrikesCalled_}};
  if (!gaveUp_.empty()) record["gaveUp"] = gaveUp_;
  Trace::Record(record);
}

}  // namespace gv
