#pragma once

#include <vector>

#include "player/PlayerLevel.hpp"
#include "player/RouteStop.hpp"
#include "player/content/Cover.hpp"
#include "player/content/LastCutSceneType.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Math.hpp"
#include "player/WeaponType.hpp"

namespace gv {

class Animator;
class AudioSource;
class CamFollow;
class MobileGrenadeThrower;
class MovableCrosshair;
class MultiAimConstraint;
class PathFollower;
class Rig;
class TwoBoneIKConstraint;
class Weapon;

// The player's soldier. It has no per-frame work: it answers the level play controller (aim
// button, weapon slots), the level object (a stop is won, move on), the route follower (a stop is
// reached) and its own animation events. It keeps the cover state of the stop it is at, peeks out
// while the aim is held, and plays the final cut scene's actions.
//
// Its health, the weapon slots and the grenade throw live here too.
class CharacterActions : public Behaviour {
 public:
  // How the soldier stands at the stop it is at (or last was, while running on).
  // The four OutOfCover values occur only inside the cover-taking step and are never kept.
  enum class CurrentState {
    None = 0,
    SittingLeftCover = 1,
    SittingRightCover = 2,
    StandingLeftCover = 3,
    StandingRightCover = 4,
    OutOfCoverStraightUpRight = 5,
    OutOfCoverStraightUpLeft = 6,
    OutOfCoverStandingRight = 7,
    OutOfCoverStandingLeft = 8,
    HasLastCutScene = 9,
  };

  // [SECTION] References
  Handle<Transform> character;  // the soldier's body
  Handle<Animator> animator;
  Handle<CamFollow> camFollow;
  Handle<PathFollower> pathFollower;
  InterfaceHandle<PlayerLevel> gameplayHandler;  // taken from PlayerLevel::current when unset
  Handle<MovableCrosshair> movableCrosshair;
  Handle<MultiAimConstraint> multiAimConstraintSpine;
  Handle<MultiAimConstraint> multiAimConstraintRightHand;
  Handle<TwoBoneIKConstraint> twoBoneIKConstraintLeftHand;
  Handle<Rig> MainRig;
  Handle<Transform> LeftHandRig;  // the left hand's IK target, moved onto each gun's grip
  Handle<Transform> LeftHintRig;
  std::vector<Handle<Weapon>> AllRifles;    // indexed like the arsenal's rifle catalogue
  std::vector<Handle<GameObject>> AllFakeRifles;  // the holstered copy of each rifle
  std::vector<Handle<Weapon>> AllShotguns;  // indexed like the arsenal's shotgun catalogue
  std::vector<Handle<GameObject>> AllFakeShotguns;
  Handle<Transform> Port1;  // where the holstered slot-1 rifle hangs
  Handle<Transform> Port2;  // where the holstered slot-2 shotgun hangs
  Handle<Weapon> RPG;
  Handle<GameObject> Knife;  // shown in final cut scenes
  Handle<AudioSource> footstepAudioSource;
  std::vector<AudioClipRef> footstepSounds;
  Handle<AudioSource> deathAudioSource;
  std::vector<AudioClipRef> hitSounds;
  AudioClipRef deathClip;
  Handle<AudioSource> GrenadeThrowAudioSource;
  Handle<MobileGrenadeThrower> mobileGrenadeThrower;

  // [SECTION] Tuning
  float EquipUnequipTime = 2.2f;  // seconds of game time, weapon swap and launcher take-up
  bool isTest = false;            // test mode: the rifle at TestWeaponIndex instead of slot 1
  int TestWeaponIndex = 0;
  float GrenadeThrowTime = 3;     // seconds of game time
  float DeathTime = 2;            // seconds of real time between death and the defeat screen
  float MaxHealth = 100;
  Color highHealthColor = Color(0, 1, 0, 1);
  Color midHealthColor = Color(1, 0.65f, 0, 1);
  Color lowHealthColor = Color(1, 0, 0, 1);
  // Damage limits per hit, halved on levels that ask for it.
  float MaxDamageToGetWhenHealthFull = 7;
  float MaxDamageToGetWhenHealtLessThan40 = 2;

  // [SECTION] State
  CurrentState currentCoverState = CurrentState::None;
  InterfaceHandle<RouteStop> Coverpoint;  // the stop the soldier is at or running to
  Handle<Transform> rotationTarget;  // the current stop's transform; stored, not read here
  bool isInCover = false;            // from arrival at a stop until leaving it; aiming needs it
  Handle<Weapon> currentWeapon;
  Handle<GameObject> currentFakeWeapon;  // its holstered copy
  WeaponType currentWeaponType = WeaponType::Rifle;
  int LastOpenedWeapon = 0;  // slot last chosen: 0 slot 1, 1 slot 2
  int ClosingIndex = 0;      // slot being put away by the running swap
  int OpeningIndex = 0;      // slot being drawn by it
  bool isSwitchingWeapon = false;  // a swap runs (the launcher take-up does not set it)
  bool isFiring = false;  // out of cover with the aim complete; set and cleared by the camera rig
  bool okStopGrenadeBeacuseFiring = false;  // from aim in to aim out: the grenade button is refused
  bool canAimOut = true;  // false while the action camera holds the aim
  bool ShotFired = false;  // the level's first shot, grenade or airstrike explosion; never cleared
  bool lastPlayerAtAnyCoverPointEliminated = false;  // the current stop is won
  bool lastPlayerEliminated = false;                 // the route's last stop is won
  bool isAlive = true;
  float currentHealth = 100;
  float throwingGreadeState = 0;  // the throw's "GrenadeThrow" value for the current cover kind

