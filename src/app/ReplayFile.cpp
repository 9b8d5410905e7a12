/*
 * Writes a recorded run as JSON lines and reads it back: the header on the first line, then one
 * line for a frame or for a run of equal input-free frames. On the writing side Open puts down the
 * header, Add merges quiet frames into a pending one, and Close must follow to write out the last
 * run. Load takes the lines through ReadHeader and ReadFrame, whose checks throw Bad, and turns
 * that into an error text with the line number. Load does not compare builds or content: that is
 * Refusal's answer, asked separately. The writing and reading functions share field names, so a
 * change to one side needs the other.
 */
#include "app/ReplayFile.hpp"

#include <array>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

constexpr const char* kMagic = "gunvale replay";
// ReadHeader accepts this number alone, and its message spells the number out, so the two change
// together.
constexpr int kFormat = 1;

// Searched both ways, by key when writing and by name when reading. The size is explicit: a new
// key needs a row and a higher count, and a count without its row would leave a null name for
// WindowKeyFromName to compare with.
constexpr std::array<std::pair<WindowKey, const char*>, 10> kKeyNames = {{
    {WindowKey::Other, "Other"}, {WindowKey::Escape, "Escape"}, {WindowKey::Space, "Space"},
    {WindowKey::R, "R"},         {WindowKey::G, "G"},           {WindowKey::H, "H"},
    {WindowKey::Num1, "1"},      {WindowKey::Num2, "2"},        {WindowKey::F11, "F11"},
    {WindowKey::F12, "F12"},
}};

// Must follow the order of FingerEvent::Kind: FrameJson uses the enum value as the index, and
// ReadFinger casts the index back.
constexpr std::array<const char*, 4> kFingerKinds = {"down", "move", "up", "cancel"};

ojson ValueJson(const PrefValue& v) {
  switch (KindOf(v)) {
    case PrefKind::Int: return std::get<int32_t>(v);
    // Widening a float to double is exact, so reading it back as a float gives the same value.
    case PrefKind::Float: return static_cast<double>(std::get<float>(v));
    case PrefKind::String: return std::get<std::string>(v);
  }
  return nullptr;
}

ojson HeaderJson(const ReplayHeader& h) {
  ojson save = ojson::array();
  for (const auto& [key, value] : h.save)
    save.push_back(ojson{{"key", key}, {"kind", std::string(PrefKindName(KindOf(value)))}, {"value", ValueJson(value)}});
  // Starts as an object so that no files still gives {} and not null. A name given twice would
  // keep the last text.
  ojson files = ojson::object();
  for (const auto& [name, text] : h.files) files[name] = text;
  // Fields without a value are written as null rather than left out, because ReadHeader refuses a
  // header with a missing key.
  ojson j{{"replay", kMagic},
          {"format", kFormat},
          {"version", h.version},
          {"commit", h.commit},
          {"contentHash", h.contentHash},
          {"seed", h.seed},
          {"level", h.level ? ojson(*h.level) : ojson(nullptr)},
          {"testOverride", h.testOverride ? ojson(*h.testOverride) : ojson(nullptr)},
          {"ads", h.ads},
          {"testAids", h.testAids},
          {"focusPause", h.focusPause},
          {"offline", h.offline},
          {"reviewFails", h.reviewFails},
          {"remoteSdk", h.remoteSdk},
          {"remoteValuesUrl", h.remoteValuesUrl},
          {"systemMemoryMB", h.systemMemoryMB},
          {"graphicsMemoryMB", h.graphicsMemoryMB},
          {"calendarUtcTicks", h.calendarUtcTicks},
          {"utcOffsetSeconds", h.utcOffsetSeconds},
          {"screen", {h.screenWidth, h.screenHeight}},
          {"windowed", h.windowed},
          {"startPrefs", h.startPrefs},
          {"save", save},
          {"files", files}};
  return j;
}

