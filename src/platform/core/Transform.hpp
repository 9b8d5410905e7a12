#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// Position, rotation and scale of a game object, relative to its parent. World values are
// computed from the parent chain when asked for, so a moved parent carries its children at once.
class Transform final : public Component {
 public:
  Transform() = default;

  // [SECTION] Local values
  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    Touch();
  }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  // [SECTION] World values
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

  void Translate(const Vector3& delta) { SetPosition(position() + delta); }
  // Rotates by Euler degrees about the object's own axes.
  void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }
  void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);

  // [SECTION] Hierarchy
  Transform* parent() const { return parent_; }
  // Keeps the world position by default, as a re-parented prop stays where it was.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  Transform* root();
  // A child by name, or a path of names ("Panel/Button"), also among inactive children.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  // [SECTION] Change stamps
  // The stamp of the latest change to the local values or the parent of this transform or of any
  // of its ancestors. Its world values are the same as when they were last read while this stamp
  // is unchanged, so a caller that compares world values every frame (the physics sync) can skip
  // the comparison, which walks the parent chain with matrices, for what has not moved.
  uint64_t worldChangeStamp() const;

 private:
  friend class GameObject;
  friend class World;
  void Detach();

  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changeStamp_ = 0;  // of the local values and the parent, from the clock below

  void Touch() { changeStamp_ = ++changeClock_; }
  inline static uint64_t changeClock_ = 0;  // one clock for all transforms: a later change, a larger stamp
  // worldChangeStamp() as last worked out, and the clock then: while no transform anywhere has
  // changed it holds, so a pass over many objects walks each shared parent once.
  mutable uint64_t worldStamp_ = 0;
  mutable uint64_t worldStampClock_ = ~uint64_t{0};

  // World values as last computed, kept while the world change stamp is unchanged: the game and
  // the physics sync ask for them many times a frame, each a walk up the parents with matrices.
  struct WorldCache {
    uint64_t stamp = 0;  // worldChangeStamp() + 1 when filled; 0 before
    bool hasMatrix = false, hasInverse = false, hasRotation = false;
    Matrix4x4 matrix, inverse;
    Quaternion rotation;
  };
  WorldCache& FreshCache() const;
  mutable WorldCache cache_;
};

}  // namespace gv
