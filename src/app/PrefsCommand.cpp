/*
 * Runs the `prefs` subcommands on the store file of a data directory, with results going to `out`
 * and messages to `err`. RunPrefsCommand checks the words and hands over to List, Get or Set; the
 * first two open the store read-only. Set works in a fixed order: split the words, find the key's
 * format, parse the value, and only then take the directory lock, open, change and save, so a
 * mistyped command never reaches the disk. The playtest calls the same entry in-process with its
 * own streams and judges by the returned code.
 */
#include "app/PrefsCommand.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/DateTime.hpp"
#include "platform/core/Log.hpp"
#include "platform/prefs/Prefs.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr int kOk = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "usage: gunvale prefs list\n"
    "       gunvale prefs get KEY\n"
    "       gunvale prefs set KEY VALUE [--int|--float|--string]\n";

// Hands back the exit code, so a caller reports and leaves in one `return Usage(...)`.
int Usage(std::ostream& err, std::string_view problem) {
  err << "gunvale prefs: " << problem << "\n" << kUsageText;
  return kUsage;
}

// The whole text must be the number: from_chars skips no leading space and takes no plus sign, and
// the end check refuses trailing text, so "12x" and "" give nothing. 3000000000 as int32_t is out
// of range and fails rather than wrapping.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Both ends count as valid: 0 and kMaxTicks pass, -1 does not.
bool IsTicksText(std::string_view text) {
  const auto ticks = ParseNumber<int64_t>(text);
  return ticks && *ticks >= 0 && *ticks <= DateTime::kMaxTicks;
}

// True when the text fits a string format.
bool TextFits(PrefFormat format, const std::string& text) {
  // Three of the formats accept the empty text outright; for DateTime it is left to TryParse. The
  // default takes formats with no rule of their own.
  switch (format) {
    case PrefFormat::DateTime: return DateTime::TryParse(text).has_value();
    case PrefFormat::MomentText: return text.empty() || DateTime::TryParse(text);
    case PrefFormat::TicksText: return text.empty() || IsTicksText(text);
    case PrefFormat::DateStamp: return text.empty() || DateTime::TryParseCompactDate(text);
    default: return true;
  }
}

// The value as the game will read it; false when the text does not fit the format.
bool ParseValue(PrefFormat format, const std::string& text, PrefValue& value) {
  // The stored kind picks the branch, so Bool and Count share the int one: "true" becomes 1, "yes"
  // is refused, and -3 fits Int but not Count. On false, `value` is left as it was.
  switch (StoredKind(format)) {
    case PrefKind::Int: {
      std::optional<int32_t> number;
      if (format == PrefFormat::Bool) {
        if (text == "1" || text == "true") number = 1;
        if (text == "0" || text == "false") number = 0;
      } else {
        number = ParseNumber<int32_t>(text);
        if (format == PrefFormat::Count && number && *number < 0) number.reset();
      }
      if (number) value = *number;
      return number.has_value();
    }
    case PrefKind::Float: {
      const auto number = ParseNumber<float>(text);
      // from_chars also reads "inf" and "nan", so a parsed number still has to be finite.
      if (number && std::isfinite(*number)) value = *number;
      return number && std::isfinite(*number);
    }
    case PrefKind::String:
      if (!TextFits(format, text)) return false;
      value = text;
      return true;
  }
  return false;
}

// A key as `list` shows it: as it is, or JSON-quoted when it holds a control character (a tab or a
// newline would break the KEY<TAB>KIND<TAB>VALUE line) or begins with a quote (which would read as
// a quoted key).
std::string KeyText(const std::string& key) {
  // Without the cast, bytes of UTF-8 text are negative where char is signed and would count as
  // control characters.
  const bool plain = !key.starts_with('"') && std::none_of(key.begin(), key.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7f';
  });
  return plain ? key : nlohmann::json(key).dump();
}

// Texts are JSON-quoted, so a tab or newline inside a value cannot break the line.
std::string ListText(const PrefValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return nlohmann::json(*text).dump();
  return PrefValueText(value);
}

int List(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  auto opened = PrefsStore::Open(file, PrefsStore::Access::ReadOnly);
  if (!opened.store) {
    err << "gunvale prefs: " << opened.error << "\n";
    return kRefused;
  }
  // No sorting happens here: the lines come in the order Entries() gives.
  for (const auto& [key, value] : opened.store->Entries()) {
    out << KeyText(key) << '\t' << PrefKindName(KindOf(value)) << '\t' << ListText(value) << '\n';
  }
  return kOk;
}

int Get(const std::filesystem::path& file, const std::string& key, std::ostream& out, std::ostream& err) {
  auto opened = PrefsStore::Open(file, PrefsStore::Access::ReadOnly);
  if (!opened.store) {
    err << "gunvale prefs: " << opened.error << "\n";
    return kRefused;
  }
  if (const PrefValue* value = opened.store->Find(key)) {
    // Unlike `list`, the text is printed raw, without quotes, so a value holding a newline takes
    // more than one line.
    out << PrefValueText(*value) << '\n';
    return kOk;
  }
  err << "gunvale prefs: " << key << " is not stored";
  // A key of the game that was never stored still fails, but the message adds the default.
  if (const auto known = DataSaver::LookUpKey(key)) {
    const std::string shown = PrefValueText(known->defaultValue);
    err << " (the game reads "
        << (shown.empty() && known->format == PrefFormat::DateTime ? std::string("01/01/0001 00:00:00")
                                                                   : ListText(known->defaultValue))
        << ")";
  }
  err << "\n";
  return kRefused;
}

