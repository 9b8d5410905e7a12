/*
 * Parsing compares the text exactly with each mode's own name, so a new mode must be added to both
 * the loop and the switch.
 */
#include "platform/sdk/AdFillMode.hpp"

namespace gv {

std::optional<AdFillMode> ParseAdFillMode(std::string_view text) {
  for (AdFillMode mode : {AdFillMode::Fill, AdFillMode::Slow, AdFillMode::NoFill})
    if (text == AdFillModeName(mode)) return mode;
  return std::nullopt;
}

std::string_view AdFillModeName(AdFillMode mode) {
  switch (mode) {
    case AdFillMode::Fill: return "fill";
    case AdFillMode::Slow: return "slow";
    case AdFillMode::NoFill: return "nofill";
  }
  return "fill";
}

}  // namespace gv
