#include "enemies/RagdollActivator.hpp"

namespace gv {

void RagdollActivator::Awake() {}
void RagdollActivator::ActivateRagdoll() { activated = true; }

}  // namespace gv
