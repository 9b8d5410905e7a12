#pragma once

namespace gv {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction {
  UseGlobal,  // as Physics::queriesHitTriggers says (false unless the game sets it)
  Ignore,
  Collide,
};

}  // namespace gv
