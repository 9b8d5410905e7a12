/*
 * Offsets the blast by up to 0.3, drawn afresh for each piece Break pushes.
 */
#include "level/Vase.hpp"

#include "platform/math/Random.hpp"
#include "platform/core/GameObject.hpp"

namespace gv {

Vector3 Vase::BlastCentre() const { return transform()->position() + Random::insideUnitSphere() * 0.3f; }

}  // namespace gv
