#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/DateTime.hpp"
#include "platform/prefs/PrefValue.hpp"

namespace gv {

// What a stored value means, beyond the store's three kinds: how the game reads it and what
// `gunvale prefs set` accepts for it.
enum class PrefFormat {
  Int,         // int
  Count,       // int 0 or more: currency and counters (`gunvale prefs set` refuses a negative one)
  Bool,        // int 1 (true) or 0 (false); read as true exactly when the integer is 1
  Float,       // float
  String,      // any text
  DateTime,    // text "MM/dd/yyyy HH:mm:ss"; absent or unparsable reads as 0001-01-01 00:00:00
  MomentText,  // text "MM/dd/yyyy HH:mm:ss", or empty
  TicksText,   // decimal text of a tick count (100 ns since 0001-01-01), or empty
  DateStamp,   // text "yyyyMMdd", or empty
};

PrefKind StoredKind(PrefFormat format);
std::string_view PrefFormatName(PrefFormat format);  // "int", "bool", "float", "string", "date-time" ...

// One row of the game's key table: the exact key text, its meaning and the value the game reads
// when the key is absent (in the stored kind; a date-time's is the empty text).
struct PrefKeyInfo {
  std::string_view key;
  PrefFormat format;
  PrefValue defaultValue;
};

template <class T>
struct PrefDefaultFormat;
template <>
struct PrefDefaultFormat<int32_t> {
  static constexpr PrefFormat value = PrefFormat::Int;
};
template <>
struct PrefDefaultFormat<bool> {
  static constexpr PrefFormat value = PrefFormat::Bool;
};
template <>
struct PrefDefaultFormat<float> {
  static constexpr PrefFormat value = PrefFormat::Float;
};
template <>
struct PrefDefaultFormat<std::string> {
  static constexpr PrefFormat value = PrefFormat::String;
};
template <>
struct PrefDefaultFormat<DateTime> {
  static constexpr PrefFormat value = PrefFormat::DateTime;
};

// The store access behind Pref<T>, one overload per type (Pref.cpp).
int32_t ReadPref(std::string_view key, int32_t defaultValue);
bool ReadPref(std::string_view key, bool defaultValue);
float ReadPref(std::string_view key, float defaultValue);
std::string ReadPref(std::string_view key, std::string_view defaultValue);
DateTime ReadPref(std::string_view key, DateTime defaultValue);
void WritePref(std::string_view key, int32_t value);
void WritePref(std::string_view key, bool value);
void WritePref(std::string_view key, float value);
void WritePref(std::string_view key, std::string_view value);
void WritePref(std::string_view key, DateTime value);
// A literal would pick the bool overloads (pointer to bool beats a conversion to string_view).
std::string ReadPref(std::string_view key, const char* defaultValue) = delete;
void WritePref(std::string_view key, const char* value) = delete;
PrefValue StoredDefault(int32_t value);
PrefValue StoredDefault(bool value);
PrefValue StoredDefault(float value);
PrefValue StoredDefault(std::string_view value);
PrefValue StoredDefault(DateTime value);

// value + amount, held at the int32 limits instead of wrapping past them: currency and counter
// additions saturate (a save edited to 2147483647 cash stays there, never turns negative).
constexpr int32_t SaturatingAdd(int32_t value, int32_t amount) {
  const int64_t sum = int64_t{value} + amount;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

// A stored value as a class-level property: it carries its key and default (one definition of
// both), reads the installed preference store when converted and writes it when assigned:
//   DataSaver::Cash = DataSaver::Cash - price;
// Assigning one property to another copies the value, not the key.
template <class T>
class Pref {
 public:
  // Texts default to a literal; every other type to a value of itself.
  using Default = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;
  using Param = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  constexpr Pref(std::string_view key, Default defaultValue, PrefFormat format = PrefDefaultFormat<T>::value)
      : key_(key), default_(defaultValue), format_(format) {}
  Pref(const Pref&) = delete;

  T Get() const { return ReadPref(key_, default_); }
  void Set(Param value) const { WritePref(key_, value); }
  operator T() const { return Get(); }
  // Stores the value plus `amount`, saturating (integer properties: cash, counts, counters).
  void Add(int32_t amount) const
    requires std::is_same_v<T, int32_t>
  {
    Set(SaturatingAdd(Get(), amount));
  }
  Pref& operator=(Param value) {
    Set(value);
    return *this;
  }
  Pref& operator=(const Pref& other) {
    Set(other.Get());
    return *this;
  }

  constexpr std::string_view key() const { return key_; }
  constexpr Default defaultValue() const { return default_; }
  PrefKeyInfo Info() const { return {key_, format_, StoredDefault(default_)}; }

 private:
  std::string_view key_;
  Default default_;
  PrefFormat format_;
};

using IntPref = Pref<int32_t>;
using BoolPref = Pref<bool>;
using FloatPref = Pref<float>;
using StringPref = Pref<std::string>;
using DateTimePref = Pref<DateTime>;

template <class T>
bool operator==(const Pref<T>& pref, const typename Pref<T>::Param& value) {
  return pref.Get() == value;
}

}  // namespace gv