// Writes only what departs from a plain frame, and ReadFrame fills in the rest: 120 quiet frames
// of 0.016 s become {"dt":0.016,"repeat":120}.
ojson FrameJson(const ReplayFrame& f) {
  ojson j{{"dt", f.delta}};
  if (f.repeat != 1) j["repeat"] = f.repeat;
  if (!f.fingers.empty()) {
    ojson list = ojson::array();
    for (const FingerEvent& e : f.fingers) {
      ojson one{kFingerKinds[static_cast<size_t>(e.kind)], e.fingerId};
      // Up and cancel are written without a point, as two elements; down and move have four, which
      // ReadFinger insists on.
      if (e.kind == FingerEvent::Kind::Down || e.kind == FingerEvent::Kind::Move) {
        one.push_back(e.point.x);
        one.push_back(e.point.y);
      }
      list.push_back(one);
    }
    j["fingers"] = list;
  }
  if (!f.keys.empty()) {
    ojson list = ojson::array();
    for (const ReplayKey& k : f.keys) list.push_back(ojson{WindowKeyName(k.key), k.down, k.repeat});
    j["keys"] = list;
  }
  if (f.focusLost) j["focusLost"] = true;
  if (f.lowMemory) j["lowMemory"] = true;
  if (f.screen) j["screen"] = {f.screen->first, f.screen->second};
  if (!f.clock.empty()) {
    ojson list = ojson::array();
    // The double braces make each step an object with one key, and that key tells ReadFrame which
    // sort of step it is.
    for (const ReplayClockStep& c : f.clock)
      list.push_back(c.advanceSeconds ? ojson{{"advanceClock", *c.advanceSeconds}}
                                      : ojson{{"utcOffset", c.utcOffsetMinutes.value_or(0)}});
    j["clock"] = list;
  }
  return j;
}

// Reading: each check throws the reason, which Load puts after the file and line.
struct Bad {
  std::string why;
};

// Const operator[] must not be used with an absent key, hence the check first. The result refers
// into `j`, which has to outlive it.
const json& Field(const json& j, const char* key) {
  if (!j.contains(key)) throw Bad{std::string("\"") + key + "\" is missing"};
  return j[key];
}

template <typename T>
T Get(const json& j, const char* key) {
  // Bad is no json::exception, so the one Field throws passes through this catch: a missing field
  // and a mistyped one keep different messages.
  try {
    return Field(j, key).get<T>();
  } catch (const json::exception&) {
    throw Bad{std::string("\"") + key + "\" has the wrong kind of value"};
  }
}

// The key must be there; null is what stands for no value.
std::optional<int> OptionalInt(const json& j, const char* key) {
  if (Field(j, key).is_null()) return std::nullopt;
  return Get<int>(j, key);
}

PrefValue ReadValue(const json& entry) {
  // The recorded kind chooses the type, not the look of the JSON value. The three words have to
  // match what PrefKindName gives, since HeaderJson writes them through it.
  const std::string kind = Get<std::string>(entry, "kind");
  if (kind == "int") return Get<int32_t>(entry, "value");
  if (kind == "float") return Get<float>(entry, "value");
  if (kind == "string") return Get<std::string>(entry, "value");
  throw Bad{"a saved key has the kind \"" + kind + "\""};
}

ReplayHeader ReadHeader(const json& j) {
  // value() throws on anything but an object, so is_object is asked first.
  if (!j.is_object() || j.value("replay", "") != kMagic) throw Bad{"this is not a replay of Gunvale"};
  // Checked ahead of the other fields, so a replay of another format is refused for its number and
  // not for some field it lacks.
  if (Get<int>(j, "format") != kFormat)
    throw Bad{"the replay's format " + Field(j, "format").dump() + " is not the one this game reads (1)"};
  ReplayHeader h;
  h.version = Get<std::string>(j, "version");
  h.commit = Get<std::string>(j, "commit");
  h.contentHash = Get<std::string>(j, "contentHash");
  h.seed = Get<uint32_t>(j, "seed");
  h.level = OptionalInt(j, "level");
  h.testOverride = OptionalInt(j, "testOverride");
  h.ads = Get<std::string>(j, "ads");
  if (h.ads != "fill" && h.ads != "slow" && h.ads != "nofill") throw Bad{"\"ads\" is not fill, slow or nofill"};
  h.testAids = Get<bool>(j, "testAids");
  h.focusPause = Get<bool>(j, "focusPause");
  h.offline = Get<bool>(j, "offline");
  h.reviewFails = Get<bool>(j, "reviewFails");
  h.remoteSdk = Get<bool>(j, "remoteSdk");
  h.remoteValuesUrl = Get<std::string>(j, "remoteValuesUrl");
  h.systemMemoryMB = Get<int>(j, "systemMemoryMB");
  h.graphicsMemoryMB = Get<int>(j, "graphicsMemoryMB");
  h.calendarUtcTicks = Get<int64_t>(j, "calendarUtcTicks");
  h.utcOffsetSeconds = Get<int>(j, "utcOffsetSeconds");
  const auto screen = Get<std::vector<int>>(j, "screen");
  if (screen.size() != 2 || screen[0] < 1 || screen[1] < 1) throw Bad{"\"screen\" is not [width, height]"};
  h.screenWidth = screen[0];
  h.screenHeight = screen[1];
  h.windowed = Get<bool>(j, "windowed");
  h.startPrefs = Field(j, "startPrefs");
  if (!h.startPrefs.is_object()) throw Bad{"\"startPrefs\" is not an object"};
  for (const json& entry : Field(j, "save")) h.save.emplace_back(Get<std::string>(entry, "key"), ReadValue(entry));
  // The test for a leading dot refuses ".." along with hidden names.
  for (const auto& [name, text] : Field(j, "files").items()) {
    // Only a plain name inside the data directory: a replay never writes elsewhere.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name[0] == '.')
      throw Bad{"the file name \"" + name + "\" is not a plain name"};
    if (!text.is_string()) throw Bad{"the file \"" + name + "\" is not a text"};
    h.files.emplace_back(name, text.get<std::string>());
  }
  return h;
}

