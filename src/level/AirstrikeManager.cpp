/*
 * Takes an airstrike from the button press to planes in the air. CallAirstrike sorts the press
 * into a refusal, the game's first strike, an ad or a strike from stock; the last three meet in
 * Launch, the ad's only once its callback reports a grant. Launch updates the stock and the HUD
 * and starts the LaunchPlanes coroutine, which places planes one by one. UpdatePCSource has to put
 * the marker on a point beforehand, since the strike aims at wherever the marker stands.
 */
#include "level/AirstrikeManager.hpp"

#include <algorithm>
#include <string>

#include "level/AirstrikeFlight.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "level/PlaneController.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/ParentConstraint.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/ui/Text.hpp"
#include "player/CharacterActions.hpp"
#include "progress/DataSaver.hpp"
#include "services/Controller.hpp"

namespace gv {
namespace {

}  // namespace

// The handler set on this component wins, and the global instance is the fallback. Both may be
// null, so callers test the result.
GameplayHandler* AirstrikeManager::handler() const {
  return gameplayHandler ? gameplayHandler.get() : GameplayHandler::instance.get();
}

// [SECTION] The button

void AirstrikeManager::CallAirstrike() {
  GameplayHandler* gh = handler();
  if (const CharacterActions* soldier = gh ? gh->characterActions.get() : nullptr) {
    if (soldier->okStopGrenadeBeacuseFiring || soldier->isFiring) return;
    // Nothing is called in, and no ad offered, for a soldier who has fallen.
    if (!soldier->isAlive) return;
  }
  // Cleared only after the refusals above, so a refused press leaves the aim as it was.
  if (gh) gh->isInAimState = false;
  if (DataSaver::AirstrikeFiredOnce == 0) {
    // The game's first airstrike, the lesson: launched whatever the stock.
    DataSaver::AirstrikeFiredOnce = 1;
    if (gh) {
      gh->ActivateAirstrikeTutorialPanel(false);
      SetActive(gh->AimAndFireBtn, true);
    }
    Launch();
    return;
  }
  if (gh) gh->ActivateAirstrikeTutorialPanel(false);
  if (DataSaver::AirstrikeCount <= 0) {
    RewardedAirstrike();
    return;
  }
  Launch();
}

// The grant arrives on a later frame; a refused ad changes nothing.
void AirstrikeManager::RewardedAirstrike() {
  Handle<AirstrikeManager> self = this;
  // The callback runs later, so it holds a handle and tests it rather than keeping a bare `this`.
  Controller::RewardedVideo(
      [self](bool granted) {
        if (!granted || !self) return;
        if (GameplayHandler* gh = self->handler()) {
          gh->IncreaseRwdAdsWatched();
          gh->IncreaseRwdAdsWatchedForAirstrike();
        }
        // Sets the stock rather than adding to it, and Launch then spends one: 0 becomes 2, and 1
        // is left after this strike.
        DataSaver::AirstrikeCount = kAirstrikesPerAd;
        self->Launch();
      },
      "buy_Airstrike_Gameplay" + std::to_string(DataSaver::GlobalLevels));
}

// The free lesson airstrike may find the stock empty: it stays at 0 rather than going below, so
// that what is added to it later is not partly swallowed.
void AirstrikeManager::Launch() {
  GameplayHandler* gh = handler();
  if (gh) gh->IncreaseAirstrikeUsed();
  const int count = std::max(DataSaver::AirstrikeCount - 1, 0);
  DataSaver::AirstrikeCount = count;
  if (gh && gh->AirstrikeCountText) gh->AirstrikeCountText->text = std::to_string(count);
  const LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  const bool hasPoints = level && !level->AirstrikePoints.empty();
  if (Trace::enabled())
    Trace::Record({{"kind", "airstrike"}, {"event", "launch"}, {"count", count}, {"planes", hasPoints && EnemyPos}});
  // The target is passed by value and so fixed at launch, even if the marker moves to the next
  // stop while planes are still leaving.
  if (hasPoints && EnemyPos) StartCoroutine(LaunchPlanes(EnemyPos->position()));
  // At 0 the HUD is left as it stands; the count replaces the ad icon only while strikes remain.
  if (count > 0 && gh) {
    SetActive(gh->AirStrikeADIcon, false);
    SetActive(gh->AirStrikeCountObject, true);
  }
}

// [SECTION] The planes

AirstrikeFlight AirstrikeManager::flight() const {
  // Filled by position, so the order must match the fields of AirstrikeFlight; swapping two of the
  // floats would still compile.
  return AirstrikeFlight{planeSpacing, spawnDistanceBehindPlayer, flightHeight, exitDistance, planeCount};
}

Vector3 AirstrikeManager::PlaneStart(int index) const {
  const Transform* e = EnemyPos;
  return e ? flight().Start(e->position(), e->rotation(), index) : Vector3::zero;
}

Vector3 AirstrikeManager::PlaneExit() const {
  const Transform* e = EnemyPos;
  const Transform* p = player;
  return e && p ? flight().Exit(e->position(), p->position()) : Vector3::zero;
}

// With the default 3 planes they appear 1, 1.5 and 2 s after the launch. Start and exit are worked
// out anew for each plane from where the marker and soldier are then, while `target` stays the
// same for all.
Routine AirstrikeManager::LaunchPlanes(Vector3 target) {
  if (GameplayHandler* gh = handler()) gh->AirstrikeFiring();
  co_await wait(kPlanesAfterSeconds);
  if (PlanesAudioSource) PlanesAudioSource->Play();
  for (int i = 0; i < planeCount; ++i) {
    // Tested inside the loop, so a missing template ends the strike before anything is placed.
    if (!planeTemplate) {
      Log::Once("AirstrikeManager.planeTemplate", "AirstrikeManager: no plane template is set; no plane flies");
      co_return;
    }
    const Vector3 start = PlaneStart(i);
    if (PlaneController* plane = planeTemplate()) {
      plane->transform()->SetPositionAndRotation(start, Quaternion::identity);
      plane->Initialize(start, target, PlaneExit(), planeSpeed, EnemyPos, handler());
    }
    co_await wait(kBetweenPlanesSeconds);
  }
}

// [SECTION] The target marker

void AirstrikeManager::UpdatePCSource(Transform* enemyTransform) {
  newSource = enemyTransform;
  ParentConstraint* constraint = enemyParentConstraint;
  // A null transform or a missing slot leaves the constraint on its previous source, though
  // newSource has already changed.
  if (!constraint || !enemyTransform || sourceIndex >= constraint->sourceCount()) return;
  constraint->SetSource(sourceIndex, ConstraintSource{enemyTransform, 1});
  constraint->constraintActive = true;
}

}  // namespace gv
