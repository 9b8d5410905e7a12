/*
 * Reads typed fields out of one JSON object and collects mistakes in the shared ContentContext
 * instead of stopping at the first. A public read looks its key up through Take or TakeArray,
 * which also notes the key in taken_, then hands the value to a Read helper that checks it and
 * writes the target only once it has passed. List reads run the same helpers per element, so an
 * error points at the exact entry. Finish compares the object's keys with taken_, so it has to
 * come after the last read.
 */
#include "platform/content/ObjectReader.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

constexpr size_t kMaxDescribedBytes = 40;

// Stream formatting keeps limits short in messages: 0.5 prints as "0.5", where std::to_string
// would give "0.500000".
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A maximum of INT32_MAX or more is worded as no upper limit: {1, INT32_MAX} gives "an integer >=
// 1". ReadInt still enforces it.
std::string IntExpectation(IntRange range) {
  if (range.max >= INT32_MAX) {
    return Cat("an integer >= ", range.min);
  }
  return Cat("an integer from ", range.min, " to ", range.max);
}

std::string FloatExpectation(FloatRange range) {
  return Cat("a number from ", Number(range.min), " to ", Number(range.max));
}

// Equal limits are tested first, so {3, 3} reads "exactly 3 entries" and {0, 0} "exactly 0
// entries", not "at most 0 entries".
std::string CountExpectation(CountRange count) {
  if (count.min == count.max) {
    return Cat("exactly ", count.min, count.min == 1 ? " entry" : " entries");
  }
  if (count.min == 0) {
    return Cat("at most ", count.max, " entries");
  }
  return Cat("from ", count.min, " to ", count.max, " entries");
}

// The value-level reads shared by object fields and list elements. Each reports at `at`.
bool ReadBool(ContentContext& c, const json& v, const std::string& at, bool& out) {
  if (!v.is_boolean()) {
    c.Report(at, Cat("expected true or false, got ", ObjectReader::Describe(v)));
    return false;
  }
  out = v.get<bool>();
  return true;
}

// A number that is not an integer, such as 3.0, matches neither branch, so inRange stays false and
// it is reported like any other wrong value.
bool ReadInt(ContentContext& c, const json& v, const std::string& at, IntRange range, int& out) {
  bool inRange = false;
  int64_t value = 0;
  // The parser stores non-negative integers as unsigned, and is_number_integer is true for them
  // too, so this test must come first. Read as int64_t, 18446744073709551615 would turn into -1
  // and could pass a range that allows negatives.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    // The sign of range.max is checked before its cast, since a maximum of -1 would become a huge
    // unsigned limit and let everything through.
    inRange = range.max >= 0 && u <= static_cast<uint64_t>(range.max) && static_cast<int64_t>(u) >= range.min;
    value = static_cast<int64_t>(u);
  } else if (v.is_number_integer()) {
    value = v.get<int64_t>();
    inRange = value >= range.min && value <= range.max;
  }
  if (!inRange) {
    c.Report(at, Cat("expected ", IntExpectation(range), ", got ", ObjectReader::Describe(v)));
    return false;
  }
  // The cast keeps the value only if the caller's range lies within int; IntRange itself can hold
  // wider limits.
  out = static_cast<int>(value);
  return true;
}

