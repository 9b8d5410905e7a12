/*
 * Computes world values through the parent chain and keeps the links between parent and child.
 * Setters of world values convert into the parent's space, store the local value and call Touch(),
 * which advances the clock shared by all transforms. Readers trust their cache while
 * worldChangeStamp() is unchanged, which is why a method here that writes a local value or parent_
 * directly calls Touch() afterwards.
 */
#include "platform/core/Transform.hpp"

#include <algorithm>

#include "platform/core/Assert.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace gv {

Transform::WorldCache& Transform::FreshCache() const {
  // The added 1 keeps a real stamp of 0 apart from the 0 of a cache never filled.
  const uint64_t stamp = worldChangeStamp() + 1;
  if (cache_.stamp != stamp) {
    cache_.stamp = stamp;
    // Only the flags are dropped; each value is worked out again when it is next asked for.
    cache_.hasMatrix = cache_.hasInverse = cache_.hasRotation = false;
  }
  return cache_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  WorldCache& cache = FreshCache();
  if (!cache.hasMatrix) {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    cache.matrix = parent_ ? parent_->localToWorldMatrix() * local : local;
    cache.hasMatrix = true;
  }
  return cache.matrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  WorldCache& cache = FreshCache();
  if (!cache.hasInverse) {
    cache.inverse = localToWorldMatrix().inverse();
    cache.hasInverse = true;
  }
  return cache.inverse;
}

// Uses the parent's matrix, so reading a position does not build this transform's own.
Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  if (!parent_) return localRotation_;
  WorldCache& cache = FreshCache();
  if (!cache.hasRotation) {
    cache.rotation = parent_->rotation() * localRotation_;
    cache.hasRotation = true;
  }
  return cache.rotation;
}

// A product per axis, which takes no account of rotations between the levels.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
  Touch();
}

// The larger of the own stamp and the parent's: a child changed at 3 under a parent changed at 7
// gives 7. The result is reused until any transform calls Touch().
uint64_t Transform::worldChangeStamp() const {
  if (worldStampClock_ == changeClock_) return worldStamp_;
  worldStamp_ = parent_ ? std::max(changeStamp_, parent_->worldChangeStamp()) : changeStamp_;
  worldStampClock_ = changeClock_;
  return worldStamp_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 dir = target - position();
  // Compares a squared length, so a target within 0.000001 units leaves the rotation as it is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Touch();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    GV_ASSERT(false, "SetParent would make an object its own ancestor");
    return;
  }
  // Read before Detach(), because all three depend on the old parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  Detach();
  parent_ = parent;
  Touch();
  if (parent) {
    parent->children_.push_back(this);
    gameObject()->scene_ = parent->gameObject()->scene_;
  }
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    if (parent) {
      const Vector3 ps = parent->lossyScale();
      // A world scale of 2 under a parent scale of 4 gives a local 0.5. On an axis where the
      // parent's scale is 0, the world value is stored undivided.
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
    Touch();
  }
  World::current().OnParentChanged(gameObject());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Matches one name per level. If the rest of the path is not found under one child, the search
// goes on to later siblings of the same name.
Transform* Transform::Find(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject()->name != first || child->gameObject()->destroyPending()) continue;
    if (slash == std::string::npos) return child;
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. A
  // negative or too large index puts it last.
  const int last = static_cast<int>(s.size());
  const int at = index < 0 || index > last ? last : index;
  s.insert(s.begin() + at, this);
}

}  // namespace gv
