#include "enemies/RagdollJointConfigurator.hpp"

namespace gv {

void RagdollJointConfigurator::ConfigureJoints() {}

}  // namespace gv
