#pragma once

#include <functional>

namespace gv {

class BulletProjectile;
class GameObject;
class Transform;

// What the pools copy: a builder that makes one object under `parent` (none: a scene root) and
// returns it. A copy may come active or inactive; the pools hide it themselves.
using ObjectTemplate = std::function<GameObject*(Transform* parent)>;
// A visible bullet or rocket: the builder returns the projectile on the copy's root.
using BulletTemplate = std::function<BulletProjectile*(Transform* parent)>;

}  // namespace gv
