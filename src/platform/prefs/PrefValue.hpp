#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gv {

// The three kinds of value the preference store holds, as written in its `kind` column.
enum class PrefKind { Int, Float, String };

// One stored value: a 32-bit integer, a 32-bit float or a text.
using PrefValue = std::variant<int32_t, float, std::string>;

inline PrefKind KindOf(const PrefValue& value) { return static_cast<PrefKind>(value.index()); }

// "int", "float" or "string": the text of the `kind` column and of `gunvale prefs`.
std::string_view PrefKindName(PrefKind kind);
std::optional<PrefKind> PrefKindFromName(std::string_view name);

// The shortest text that reads back as the same float ("0.4", not "0.400000006"), and the double
// that prints as that text: traces and `gunvale prefs` show floats the way they were written.
std::string FloatText(float value);
double FloatForDisplay(float value);

// The value as `gunvale prefs get` prints it: the number, or the text itself.
std::string PrefValueText(const PrefValue& value);

}  // namespace gv
