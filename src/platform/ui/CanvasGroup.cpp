#include "platform/ui/CanvasGroup.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/ExactComponent.hpp"

namespace gv {
namespace {

void Apply(GroupState& state, const CanvasGroup& g) {
  state.alpha *= Mathf::Clamp01(g.alpha);
  state.interactable = state.interactable && g.interactable;
  state.blocksRaycasts = state.blocksRaycasts && g.blocksRaycasts;
}

// The active group behind a component, or null. A type slot comparison: this runs for every
// object of every canvas walk.
const CanvasGroup* ActiveGroup(const Component* c) {
  if (c->exactType() != TypeSlot::Of<CanvasGroup>()) return nullptr;
  auto* g = static_cast<const CanvasGroup*>(c);
  return g->isActiveAndEnabled() && !g->destroyPending() ? g : nullptr;
}

}  // namespace

GroupState CanvasGroup::Combine(GroupState state, const GameObject* object) {
  GroupState own;
  bool found = false, ignoresParents = false;
  for (const auto& c : object->components()) {
    const CanvasGroup* g = ActiveGroup(c.get());
    if (!g) continue;
    Apply(own, *g);
    found = true;
    ignoresParents = ignoresParents || g->ignoreParentGroups;
  }
  if (!found) return state;
  if (ignoresParents) return own;
  return {state.alpha * own.alpha, state.interactable && own.interactable,
          state.blocksRaycasts && own.blocksRaycasts};
}

GroupState CanvasGroup::StateOf(const GameObject* object) {
  // Climb to the first group that ignores its parents; the combination does not depend on order.
  GroupState state;
  for (const Transform* t = object->transform(); t; t = t->parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject()->components()) {
      const CanvasGroup* g = ActiveGroup(c.get());
      if (!g) continue;
      Apply(state, *g);
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return state;
}

}  // namespace gv

namespace gv {

void CanvasGroup::SetShown(CanvasGroup* group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

}  // namespace gv