bool ReadFloat(ContentContext& c, const json& v, const std::string& at, FloatRange range, float& out) {
  // NAN stands for "not a number at all", so the isfinite test below refuses wrong types and
  // infinities together.
  const double value = v.is_number() ? v.get<double>() : NAN;
  if (!(std::isfinite(value) && value >= range.min && value <= range.max)) {
    c.Report(at, Cat("expected ", FloatExpectation(range), ", got ", ObjectReader::Describe(v)));
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

bool ReadText(ContentContext& c, const json& v, const std::string& at, size_t maxBytes, std::string& out) {
  // The limit counts UTF-8 bytes, not characters: "é" uses two.
  if (!v.is_string() || v.get_ref<const std::string&>().size() > maxBytes) {
    c.Report(at, Cat("expected a text of at most ", maxBytes, " bytes, got ", ObjectReader::Describe(v)));
    return false;
  }
  out = v.get<std::string>();
  return true;
}

bool ReadVector(ContentContext& c, const json& v, const std::string& at, FloatRange range, Vector3& out) {
  if (!v.is_array() || v.size() != 3) {
    c.Report(at, Cat("expected [x, y, z] (3 numbers), got ", ObjectReader::Describe(v)));
    return false;
  }
  float xyz[3] = {0, 0, 0};
  bool good = true;
  for (size_t i = 0; i < 3; ++i) {
    // The read stands left of && so it runs even after a failure: [1, "a", "b"] reports both index
    // 1 and index 2.
    good = ReadFloat(c, v[i], PointerToIndex(at, i), range, xyz[i]) && good;
  }
  if (good) {
    out = Vector3(xyz[0], xyz[1], xyz[2]);
  }
  return good;
}

bool ReadColour(ContentContext& c, const json& v, const std::string& at, Color& out) {
  if (!v.is_array() || v.size() < 3 || v.size() > 4) {
    c.Report(at, Cat("expected [r, g, b] or [r, g, b, a] (numbers 0 to 1), got ", ObjectReader::Describe(v)));
    return false;
  }
  // Alpha starts at 1 and the loop covers only the entries present, so a three-entry colour comes
  // out opaque.
  float rgba[4] = {0, 0, 0, 1};
  bool good = true;
  for (size_t i = 0; i < v.size(); ++i) {
    good = ReadFloat(c, v[i], PointerToIndex(at, i), FloatRange{0, 1}, rgba[i]) && good;
  }
  if (good) {
    out = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
  }
  return good;
}

// Reads every element with `read`; the list is replaced only when all of them were good.
template <class T, class Read>
bool ReadList(const json& array, const std::string& at, std::vector<T>& out, Read&& read) {
  std::vector<T> items(array.size());
  bool good = true;
  for (size_t i = 0; i < array.size(); ++i) {
    good = read(array[i], PointerToIndex(at, i), items[i]) && good;
  }
  if (good) {
    out = std::move(items);
  }
  return good;
}

}  // namespace

// The reader keeps pointers to the context and the value, so both must outlive it.
ObjectReader::ObjectReader(ContentContext& context, const nlohmann::json& value, std::string pointer)
    : context_(&context), pointer_(std::move(pointer)) {
  if (value.is_object()) {
    object_ = &value;
  } else {
    context_->Report(pointer_, Cat("expected an object, got ", Describe(value)));
  }
}

void ObjectReader::ReportMissing(std::string_view key, std::string_view expected) {
  // Int and Float call this whenever Take gave null, which also happens on a reader without an
  // object; that case was reported by the constructor and stays silent here.
  if (object_ != nullptr && object_->find(key) == object_->end()) {
    context_->Report(PointerTo(key), Cat("missing: expected ", expected));
  }
}

const nlohmann::json* ObjectReader::Take(std::string_view key, Need need, std::string_view expected) {
  if (object_ == nullptr) {
    return nullptr;
  }
  // The key is noted before its value is judged, so a field with a wrong value is not also
  // reported as unknown. Reading a key twice keeps one entry.
  if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) {
    taken_.emplace_back(key);
  }
  const auto it = object_->find(key);
  if (it == object_->end()) {
    if (need == Need::Required) {
      ReportMissing(key, expected);
    }
    return nullptr;
  }
  return &*it;
}

const nlohmann::json* ObjectReader::TakeArray(std::string_view key, CountRange count, Need need,
                                              std::string_view expected) {
  const json* value = Take(key, need, expected);
  if (value == nullptr) {
    return nullptr;
  }
  if (!value->is_array()) {
    Error(key, Cat("expected ", expected, ", got ", Describe(*value)));
    return nullptr;
  }
  // Too few entries are reported but the array is still returned, so mistakes inside them show in
  // the same pass. With {2, 4}, one entry is reported and read, five are reported and skipped.
  if (value->size() < count.min || value->size() > count.max) {
    Error(key, Cat("expected ", CountExpectation(count), ", got ", value->size()));
    // Too many entries are not read at all: the file is refused anyway, and reading them
    // could only add thousands of further lines.
    if (value->size() > count.max) {
      return nullptr;
    }
  }
  return value;
}

void ObjectReader::ReportEnum(std::string_view key, const nlohmann::json& value,
                              const std::vector<std::string_view>& names) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    list += i == 0 ? "" : ", ";
    list += '"';
    list += names[i];
    list += '"';
  }
  Error(key, Cat("expected one of ", list, ", got ", Describe(value)));
}

