#pragma once

#include <string_view>

#include "platform/content/ObjectReader.hpp"
#include "platform/graphics/ModelPart.hpp"

namespace gv {

// Reads a model's "shape" (an array of parts: name, form "box" or "cylinder", center, size,
// tilt, color) from content. A part too small to see or too large for a hand-held thing is
// refused with its pointer: its picture would be empty or swallow the rest.
struct ModelPartsReader {
  static constexpr size_t kMaxParts = 48;
  static constexpr double kMaxSpan = 2.0;     // metres: the longest a part, or a part's distance, can be
  static constexpr double kMinSize = 0.002;   // metres
  static bool Read(ObjectReader& r, std::string_view key, ModelParts& out, Need need);
};

}  // namespace gv
