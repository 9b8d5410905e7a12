/*
 * Spreads the total mass over the bodies below this object, then gives all their joints the same
 * limits and break thresholds, taken from this component's fields.
 */
#include "enemies/RagdollJointConfigurator.hpp"

#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/CharacterJoint.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace gv {

void RagdollJointConfigurator::ConfigureJoints() {
  // The template may be built inactive: its bodies and joints count all the same.
  const std::vector<Rigidbody*> bodies = gameObject()->GetComponentsInChildren<Rigidbody>(true);
  if (autoDistributeMass && !bodies.empty()) {
    // The test for an empty list keeps this from dividing by zero. 60 kg over 10 bodies gives 6 kg
    // each.
    const float share = totalMass / static_cast<float>(bodies.size());  // kilograms each
    for (Rigidbody* body : bodies) body->mass = share;
  }
  for (Rigidbody* body : bodies) body->sleepAngularSpeed = settleAngularSpeed;
  for (CharacterJoint* joint : gameObject()->GetComponentsInChildren<CharacterJoint>(true)) {
    // The range lies evenly around zero: a twistLimit of 20 gives -20..20.
    joint->lowTwistLimit = -twistLimit;
    joint->highTwistLimit = twistLimit;
    joint->swing1Limit = swingLimit;
    joint->swing2Limit = swingLimit;
    joint->bounciness = 0;
    joint->contactDistance = 0;
    joint->enablePreprocessing = enablePreprocessing;
    joint->enableCollision = false;
    joint->breakForce = breakForce;
    joint->breakTorque = breakTorque;
    if (debugMode) {
      // Masses were shared out before this loop, so the log shows the final value; a joint without
      // a body beside it logs 0.
      const Rigidbody* body = joint->GetComponent<Rigidbody>();
      const float mass = body ? body->mass : 0.0f;
      Log::Info(Cat("Joint on ", joint->gameObject()->name, " configured:\n", "  Mass: ", mass, "\n",
                    "  Swing: ", swingLimit, "°, Twist: ±", twistLimit, "°"));
    }
  }
}

}  // namespace gv
