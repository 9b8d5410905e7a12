/*
 * Keeps an inverse transform and a size for each box, so that testing a point is a bounds check in
 * the box's own space.
 */
#include "platform/render/BoxVolumes.hpp"

#include <cmath>

namespace gv {

void BoxVolumes::Set(const std::vector<Matrix4x4>& models) {
  volumes_.clear();
  volumes_.reserve(models.size());
  for (size_t i = 0; i < models.size(); ++i) {
    const Matrix4x4& m = models[i];
    const Vector3 size(m.MultiplyVector(Vector3::right).magnitude(), m.MultiplyVector(Vector3::up).magnitude(),
                       m.MultiplyVector(Vector3::forward).magnitude());
    // A flat box (no thickness on an axis) has no inside, and no inverse.
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) continue;
    // Skipped boxes leave no gap in volumes_, so the original index is stored.
    volumes_.push_back({m.inverse(), size, static_cast<int>(i)});
  }
}

std::vector<int> BoxVolumes::Containing(const Vector3& point, float margin) const {
  std::vector<int> inside;
  for (const Volume& v : volumes_) {
    const Vector3 local = v.worldToBox.MultiplyPoint3x4(point);
    // Dividing turns metres into box units: a 4 m side with a 0.2 m margin gives a limit of 0.55.
    if (std::abs(local.x) <= 0.5f + margin / v.size.x && std::abs(local.y) <= 0.5f + margin / v.size.y &&
        std::abs(local.z) <= 0.5f + margin / v.size.z)
      inside.push_back(v.index);
  }
  return inside;
}

}  // namespace gv
