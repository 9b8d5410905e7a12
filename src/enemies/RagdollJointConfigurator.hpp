#pragma once

#include <limits>

#include "platform/core/Behaviour.hpp"

namespace gv {

// Authoring tool on the enemy template: shares the mass among the skeleton's bodies and sets every
// joint's limits. The template builder runs it once; its results stay on the bodies and joints.
class RagdollJointConfigurator : public Behaviour {
 public:
  float totalMass = 60;  // kilograms
  bool autoDistributeMass = true;
  float swingLimit = 30;  // degrees
  float twistLimit = 20;  // degrees, either way
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();
  bool enablePreprocessing = true;
  bool debugMode = false;  // logs each joint it configures

  void ConfigureJoints();
};

}  // namespace gv
