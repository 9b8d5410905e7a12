#pragma once

#include <vector>

#include "level/content/PropsDef.hpp"

namespace gv {

class GameObject;
class Transform;

// Builds an environment's breakables from their templates (content/props/props.json), and the
// ObjectPooler of the effects they break into. A prop is a box that shots strike:
//   Barrel, GasCan, Generator  the box, tagged "Breakable", with its kind's component
//   Vase, WoodenBox            kinematic pieces in the box's shape under a collider tagged
//                              "Breakable"; breaking frees the pieces
//   OilBarrel                  a collider tagged "OilBarrel" with DestroyableObject, its look
//                              ("Mesh"), hidden pieces, "Fire" and "Explosion" effects
// Call inside the scene's World::Batch.
struct PropBuilder {
  static constexpr float kPieceMass = 0.4f;       // kilograms
  static constexpr float kColliderMargin = 0.02f; // metres: the prop's collider wraps its pieces

  static void Build(const PropsDef& props, const std::vector<PropPlacementDef>& placements,
                    Transform* parent = nullptr);
  // One prop; null when its kind has no template.
  static GameObject* BuildProp(const PropsDef& props, const PropPlacementDef& placement, Transform* parent);
  // The effects' pooler; null when there are no pools.
  static GameObject* BuildPooler(const PropsDef& props, Transform* parent);
};

}  // namespace gv
