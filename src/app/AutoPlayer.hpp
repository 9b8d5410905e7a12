#pragma once

#include <cstdint>
#include <string>

#include "app/PlayerView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/math/RandomSource.hpp"

namespace gv {

// The playtest bot (`--autoplay`): plays a level as a person would, only with touches on what
// the screen shows. A finger on the aim button aims; dragging that finger moves the crosshair
// onto the enemy marker nearest to it, a little under the marker where the body is, and holding
// it fires. It lifts the finger to duck into cover when its health runs low, changes slot when
// the gun in the hands is empty and the other has rounds, fires the launcher by releasing it
// on target (at a vehicle it holds the aim still and lets the aim assist find the vehicle),
// throws a grenade when the enemy it is shooting has another close by, and presses
// Continue after a victory, Revive or Restart after a defeat. It heals with
// a stored medkit when its health runs low, calls a stored airstrike on a stop with several
// enemies shown while it is hurt, and takes the airstrike lesson whenever its panel is up.
// At start-up it accepts the privacy notice. On the training range, whose targets have no
// markers, it holds the aim without moving so that the aim assist brings the crosshair onto them,
// and it throws a grenade whenever the grenade lesson's panel shows.
// At a final cut scene it presses the action (never the refusal), then the reward's claim, and at
// global level 6 the weapon pop-up's claim and equip, which ends its run as Continue does.
//
// Each frame it reads the screen (PlayerView) and takes the first decision that applies; each
// decision is one small named step. Its choices draw on its own random source, seeded from the
// run's seed, so the same seed plays the same run. It works on the unscaled clock.
class AutoPlayer : public Behaviour {
 public:
  uint32_t seed = 0;
  // It has pressed Continue on the result screen, or given up with nothing to press for a
  // minute: the run it came for is over.
  bool finished() const { return finished_; }
  // Why it stopped without pressing Continue ("nothing to press for 60 s"); empty when it did.
  const std::string& gaveUp() const { return gaveUp_; }
  // Writes the figures a player could have noted from the screen as one `autoplay` record.
  void TraceSummary() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  // [SECTION] Decisions, in the order they are tried
  bool PressResultButtons();
  bool AcceptThePrivacyNotice();
  bool ThrowInTheGrenadeLesson();
  bool PressCutSceneButtons();
  bool WaitForTheAimButton();
  bool TakeCoverWhenHurt();
  bool SwitchSlotWhenEmpty();
  bool ThrowGrenadeAtAGroup();
  // [SECTION] Consumables (AutoPlayerConsumables.cpp)
  bool TakeTheAirstrikeLesson();
  bool UseConsumables();
  bool FireAtAVehicle();
  void AimAndFire();
  void HoldTheAimOnTheRange();

  // [SECTION] Aiming
  // The marker to aim at: the one aimed at before while it is shown, else the nearest to the
  // crosshair.
  const PlayerView::Marker* ChooseTarget();
  Vector2 AimPoint(const PlayerView::Marker& target) const;
  void Grip(Vector2 error);
  void Drag(Vector2 error);
  void NoteShotsAndHits();
  void FireLauncherWhenSteady(Vector2 error);
  // The enemy under the crosshair, just hit, has another marker within about 5 m of it.
  bool GroupAtTheCrosshair() const;

  // [SECTION] Touches
  void Press(const Rect& button);
  void Lift();
  void Pause(float seconds);  // no decision for this long (unscaled)

  // [SECTION] Figures
  void NoteHealth();

  PlayerView view_;
  RandomSource random_;

  static constexpr int kAimFinger = 1;
  int nextPressFinger_ = 2;
  bool fingerDown_ = false;
  Vector2 fingerAt_;
  float fingerDownAt_ = 0;          // unscaled seconds
  float busyUntil_ = 0;             // unscaled seconds
  Vector2 lastCrosshair_;
  bool lastCrosshairKnown_ = false;
  float sensitivity_ = 1;           // crosshair pixels per finger pixel, learnt from the drags
  float draggedFinger_ = 0, draggedCrosshair_ = 0;
  Vector2 lastMove_, lastMoveSeen_;  // the finger's moves of this frame and the one before
  bool haveTarget_ = false;
  Vector2 target_;                  // the last aim marker's centre
  float noTargetSince_ = -1;        // unscaled seconds
  int stuckFrames_ = 0;             // frames the finger has sat on the screen's edge
  float steadySince_ = -1;          // unscaled seconds on target with the launcher
  // How far under a marker to aim, in pixels: tried in turn while shots miss.
  int dropIndex_ = 0;
  int missesAtDrop_ = 0;
  int lastAmmo_ = -1;
  int lastSlot_ = -1;
  bool lastLauncher_ = false;
  bool hitMarkerSeen_ = false;
  float lastShotAt_ = -1;
  float lastReloadAt_ = -1;
  float lastHitAt_ = -100;
  // A grenade is wanted: the aim finger is lifted, and the button is pressed until the count drops.
  bool grenadeWanted_ = false;
  float grenadeWantedAt_ = 0;
  int grenadesBefore_ = 0;
  float lastGrenadeAt_ = -100;
  // The grenade lesson's button was pressed with this count: the throw is counted when it drops.
  int lessonGrenadesBefore_ = -1;
  bool shotAwaitingHit_ = false;
  // Aiming the launcher at a vehicle: where the crosshair stood last frame, and since when it
  // has stood still there.
  Vector2 vehicleAimLast_;
  float vehicleAimStillSince_ = -1;  // unscaled seconds
  // Health seen: what was lost, and the number at which it last took cover.
  int lastHealth_ = -1;
  int healthLost_ = 0;
  float lastHurtAt_ = -100;
  int coverHealth_ = 101;
  int medkitsUsed_ = 0, airstrikesCalled_ = 0;
  int shots_ = 0, hits_ = 0, grenades_ = 0, covers_ = 0, regrips_ = 0, revivesPressed_ = 0, restartsPressed_ = 0;
  float nothingToDoSince_ = -1;     // unscaled seconds with neither an aim nor a result button
  std::string gaveUp_;
  bool continuePressed_ = false;
  bool finished_ = false;
};

}  // namespace gv
