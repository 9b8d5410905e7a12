/*
 * Keeps one table, shared by the whole process, of how each network answers for each ad format,
 * and fills it from a mode for all, a single entry or a JSON file. SetAll, Set and a successful
 * Parse each raise the generation, which AdNetwork compares with its slots to tell which held ads
 * are out of date. Parse works on a copy of the table and stores it only when the whole text is
 * valid.
 */
#include "platform/sdk/AdSettings.hpp"

#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

// The generation starts at 1 while an AdNetwork slot starts at 0, so a slot that was never
// answered cannot match.
struct State {
  std::array<std::array<AdBehaviour, kAdKinds>, kAdNetworks> behaviours{};
  uint64_t generation = 1;
  bool windowed = false;
};

State& Settings() {
  static State state;
  return state;
}

// Name lookup and the "all" format both walk this list; a kind missing from it could not be set
// from the file.
constexpr std::array<AdKind, kAdKinds> kKinds{AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial,
                                             AdKind::Banner,       AdKind::Mrec,     AdKind::AppOpen};

// Searches by AdKindName, so reading and writing share one spelling. "all" gives nothing here and
// is handled by Parse.
std::optional<AdKind> KindNamed(std::string_view name) {
  for (AdKind k : kKinds)
    if (AdKindName(k) == name) return k;
  return std::nullopt;
}

// One format's value: a mode name, or an object of "mode", "failCode", "closeEarly", "seconds".
std::string ReadBehaviour(const nlohmann::json& v, AdBehaviour& out) {
  // Returns an empty text on success, otherwise the complaint. The short form changes the mode
  // alone and keeps the other fields of `out`.
  if (v.is_string()) {
    auto mode = ParseAdFillMode(v.get<std::string>());
    if (!mode) return "takes fill, slow or nofill";
    out.mode = *mode;
    return {};
  }
  if (!v.is_object()) return "takes a mode (fill, slow, nofill) or an object";
  // Fields not named keep their values: {"seconds": 30} over a nofill entry leaves it nofill. An
  // error can leave `out` half changed, so the caller passes a copy.
  for (const auto& [key, value] : v.items()) {
    if (key == "mode") {
      auto mode = value.is_string() ? ParseAdFillMode(value.get<std::string>()) : std::nullopt;
      if (!mode) return "\"mode\" takes fill, slow or nofill";
      out.mode = *mode;
    } else if (key == "failCode") {
      if (!value.is_string() || value.get<std::string>().empty()) return "\"failCode\" takes a text";
      out.failCode = value.get<std::string>();
    } else if (key == "closeEarly") {
      if (!value.is_boolean()) return "\"closeEarly\" takes true or false";
      out.closeEarly = value.get<bool>();
    } else if (key == "seconds") {
      // The type is tested first because get<double> throws on a text. Negative numbers are
      // refused since PlaySeconds takes them to mean that no time was set.
      if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 600)
        return "\"seconds\" takes a number from 0 to 600";
      out.seconds = value.get<double>();
    } else {
      return Cat(nlohmann::json(key).dump(), " is not a field (mode, failCode, closeEarly, seconds)");
    }
  }
  return {};
}

}  // namespace

std::string_view AdNetworkName(AdNetworkId network) { return network == AdNetworkId::Mediation ? "mediation" : "admob"; }

std::string_view AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::RewardedInterstitial: return "rewardedInterstitial";
    case AdKind::Banner: return "banner";
    case AdKind::Mrec: return "mrec";
    case AdKind::AppOpen: return "appOpen";
  }
  return "interstitial";
}

bool IsFullScreen(AdKind kind) { return kind != AdKind::Banner && kind != AdKind::Mrec; }

// Resets failCode, closeEarly and seconds as well, so calling this after LoadFile wipes out what
// the file set.
void AdSettings::SetAll(AdFillMode mode) {
  for (auto& network : Settings().behaviours)
    for (auto& b : network) {
      b = AdBehaviour{};
      b.mode = mode;
    }
  ++Settings().generation;
}