  // [SECTION] Cover and aim
  void TakeCover();  // the route follower has reached the current stop
  void GoToCover(Cover currentcover, LastCutSceneType lastCutSceneType);
  void MoveToNextCover(RouteStop* cp, float delay);  // delay in seconds of game time
  void AimIn();
  void AimOut();

  // [SECTION] Final cut scene
  void PerformCutSceneAction(LastCutSceneType lastCutSceneType);
  void LastCutSceneAction(float delay);  // seconds of game time until the reward screen
  void GO();

  // [SECTION] Animation: plays or stops a bool parameter, nothing without an animator
  void PlayAnimation(const std::string& animationName);
  void StopAnimation(const std::string& animationName);

  // [SECTION] Animation events
  void ActivateLeftHandMag();
  void PlayFootstepSound();
  void ActivateKnife();
  void ShowLastCutscenePanel();

  // [SECTION] Health: hits, death, healing and revive
  // An enemy bullet or mounted gun (only while isFiring, checked by the caller).
  void DealDamage();
  void DealDamageFromGrenade();  // an enemy grenade's blast, wherever the soldier is
  void Heal(float percentage);   // a fraction of MaxHealth
  void RevivePlease();
  void UpdateHealthBarVisuals(float fromValue, float toValue, float maxHealth);
  void PlayHealEffect();

  // [SECTION] Weapon slots and the rocket launcher
  void SwitchWeapon(int index);  // 0 slot 1 (rifle), 1 slot 2 (shotgun); the active slot reloads
  void SwitchWeaponToRPG();      // takes up the launcher lying at the stop
  // Animation events of the swap, take-up and launcher clips.
  void CloseGun();
  void OpenGun();
  void HolsterWeapons();
  void ActivateWeapon(int Activate);
  void EquipRPGWeapon();
  void DropRPGWeapon();
  // At a vehicle stop whose gun is still up the launcher stays in the hands.
  bool HoldsLauncherForVehicle() const;

  // [SECTION] Grenade throw
  // The throw sequence on its own animation layer; its clip's events release the grenade. Refused
  // for a dead soldier, once the stop or the level is won, and while a throw runs.
  void ThrowGrenade();
  // Animation events of the throw clip.
  void PlayThrowGrenadeSound();
  void ActivateGrenadeUI(int Activate);  // not 0: the other HUD controls shown, 0: hidden
  void ThrowActualGrenade(int Left);     // not 0: from the left hand
  // From the press to the end of the blend back to the guns.
  bool isThrowingGrenade() const { return throwingGrenade_; }
  static constexpr int kGrenadeLayer = 3;  // animation layer of the throw

  // The left hand's IK weight, 0 while the hand is busy (vault, slide, reload).
  void SetLeftHandIKWeight(float weight);
  float leftHandIKWeight() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RegisterAnimationEvents();
  void ApplyCoverKind(Cover cover);
  // The peek bool of a cover state, empty for the states that have none.
  static const char* PeekBoolOf(CurrentState state);
  Routine AimOutAfter(float delaySeconds);
  Routine StartFollowingAfter(float delaySeconds);
  Routine GoAfter(float delaySeconds);
  void SetUpWeapons();
  // The stored slot index, checked against the list (out of range: 0, logged).
  static int SlotIndex(int stored, size_t count, const char* slot);
  struct SlotGuns {
    Weapon* firing = nullptr;
    GameObject* holstered = nullptr;
  };
  SlotGuns GunsOfSlot(int slot) const;
  void ShowSlot(int slot, bool firingInHands);
  void EndAimOf(Weapon* weapon);
  void BeginSwap(int index, bool guarded);
  Routine PlayEquipLayer(int layer, std::string boolName);
  Routine SwapSequence();
  Routine TakeUpSequence();
  void TweenLayerWeightOut(int layer, const std::string& boolToStop);
  void TweenLeftHandIn();
  void TakeHit(float damage);
  void PlayHitSound();
  void Die();
  Routine WaitForDeath();
  void SetGameplayFieldOfView(float degrees);
  void TweenRigWeight(float from, float to);
  void LeaveStop();  // records leaving the stop the soldier is at, once
  void TraceStop(const char* event, int index) const;

  Routine ThrowSequence();
  void TweenThrowParameter(float from, float to);
  void BlendOutOfThrow(Handle<Weapon> reloadAfter);

  int arrivedStopIndex_ = -1;  // the level's index of the stop the soldier is at; -1 while running
  bool throwingGrenade_ = false;
};

}  // namespace gv
