#pragma once

#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/ICollisionListener.hpp"
#include "platform/tween/Tween.hpp"
#include "player/PracticeTarget.hpp"

namespace gv {

class AudioSource;
class GameplayHandler;
class Transform;
class TweenAnimation;

// A practice target of the tutorial range. It pops up when its stop lets it in, takes hits (a
// bullet's contact with DamageToGetFromBullet, a weapon hit or a blast with
// DamageToGetFromGrenade), swings back on a bullet's contact and shows a damage number, and at
// no health folds away (its pop-up played backwards) and counts as a defeated opponent of its
// stop, once. The object goes 1.5 s after the fold.
class DummyTarget : public Behaviour, public ICollisionListener, public PracticeTarget {
 public:
  static constexpr float kRemoveSeconds = 1.5f;

  // [SECTION] Authored (the target template)
  float Health = 100;
  float MaxHealth = 100;  // kept with the template; the game reads Health only
  float DamageToGetFromBullet = 10;
  float DamageToGetFromGrenade = 25;  // weapon hits and blasts
  Handle<TweenAnimation> tweenAnimation;  // the pop-up
  Handle<GameplayHandler> gameplayHandler;  // GameplayHandler::instance when unset
  Handle<AudioSource> audioSource;
  std::vector<AudioClipRef> HitSounds;
  float knockBackAngle = 15;      // degrees of the swing
  float knockBackDuration = 0.1f;  // seconds per half swing
  int swingCount = 5;             // half swings of one reaction
  Handle<Transform> enemyHeadForText;

  // [SECTION] State
  Vector3 originalRotation = Vector3::zero;  // local Euler angles at the first hit
  Tween currentTween;
  bool isDead = false;
  bool IsAnimPlaying = false;
  bool originalRotationGot = false;

  // [SECTION] Operations
  void DealDamage(float damage);
  void TakeWeaponOrBlastHit() override { DealDamage(DamageToGetFromGrenade); }
  void ReactToHit();
  void OnCollisionEnter(const Collision& collision) override;

  // The clip of `count` hit sounds to play: uniform over 0 .. count - 2 (the last clip is kept
  // out), clip 0 when there is only one, none (-1) when there are none.
  static int PickHitSound(int count);
  // The swing's offset about the x axis, degrees, at t in 0..1 of the reaction.
  float SwingAngle(float t) const;

 protected:
  void Awake() override;

 private:
  GameplayHandler* Controller() const;
  void PlayHitSound();
  void FoldAway();
  void CountDefeat();
};

}  // namespace gv