FingerEvent ReadFinger(const json& one) {
  // The size is tested before the elements are touched; the order of these conditions matters.
  if (!one.is_array() || one.size() < 2 || !one[0].is_string() || !one[1].is_number_integer())
    throw Bad{"a finger event is not [kind, finger, x, y]"};
  FingerEvent e;
  const std::string kind = one[0].get<std::string>();
  // Finds the word's place in the table: "up" stops at 2, while an unknown word runs to 4, the
  // table's size.
  size_t k = 0;
  while (k < kFingerKinds.size() && kind != kFingerKinds[k]) ++k;
  if (k == kFingerKinds.size()) throw Bad{"the finger event \"" + kind + "\" is not down, move, up or cancel"};
  e.kind = static_cast<FingerEvent::Kind>(k);
  e.fingerId = one[1].get<int>();
  if (e.kind == FingerEvent::Kind::Down || e.kind == FingerEvent::Kind::Move) {
    if (one.size() != 4 || !one[2].is_number() || !one[3].is_number()) throw Bad{"a finger " + kind + " has no point"};
    e.point = {one[2].get<float>(), one[3].get<float>()};
  }
  return e;
}

ReplayFrame ReadFrame(const json& j) {
  if (!j.is_object()) throw Bad{"a frame is not an object"};
  ReplayFrame f;
  f.delta = Get<double>(j, "dt");
  // Zero and negative lengths are refused; exactly 10 still passes.
  if (!(f.delta > 0) || f.delta > 10) throw Bad{"\"dt\" is not a frame's length in seconds"};
  // Absent for a single frame, as FrameJson leaves out a repeat of 1.
  if (j.contains("repeat")) f.repeat = Get<int>(j, "repeat");
  if (f.repeat < 1) throw Bad{"\"repeat\" is less than 1"};
  if (j.contains("fingers"))
    for (const json& one : j["fingers"]) f.fingers.push_back(ReadFinger(one));
  if (j.contains("keys"))
    for (const json& one : j["keys"]) {
      if (!one.is_array() || one.size() != 3 || !one[0].is_string() || !one[1].is_boolean() || !one[2].is_boolean())
        throw Bad{"a key is not [name, down, repeat]"};
      const auto key = WindowKeyFromName(one[0].get<std::string>());
      if (!key) throw Bad{"the key \"" + one[0].get<std::string>() + "\" is not one of the game's"};
      f.keys.push_back({*key, one[1].get<bool>(), one[2].get<bool>()});
    }
  f.focusLost = j.value("focusLost", false);
  f.lowMemory = j.value("lowMemory", false);
  if (j.contains("screen")) {
    const auto s = Get<std::vector<int>>(j, "screen");
    if (s.size() != 2 || s[0] < 1 || s[1] < 1) throw Bad{"\"screen\" is not [width, height]"};
    f.screen = std::pair{s[0], s[1]};
  }
  if (j.contains("clock"))
    for (const json& one : j["clock"]) {
      ReplayClockStep c;
      // With both keys present advanceClock wins; with neither, Get reports utcOffset as missing.
      if (one.contains("advanceClock")) c.advanceSeconds = Get<double>(one, "advanceClock");
      else c.utcOffsetMinutes = Get<int>(one, "utcOffset");
      f.clock.push_back(c);
    }
  // Add raises the count on empty frames only. A line with repeat 5 and a finger down would not
  // tell whether the touch comes once or five times.
  if (f.repeat != 1 && !f.Empty()) throw Bad{"a repeated frame has inputs"};
  return f;
}

}  // namespace

