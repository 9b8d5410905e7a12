#pragma once

#include <limits>

#include "platform/core/Behaviour.hpp"

namespace gv {

// Authoring tool on the enemy template: shares the mass among the skeleton's bodies, sets every
// joint's limits and how still a limb must be to rest. The template builder runs it once; its results stay on the bodies and joints.
class RagdollJointConfigurator : public Behaviour {
 public:
  float totalMass = 60;  // kilograms
  bool autoDistributeMass = true;
  float swingLimit = 30;  // degrees
  float twistLimit = 20;  // degrees, either way
  // A limb turning slower than this counts as still: a corpse whose joints only twitch against the
  // ground comes to rest and sleeps instead of being simulated for the rest of the level.
  float settleAngularSpeed = 2.5f;  // radians per second
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();
  bool enablePreprocessing = true;
  bool debugMode = false;  // logs each joint it configures

  void ConfigureJoints();
};

}  // namespace gv