// `flag` stays empty when no kind was named; Set then relies on the key table.
struct SetArgs {
  std::string key;
  std::string value;
  std::optional<PrefKind> flag;
};

// Splits "KEY VALUE [--int|--float|--string]" (the flag anywhere); an error text on misuse.
std::optional<SetArgs> ParseSetArgs(const std::vector<std::string>& args, std::string& problem) {
  SetArgs parsed;
  std::vector<std::string> positional;
  // Starts at 1 because args[0] is the word "set" itself.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::optional<PrefKind> flag;
    if (arg == "--int") flag = PrefKind::Int;
    if (arg == "--float") flag = PrefKind::Float;
    if (arg == "--string") flag = PrefKind::String;
    // Any other word is positional, dashes or not: -5 can be a value, and a misspelt flag after
    // KEY VALUE is caught as a third word by the count below.
    if (!flag) {
      positional.push_back(arg);
      continue;
    }
    // The same flag twice passes; two different ones do not.
    if (parsed.flag && parsed.flag != flag) {
      problem = "give at most one of --int, --float, --string";
      return std::nullopt;
    }
    parsed.flag = flag;
  }
  if (positional.size() != 2) {
    problem = "set takes a KEY and a VALUE";
    return std::nullopt;
  }
  parsed.key = positional[0];
  parsed.value = positional[1];
  if (parsed.key.empty()) {
    problem = "the key is empty";
    return std::nullopt;
  }
  return parsed;
}

PrefFormat FormatOfFlag(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return PrefFormat::Int;
    case PrefKind::Float: return PrefFormat::Float;
    case PrefKind::String: return PrefFormat::String;
  }
  return PrefFormat::String;
}

int Set(const std::filesystem::path& dataDir, const std::vector<std::string>& args, std::ostream& out,
        std::ostream& err) {
  std::string problem;
  const auto parsed = ParseSetArgs(args, problem);
  if (!parsed) return Usage(err, problem);

  const auto known = DataSaver::LookUpKey(parsed->key);
  if (!known && !parsed->flag) {
    return Usage(
        err, Cat(parsed->key, " is not a key of the game; give its kind with --int, --float or --string"));
  }
  // For a known key the flag can only confirm. Stored kinds are compared, so --int also suits a
  // Bool or Count key.
  if (known && parsed->flag && StoredKind(known->format) != *parsed->flag) {
    return Usage(err, Cat(parsed->key, " is stored as ", PrefKindName(StoredKind(known->format)), ", not as ",
                          PrefKindName(*parsed->flag)));
  }
  // The flag has a value here when the key is unknown: the first check above returned otherwise.
  const PrefFormat format = known ? known->format : FormatOfFlag(*parsed->flag);
  PrefValue value;
  if (!ParseValue(format, parsed->value, value)) {
    err << "gunvale prefs: '" << parsed->value << "' is not a valid " << PrefFormatName(format)
        << " value for " << parsed->key << "; nothing was written\n";
    return kRefused;
  }

  std::string lockError;
  // Kept in a local until the function returns, so that opening, changing and saving all happen
  // under the lock.
  const auto lock = DataDirLock::Acquire(dataDir, lockError);
  if (!lock) {
    err << "gunvale prefs: " << lockError << "; nothing was written\n";
    return kRefused;
  }
  auto opened = PrefsStore::Open(dataDir / PrefsStore::kFileName);
  if (!opened.store) {
    err << "gunvale prefs: " << opened.error << "\n";
    return kRefused;
  }
  // Not a failure: the command goes on with the store Open returned and can still end with 0.
  if (!opened.movedAside.empty()) {
    err << "gunvale prefs: the unreadable store was moved to " << opened.movedAside.string() << "\n";
  }
  // Save runs only after Set has accepted the value.
  if (!opened.store->Set(parsed->key, value) || !opened.store->Save()) {
    err << "gunvale prefs: cannot write " << parsed->key << " (see the log line above)\n";
    return kRefused;
  }
  // Echoes the parsed value in `list` form: "true" for a Bool key shows as the int.
  out << KeyText(parsed->key) << '\t' << PrefKindName(KindOf(value)) << '\t' << ListText(value) << '\n';
  return kOk;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = dataDir / PrefsStore::kFileName;
  if (args.empty()) return Usage(err, "missing a command");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h") {
    out << kUsageText;
    return kOk;
  }
  if (command == "list") {
    if (args.size() != 1) return Usage(err, "list takes no arguments");
    return List(file, out, err);
  }
  if (command == "get") {
    if (args.size() != 2) return Usage(err, "get takes one KEY");
    return Get(file, args[1], out, err);
  }
  // Set gets the command word too and counts its own arguments.
  if (command == "set") return Set(dataDir, args, out, err);
  return Usage(err, Cat("unknown command '", command, "'"));
}

}  // namespace gv