const char* WindowKeyName(WindowKey key) {
  for (const auto& [k, name] : kKeyNames)
    if (k == key) return name;
  // A key outside the table is recorded as "Other", so which key it was is lost.
  return "Other";
}

std::optional<WindowKey> WindowKeyFromName(const std::string& name) {
  for (const auto& [k, n] : kKeyNames)
    if (name == n) return k;
  // No falling back to Other here: ReadFrame refuses the line instead.
  return std::nullopt;
}

// [SECTION] Writing

bool ReplayWriter::Open(const std::filesystem::path& file, const ReplayHeader& header, std::string& error) {
  // Remembered for the message Close may have to give.
  file_ = file;
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = "the replay file " + file.string() + " cannot be written";
    return false;
  }
  // A failed write is not noticed here; the stream keeps its error state until Close looks at it.
  out_ << HeaderJson(header).dump() << '\n';
  return true;
}

void ReplayWriter::WritePending() {
  if (!pending_) return;
  out_ << FrameJson(*pending_).dump() << '\n';
  pending_.reset();
}

// Three empty frames of 0.016 s followed by a touch give two lines: the pending frame with repeat
// 3, then the touch. An added empty frame counts as one, whatever its own repeat says.
void ReplayWriter::Add(const ReplayFrame& frame) {
  if (!out_.is_open()) return;
  // The lengths are compared exactly, since a repeated line plays back a single `dt`; the smallest
  // difference starts a new run.
  if (frame.Empty() && pending_ && pending_->delta == frame.delta) {
    ++pending_->repeat;
    return;
  }
  // The quiet frames came before this one, so they have to reach the file first.
  WritePending();
  if (frame.Empty()) {
    pending_ = frame;
    return;
  }
  out_ << FrameJson(frame).dump() << '\n';
}

bool ReplayWriter::Close(std::string& error) {
  // Closing twice, or without a successful Open, succeeds and leaves `error` alone.
  if (!out_.is_open()) return true;
  WritePending();
  // Buffered data may fail only when it is flushed, so the state is read after this and before the
  // close.
  out_.flush();
  const bool ok = static_cast<bool>(out_);
  out_.close();
  if (!ok) error = "the replay file " + file_.string() + " could not be written (is the device full?)";
  return ok;
}

// [SECTION] Reading

int64_t ReplayFile::frameCount() const {
  int64_t n = 0;
  // Counts frames played, not lines: repeats of 120, 1 and 59 make 180.
  for (const ReplayFrame& f : frames) n += f.repeat;
  return n;
}

std::optional<ReplayFile> ReplayFile::Load(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "the replay " + file.string() + " is missing or not a regular file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  ReplayFile replay;
  std::string line;
  int lineNumber = 0;
  try {
    while (std::getline(in, line)) {
      ++lineNumber;
      // Skipped but still counted, so an error names the true line of the file.
      if (line.empty()) continue;
      // With exceptions off, broken text comes back as a discarded value and is reported through
      // Bad like the other errors.
      const json j = json::parse(line, nullptr, false);
      if (j.is_discarded()) throw Bad{"not JSON"};
      if (lineNumber == 1)
        replay.header = ReadHeader(j);
      else
        replay.frames.push_back(ReadFrame(j));
    }
  } catch (const Bad& bad) {
    error = file.string() + ": line " + std::to_string(lineNumber) + ": " + bad.why;
    return std::nullopt;
  }
  if (lineNumber == 0) {
    error = file.string() + ": the replay is empty";
    return std::nullopt;
  }
  return replay;
}

std::optional<std::string> ReplayFile::Refusal(const std::string& version, const std::string& commit,
                                               const std::string& contentHash) const {
  // The build is compared before the content, so the message about content appears only when
  // version and commit agree. An empty result means no objection.
  if (header.version != version || header.commit != commit)
    return "it was recorded by gunvale " + header.version + " (commit " + header.commit + "), and this is gunvale " +
           version + " (commit " + commit + "): another version plays it differently";
  if (header.contentHash != contentHash)
    return "it was recorded on other content (hash " + header.contentHash + ", this content's is " + contentHash +
           "): the levels it played are not these";
  return std::nullopt;
}

}  // namespace gv
