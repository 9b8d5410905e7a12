#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "player/BreakableProp.hpp"

namespace gv {

class AudioSource;
class GameObject;

// A prop that breaks when shot: bullets of the soldier and the enemies and enemy grenades call
// TakeDamage. A rifle hit wears the prop down (five hits of 20 break one of 100); any other hit
// breaks it at once. What breaking looks like is the kind's own Break.
class BreakableObject : public Behaviour, public BreakableProp {
 public:
  int maxHealth = 100;
  Handle<AudioSource> breakableSound;  // the break sound (the vase and the wooden box)
  int currentHealth = 100;
  bool isBroken = false;

  bool IsBroken() const override { return isBroken; }
  void TakeDamage(float damageAmount, bool isrifle);
  // The hit point is not used: a prop breaks the same wherever it is struck.
  void TakeDamage(float damageAmount, Vector3 hitPoint, bool isrifle) override;
  virtual void Break() = 0;

 protected:
  void Awake() override;

  // For the kinds that break into a pooled effect: the effect of `tag` shown at the prop, unrotated;
  // null when the tag is empty or names no pool.
  GameObject* ShowPooledEffect(const std::string& tag) const;
};

}  // namespace gv
