#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/math/Color.hpp"

namespace gv {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

// A light of the scene as data a renderer may read: its kind, colour and how it casts shadows.
class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1;  // 0.. (1 is the authored default brightness)
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;  // 0..1, how dark the shadows are
};

}  // namespace gv
