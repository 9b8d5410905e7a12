#pragma once

// The public header of the camera package: the main camera, virtual cameras with their bodies,
// the brain that blends them, and the parent constraint that carries camera rigs.
#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/CameraPose.hpp"
#include "platform/camera/CameraSystem.hpp"
#include "platform/camera/OffsetFollow.hpp"
#include "platform/camera/ParentConstraint.hpp"
#include "platform/camera/Ray.hpp"
#include "platform/camera/ThirdPersonFollow.hpp"
#include "platform/camera/VirtualCamera.hpp"
