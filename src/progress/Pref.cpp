/*
 * Maps typed progress values onto the preference store's integer, float and text entries and back.
 * A property's read or write picks an overload by its C++ type, while the format decides the
 * stored kind and the readable name. The two must agree: a bool is written, read and listed as an
 * integer, a date-time as text.
 */
#include "progress/Pref.hpp"

#include "platform/prefs/Prefs.hpp"

namespace gv {

// The text formats share the default branch, so a new format counts as text until it gets a case
// of its own.
PrefKind StoredKind(PrefFormat format) {
  switch (format) {
    case PrefFormat::Int:
    case PrefFormat::Count:
    case PrefFormat::Bool: return PrefKind::Int;
    case PrefFormat::Float: return PrefKind::Float;
    default: return PrefKind::String;
  }
}

std::string_view PrefFormatName(PrefFormat format) {
  switch (format) {
    case PrefFormat::Int: return "int";
    case PrefFormat::Count: return "count (0 or more)";
    case PrefFormat::Bool: return "bool";
    case PrefFormat::Float: return "float";
    case PrefFormat::String: return "string";
    case PrefFormat::DateTime: return "date-time";
    case PrefFormat::MomentText: return "date-time or empty";
    case PrefFormat::TicksText: return "ticks or empty";
    case PrefFormat::DateStamp: return "yyyyMMdd or empty";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "?";
}

int32_t ReadPref(std::string_view key, int32_t defaultValue) { return Prefs::GetInt(key, defaultValue); }
bool ReadPref(std::string_view key, bool defaultValue) {
  return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
float ReadPref(std::string_view key, float defaultValue) { return Prefs::GetFloat(key, defaultValue); }
std::string ReadPref(std::string_view key, std::string_view defaultValue) {
  return Prefs::GetString(key, defaultValue);
}
// Absent or unparsable text reads as the default, 0001-01-01 00:00:00 for the reset times.
DateTime ReadPref(std::string_view key, DateTime defaultValue) {
  return DateTime::TryParse(Prefs::GetString(key)).value_or(defaultValue);
}

void WritePref(std::string_view key, int32_t value) { Prefs::SetInt(key, value); }
void WritePref(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }
void WritePref(std::string_view key, float value) { Prefs::SetFloat(key, value); }
void WritePref(std::string_view key, std::string_view value) { Prefs::SetString(key, value); }
// ReadPref parses this text back, so ToString and TryParse must keep to the same layout.
void WritePref(std::string_view key, DateTime value) { Prefs::SetString(key, value.ToString()); }

PrefValue StoredDefault(int32_t value) { return value; }
// Gives an integer so that the default has the kind StoredKind names for Bool: true becomes 1.
PrefValue StoredDefault(bool value) { return int32_t{value ? 1 : 0}; }
PrefValue StoredDefault(float value) { return value; }
// Copies the characters, so the table row owns its text and does not depend on the view.
PrefValue StoredDefault(std::string_view value) { return std::string(value); }
// A date-time's default is an absent key, shown as the empty text.
PrefValue StoredDefault(DateTime) { return std::string(); }

}  // namespace gv
