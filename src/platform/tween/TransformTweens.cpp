/*
 * Builds tweens that read and write one property of a transform through a getter and setter pair.
 * The public functions choose the property, and three helpers choose how it is interpolated: On
 * for plain values, Euler for angles in degrees and Punch for swings. The helpers also check for
 * null and set the target, so a new tween function should go through one of them. The lambdas hold
 * the bare pointer, and the target is what ties the tween to the transform's life.
 */
#include "platform/tween/TransformTweens.hpp"

#include "platform/core/Transform.hpp"
#include "platform/tween/EulerChannel.hpp"
#include "platform/tween/PunchChannel.hpp"

namespace gv {
namespace {

template <class Getter, class Setter>
Tween On(Transform* t, Getter getter, Setter setter, const TweenValueOf<Getter>& end, float duration) {
  // Returning before the tween is made keeps a null pointer out of the getter and setter, which
  // use it unchecked.
  if (!t) return {};
  return Tween::To(std::move(getter), std::move(setter), end, duration).SetTarget(t);
}

template <class Getter, class Setter>
Tween Euler(Transform* t, Getter getter, Setter setter, const Vector3& endDegrees, float duration) {
  if (!t) return {};
  using Channel = EulerChannel<Getter, Setter>;
  // The end angles go to the channel as given; it resolves them at startup, when it knows the
  // start angles and whether the tween is relative.
  return Tween::Make<Channel>(duration, std::move(getter), std::move(setter), endDegrees).SetTarget(t);
}

template <class Getter, class Setter>
Tween Punch(Transform* t, Getter getter, Setter setter, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
  if (!t) return {};
  using Channel = PunchChannel<Getter, Setter>;
  // The default OutQuad would crowd the swings into the beginning: at half time it is already at
  // 0.75, so 7.5 of 10 swings would be over.
  return Tween::Make<Channel>(duration, std::move(getter), std::move(setter), punch, vibrato, elasticity)
      .SetEase(Ease::Linear)
      .SetTarget(t);
}

// Axis 0, 1, 2 of a vector.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The setter reads the position afresh on each step and replaces one component, so tweens of
// different axes can run on one transform together.
Tween MoveAxis(Transform* t, int axis, float end, float duration) {
  return On(
      t,
      [t, axis] {
        Vector3 p = t->position();
        // Axis returns a reference into the local p, but the lambda's deduced return type is a
        // plain float, so the value is copied out before p goes away.
        return Axis(p, axis);
      },
      [t, axis](float v) {
        Vector3 p = t->position();
        Axis(p, axis) = v;
        t->SetPosition(p);
      },
      end, duration);
}

// The same read, change and write as MoveAxis, on the position relative to the parent.
Tween LocalMoveAxis(Transform* t, int axis, float end, float duration) {
  return On(
      t,
      [t, axis] {
        Vector3 p = t->localPosition();
        return Axis(p, axis);
      },
      [t, axis](float v) {
        Vector3 p = t->localPosition();
        Axis(p, axis) = v;
        t->SetLocalPosition(p);
      },
      end, duration);
}

}  // namespace

// This writes all three components on each step, so an axis tween running on the same transform
// competes with it, and the later write wins.
Tween DOMove(Transform* t, const Vector3& end, float duration) {
  return On(
      t, [t] { return t->position(); }, [t](const Vector3& p) { t->SetPosition(p); }, end, duration);
}

Tween DOLocalMove(Transform* t, const Vector3& end, float duration) {
  return On(
      t, [t] { return t->localPosition(); }, [t](const Vector3& p) { t->SetLocalPosition(p); }, end,
      duration);
}

Tween DOMoveX(Transform* t, float end, float duration) { return MoveAxis(t, 0, end, duration); }
Tween DOMoveY(Transform* t, float end, float duration) { return MoveAxis(t, 1, end, duration); }
Tween DOMoveZ(Transform* t, float end, float duration) { return MoveAxis(t, 2, end, duration); }
Tween DOLocalMoveX(Transform* t, float end, float duration) { return LocalMoveAxis(t, 0, end, duration); }
Tween DOLocalMoveY(Transform* t, float end, float duration) { return LocalMoveAxis(t, 1, end, duration); }
Tween DOLocalMoveZ(Transform* t, float end, float duration) { return LocalMoveAxis(t, 2, end, duration); }

// An absolute end of 360 from 0 does not turn at all, because the shortest way is 0 degrees; a
// full spin needs a relative end.
Tween DORotate(Transform* t, const Vector3& endDegrees, float duration) {
  return Euler(
      t, [t] { return t->eulerAngles(); }, [t](const Vector3& e) { t->SetEulerAngles(e); }, endDegrees,
      duration);
}

Tween DOLocalRotate(Transform* t, const Vector3& endDegrees, float duration) {
  return Euler(
      t, [t] { return t->localEulerAngles(); }, [t](const Vector3& e) { t->SetLocalEulerAngles(e); },
      endDegrees, duration);
}

// A quaternion holds an orientation and no count of turns, so full spins have to go through the
// Euler versions.
Tween DORotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  return On(
      t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, end, duration);
}

Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
  return On(
      t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); }, end,
      duration);
}

Tween DOScale(Transform* t, const Vector3& end, float duration) {
  return On(
      t, [t] { return t->localScale(); }, [t](const Vector3& s) { t->SetLocalScale(s); }, end, duration);
}

Tween DOScale(Transform* t, float end, float duration) {
  return DOScale(t, Vector3{end, end, end}, duration);
}

// The punch is added to the scale found at startup. With the default settings, a punch of 0.2 on a
// scale of 1 peaks at 1.2, then swings back to 0.82, as the second swing has strength 0.9. Begun
// while another punch is in mid-swing, it takes that passing scale as its rest and ends there.
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(
      t, [t] { return t->localScale(); }, [t](const Vector3& s) { t->SetLocalScale(s); }, punch, duration,
      vibrato, elasticity);
}

Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
  return Punch(
      t, [t] { return t->localPosition(); }, [t](const Vector3& p) { t->SetLocalPosition(p); }, punch,
      duration, vibrato, elasticity);
}

// The match is by target, so this also reaches tweens made elsewhere that were given this
// transform as theirs.
int DOKill(Transform* t, bool complete) { return Tween::KillByTarget(t, complete); }

}  // namespace gv