bool ObjectReader::Bool(std::string_view key, bool& out, Need need) {
  const json* v = Take(key, need, "true or false");
  return v != nullptr && ReadBool(*context_, *v, PointerTo(key), out);
}

// The range's wording is made only for a message: most fields are there, and a content load
// reads thousands of them.
bool ObjectReader::Int(std::string_view key, int& out, IntRange range, Need need) {
  // Asked as Optional whatever `need` says, so Take stays silent on an absent key and the next
  // line reports it once, with the range in the text.
  const json* v = Take(key, Need::Optional, {});
  if (v == nullptr && need == Need::Required) ReportMissing(key, IntExpectation(range));
  return v != nullptr && ReadInt(*context_, *v, PointerTo(key), range, out);
}

bool ObjectReader::Float(std::string_view key, float& out, FloatRange range, Need need) {
  const json* v = Take(key, Need::Optional, {});
  if (v == nullptr && need == Need::Required) ReportMissing(key, FloatExpectation(range));
  return v != nullptr && ReadFloat(*context_, *v, PointerTo(key), range, out);
}

bool ObjectReader::Text(std::string_view key, std::string& out, size_t maxBytes, Need need) {
  const json* v = Take(key, need, "a text");
  return v != nullptr && ReadText(*context_, *v, PointerTo(key), maxBytes, out);
}

bool ObjectReader::Vector(std::string_view key, Vector3& out, FloatRange range, Need need) {
  const json* v = Take(key, need, "[x, y, z]");
  return v != nullptr && ReadVector(*context_, *v, PointerTo(key), range, out);
}

bool ObjectReader::Colour(std::string_view key, Color& out, Need need) {
  const json* v = Take(key, need, "[r, g, b] or [r, g, b, a]");
  return v != nullptr && ReadColour(*context_, *v, PointerTo(key), out);
}

// False means absent or refused, and `out` then keeps its old content. An empty array that the
// count allows is a success and empties `out`.
bool ObjectReader::Ints(std::string_view key, std::vector<int>& out, CountRange count, IntRange range,
                        Need need) {
  const json* array = TakeArray(key, count, need, "an array of integers");
  return array != nullptr &&
         ReadList(*array, PointerTo(key), out, [&](const json& v, const std::string& at, int& item) {
           return ReadInt(*context_, v, at, range, item);
         });
}

bool ObjectReader::Texts(std::string_view key, std::vector<std::string>& out, CountRange count,
                         size_t maxBytes, Need need) {
  const json* array = TakeArray(key, count, need, "an array of texts");
  return array != nullptr &&
         ReadList(*array, PointerTo(key), out, [&](const json& v, const std::string& at, std::string& item) {
           return ReadText(*context_, v, at, maxBytes, item);
         });
}

bool ObjectReader::Vectors(std::string_view key, std::vector<Vector3>& out, CountRange count,
                           FloatRange range, Need need) {
  const json* array = TakeArray(key, count, need, "an array of [x, y, z]");
  // Pointers nest through both levels: a bad z in the second vector is reported at index 2 under
  // index 1 of the key.
  return array != nullptr &&
         ReadList(*array, PointerTo(key), out, [&](const json& v, const std::string& at, Vector3& item) {
           return ReadVector(*context_, v, at, range, item);
         });
}

void ObjectReader::Finish() {
  if (object_ == nullptr) {
    return;
  }
  for (const auto& [key, value] : object_->items()) {
    if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) {
      context_->Report(PointerTo(key), "unknown key");
    }
  }
}

std::string ObjectReader::Describe(const nlohmann::json& value) {
  switch (value.type()) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return Cat("an array of ", value.size(), value.size() == 1 ? " entry" : " entries");
    case json::value_t::discarded:
      return "nothing";
    case json::value_t::string: {
      // Dumping adds the quotes and escapes control characters, which keeps the message on one
      // line. The replace handler matters because the default one throws on invalid UTF-8.
      std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
      if (text.size() > kMaxDescribedBytes) {
        size_t cut = kMaxDescribedBytes;
        // Never inside a character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
          --cut;
        }
        // The cut removed the closing quote, so it is put back after the dots.
        text = text.substr(0, cut) + "...\"";
      }
      return text;
    }
    default:
      // Numbers, booleans and null appear as JSON writes them; 3.0 keeps its ".0", which shows why
      // an integer field refused it.
      return value.dump();
  }
}

}  // namespace gv
