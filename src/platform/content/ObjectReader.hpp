#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentContext.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// Whether a key must be present. An optional key that is absent leaves the default of the
// struct being filled, so defaults are written once, in the struct.
enum class Need { Optional, Required };

struct IntRange {
  int64_t min;
  int64_t max;
};
struct FloatRange {
  double min;
  double max;
};
struct CountRange {
  size_t min;
  size_t max;
};

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

// Reads the fields of one JSON object into a struct. Every read checks the JSON type and the
// range, reports what was expected with the key's JSON pointer, and leaves the target unchanged
// on any mistake; reading goes on so that one pass finds every error. Finish() reports the keys
// nobody asked for. Game content readers are written as functions over an ObjectReader.
class ObjectReader {
 public:
  // A value that is not an object is reported here, and every read on the reader then does nothing.
  ObjectReader(ContentContext& context, const nlohmann::json& value, std::string pointer);

  bool valid() const { return object_ != nullptr; }
  const std::string& pointer() const { return pointer_; }
  ContentContext& context() { return *context_; }
  std::string PointerTo(std::string_view key) const { return PointerToKey(pointer_, key); }
  void Error(std::string_view key, std::string message) {
    context_->Report(PointerTo(key), std::move(message));
  }

  // Each returns true when the key was present and its value was taken.
  bool Bool(std::string_view key, bool& out, Need need = Need::Optional);
  bool Int(std::string_view key, int& out, IntRange range, Need need = Need::Optional);
  bool Float(std::string_view key, float& out, FloatRange range, Need need = Need::Optional);
  bool Text(std::string_view key, std::string& out, size_t maxBytes, Need need = Need::Optional);
  // [x, y, z], each coordinate within `range`.
  bool Vector(std::string_view key, Vector3& out, FloatRange range, Need need = Need::Optional);
  // [r, g, b] or [r, g, b, a], each 0..1; alpha defaults to 1.
  bool Colour(std::string_view key, Color& out, Need need = Need::Optional);

  // A text that must be one of `names`.
  template <class E>
  bool Enum(std::string_view key, E& out, std::span<const EnumName<E>> names, Need need = Need::Optional);

  bool Ints(std::string_view key, std::vector<int>& out, CountRange count, IntRange range,
            Need need = Need::Optional);
  bool Texts(std::string_view key, std::vector<std::string>& out, CountRange count, size_t maxBytes,
             Need need = Need::Optional);
  bool Vectors(std::string_view key, std::vector<Vector3>& out, CountRange count, FloatRange range,
               Need need = Need::Optional);

  // A nested object read by `read(ObjectReader&, T&)`.
  template <class T, class Read>
  bool Object(std::string_view key, T& out, Read&& read, Need need = Need::Optional);
  // An array of objects, each read by `read(ObjectReader&, T&)` into a value-initialised T.
  template <class T, class Read>
  bool Objects(std::string_view key, std::vector<T>& out, CountRange count, Read&& read,
               Need need = Need::Optional);

  // Reports every key of the object that no read asked for.
  void Finish();

  // A short text of a value for "got ..." in messages: scalars as written, containers by kind.
  static std::string Describe(const nlohmann::json& value);

 private:
  // Marks the key as known; reports it when required and absent.
  const nlohmann::json* Take(std::string_view key, Need need, std::string_view expected);
  const nlohmann::json* TakeArray(std::string_view key, CountRange count, Need need,
                                  std::string_view expected);
  // Reports `key` missing, when the object is there and lacks it.
  void ReportMissing(std::string_view key, std::string_view expected);
  void ReportEnum(std::string_view key, const nlohmann::json& value,
                  const std::vector<std::string_view>& names);

  ContentContext* context_;
  const nlohmann::json* object_ = nullptr;
  std::string pointer_;
  std::vector<std::string> taken_;
};

template <class E>
bool ObjectReader::Enum(std::string_view key, E& out, std::span<const EnumName<E>> names, Need need) {
  const nlohmann::json* value = Take(key, need, "one of the names");
  if (value == nullptr) {
    return false;
  }
  if (value->is_string()) {
    const auto& text = value->template get_ref<const std::string&>();
    for (const EnumName<E>& n : names) {
      if (text == n.name) {
        out = n.value;
        return true;
      }
    }
  }
  std::vector<std::string_view> all;
  for (const EnumName<E>& n : names) {
    all.push_back(n.name);
  }
  ReportEnum(key, *value, all);
  return false;
}

template <class T, class Read>
bool ObjectReader::Object(std::string_view key, T& out, Read&& read, Need need) {
  const nlohmann::json* value = Take(key, need, "an object");
  if (value == nullptr) {
    return false;
  }
  ObjectReader child(*context_, *value, PointerTo(key));
  if (!child.valid()) {
    return false;
  }
  read(child, out);
  child.Finish();
  return true;
}

template <class T, class Read>
bool ObjectReader::Objects(std::string_view key, std::vector<T>& out, CountRange count, Read&& read,
                           Need need) {
  const nlohmann::json* array = TakeArray(key, count, need, "an array of objects");
  if (array == nullptr) {
    return false;
  }
  const std::string base = PointerTo(key);
  std::vector<T> items;
  items.reserve(array->size());
  for (size_t i = 0; i < array->size(); ++i) {
    ObjectReader child(*context_, (*array)[i], PointerToIndex(base, i));
    T item{};
    if (child.valid()) {
      read(child, item);
      child.Finish();
    }
    // Kept even when broken, so indices still match the file for later checks.
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

}  // namespace gv
