#pragma once

namespace gv {

struct EnvironmentDef;
class Transform;

// Places an environment's device-tier adjusters: its lights as Light objects under "Lights" with
// the RealtimeLightHandler that holds the authored ones, and on each authored box under
// `environmentRoot` a Renderer drawn with its high-end material and the MaterialSwitcher that
// picks the material for this machine on its first frame.
struct WorldEffectsBuilder {
  static void Build(const EnvironmentDef& env, Transform* environmentRoot);
};

}  // namespace gv
