#pragma once

// The public header of the engine core: objects, components, the lifecycle, scenes, the clock,
// routines and delayed calls, handles, the log and the trace.
#include "platform/core/Assert.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
