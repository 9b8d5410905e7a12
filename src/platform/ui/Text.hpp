#pragma once

#include <string>

#include "platform/ui/Graphic.hpp"

namespace gv {

// Where a text sits in its rect.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A text label. It holds what is shown; the renderer lays it out and draws it.
class Text final : public Graphic {
 public:
  std::string text;
  int fontSize = 14;  // reference units
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace gv
