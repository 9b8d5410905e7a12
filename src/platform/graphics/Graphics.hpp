#pragma once

// The public header of the headless graphics data: lights, renderers and their materials.
#include "platform/graphics/Light.hpp"
#include "platform/graphics/Material.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/graphics/QualitySettings.hpp"
#include "platform/graphics/Renderer.hpp"
