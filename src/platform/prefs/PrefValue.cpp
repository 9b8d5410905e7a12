/*
 * Converts preference kinds and values to and from text, with floats going through their shortest
 * round-trip form.
 */
#include "platform/prefs/PrefValue.hpp"

#include <charconv>
#include <cstdlib>

namespace gv {

std::string_view PrefKindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return "int";
    case PrefKind::Float: return "float";
    case PrefKind::String: return "string";
  }
  return "?";
}

std::optional<PrefKind> PrefKindFromName(std::string_view name) {
  if (name == "int") return PrefKind::Int;
  if (name == "float") return PrefKind::Float;
  if (name == "string") return PrefKind::String;
  return std::nullopt;
}

std::string FloatText(float value) {
  char text[64];
  // Without a precision, to_chars gives the shortest round-trip text; it writes no terminator, so
  // the string is cut at result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

double FloatForDisplay(float value) { return std::strtod(FloatText(value).c_str(), nullptr); }

std::string PrefValueText(const PrefValue& value) {
  // The kind comes from the variant's index, so PrefKind and PrefValue must list their types in
  // the same order.
  switch (KindOf(value)) {
    case PrefKind::Int: return std::to_string(std::get<int32_t>(value));
    case PrefKind::Float: return FloatText(std::get<float>(value));
    case PrefKind::String: return std::get<std::string>(value);
  }
  return {};
}

}  // namespace gv
