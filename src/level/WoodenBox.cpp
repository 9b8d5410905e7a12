/*
 * The blast that shatters the box starts at the box's own transform position.
 */
#include "level/WoodenBox.hpp"

#include "platform/core/GameObject.hpp"

namespace gv {

Vector3 WoodenBox::BlastCentre() const { return transform()->position(); }

}  // namespace gv