// Raises the generation even when the new value equals the old one, so ads already held must be
// loaded again.
void AdSettings::Set(AdNetworkId network, AdKind kind, AdBehaviour behaviour) {
  Settings().behaviours[static_cast<size_t>(network)][static_cast<size_t>(kind)] = std::move(behaviour);
  ++Settings().generation;
}

// The reference points into the live table and shows later changes; copy what must stay fixed.
const AdBehaviour& AdSettings::Of(AdNetworkId network, AdKind kind) {
  return Settings().behaviours[static_cast<size_t>(network)][static_cast<size_t>(kind)];
}

bool AdSettings::LoadFile(const std::filesystem::path& dir, std::string& error) {
  if (dir.empty()) return true;
  const auto file = dir / kFileName;
  std::error_code ec;
  // No file is a success that leaves the settings alone. With the error code, a failed lookup does
  // not throw and counts as no file.
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Catches a file that exists but cannot be opened. An empty one passes here and is refused by
  // Parse, as it holds no JSON object.
  if (!in && !in.eof()) {
    error = Cat(file.string(), ": cannot be read");
    return false;
  }
  return Parse(bytes.str(), file.string(), error);
}

bool AdSettings::Parse(std::string_view text, const std::string& origin, std::string& error) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    error = Cat(origin, ": not a JSON object such as {\"mediation\": {\"rewarded\": \"nofill\"}}");
    return false;
  }
  // Read everything first: a mistake anywhere leaves every setting as it was.
  auto behaviours = Settings().behaviours;
  for (const auto& [netName, formats] : document.items()) {
    const bool all = netName == "all";
    if (!all && netName != "mediation" && netName != "admob") {
      error = Cat(origin, ": ", nlohmann::json(netName).dump(), " is not a network (mediation, admob, all)");
      return false;
    }
    if (!formats.is_object()) {
      error = Cat(origin, ": /", netName, ": takes an object of formats");
      return false;
    }
    // The JSON library walks keys in sorted order, so "all" comes before every named format:
    // {"banner": "fill", "all": "nofill"} still ends with banners on fill.
    for (const auto& [kindName, value] : formats.items()) {
      auto kind = KindNamed(kindName);
      if (!kind && kindName != "all") {
        error = Cat(origin, ": /", netName, ": ", nlohmann::json(kindName).dump(),
                    " is not a format (interstitial, rewarded, rewardedInterstitial, banner, mrec, appOpen, all)");
        return false;
      }
      for (int n = 0; n < kAdNetworks; ++n) {
        if (!all && AdNetworkName(static_cast<AdNetworkId>(n)) != netName) continue;
        for (AdKind k : kKinds) {
          if (kind && k != *kind) continue;
          // Starts from the entry as read so far, so a named format adds to what "all" has just
          // set.
          AdBehaviour b = behaviours[static_cast<size_t>(n)][static_cast<size_t>(k)];
          if (std::string why = ReadBehaviour(value, b); !why.empty()) {
            error = Cat(origin, ": /", netName, "/", kindName, ": ", why);
            return false;
          }
          behaviours[static_cast<size_t>(n)][static_cast<size_t>(k)] = b;
        }
      }
    }
  }
  Settings().behaviours = behaviours;
  ++Settings().generation;
  return true;
}

// The generation stays as it is: this affects only how long an ad plays, and held ads remain
// ready.
void AdSettings::SetWindowed(bool windowed) { Settings().windowed = windowed; }

double AdSettings::PlaySeconds(AdNetworkId network, AdKind kind) {
  const AdBehaviour& b = Of(network, kind);
  // A time that was set wins over everything, including 0 in a window. Next come the 5 s of slow
  // rewarded formats; a slow plain interstitial gets the window's time, or 0 without one.
  if (b.seconds >= 0) return b.seconds;
  if (b.mode == AdFillMode::Slow && (kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial)) return 5.0;
  return Settings().windowed ? kWindowSeconds : 0.0;
}

uint64_t AdSettings::generation() { return Settings().generation; }

}  // namespace gv
