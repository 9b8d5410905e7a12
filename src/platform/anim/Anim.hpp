#pragma once

// The public header of animation: controllers as data and their loader, the Animator that runs
// them, rig and constraint weights for the renderer, and the headless particle system.
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorControllerDef.hpp"
#include "platform/anim/AnimatorControllerLoader.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/anim/CutSceneTimeline.hpp"
#include "platform/anim/ParticleEmission.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/anim/MultiAimConstraint.hpp"
#include "platform/anim/Rig.hpp"
#include "platform/anim/TwoBoneIKConstraint.hpp"
