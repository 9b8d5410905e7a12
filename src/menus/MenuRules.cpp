#include "menus/MenuRules.hpp"

#include <algorithm>

namespace gv {

float PanelScaleForScreen(float width, float height, float referenceWidth, float referenceHeight, float minScale,
                          float maxScale) {
  float scale = 1;
  if (width > 0 && referenceWidth > 0 && referenceHeight > 0)
    scale = (height / width) / (referenceHeight / referenceWidth);
  return std::clamp(scale, minScale, maxScale);
}

}  // namespace gv
