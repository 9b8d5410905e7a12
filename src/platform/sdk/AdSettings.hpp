#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdk/AdFillMode.hpp"

namespace gv {

// The two networks of the ad stand-in: the mediation network (interstitials, rewarded ads, the
// bottom banner) and the second network (the medium rectangle, app-open ads, a rewarded
// interstitial and the fall-back for the first).
enum class AdNetworkId { Mediation = 0, Admob = 1 };
// The formats a network serves.
enum class AdKind { Interstitial = 0, Rewarded = 1, RewardedInterstitial = 2, Banner = 3, Mrec = 4, AppOpen = 5 };
inline constexpr int kAdNetworks = 2;
inline constexpr int kAdKinds = 6;

// "mediation", "admob"; "interstitial", "rewarded", "rewardedInterstitial", "banner", "mrec", "appOpen".
std::string_view AdNetworkName(AdNetworkId network);
std::string_view AdKindName(AdKind kind);
bool IsFullScreen(AdKind kind);

// How one network answers for one format.
struct AdBehaviour {
  AdFillMode mode = AdFillMode::Fill;
  std::string failCode;     // the code of a failed load under NoFill (empty: kNoFillCode)
  bool closeEarly = false;  // the player closes a rewarded ad before it grants its reward
  double seconds = -1;      // how long a shown full-screen ad plays, real time; < 0: the default
};

// What the stand-in networks do, process-wide: `--ads` sets every network and format, and
// `ads.json` in the data directory then sets single ones (docs/services.md lists its keys). Every
// change drops the ads the networks hold, so a new setting is in force at once. Main thread only.
class AdSettings {
 public:
  static constexpr const char* kFileName = "ads.json";
  static constexpr const char* kNoFillCode = "NoFill";
  static constexpr const char* kNoNetworkCode = "NoNetwork";
  static constexpr double kWindowSeconds = 5.0;  // default play length of a full-screen ad in a window

  static void SetAll(AdFillMode mode);
  static void Set(AdNetworkId network, AdKind kind, AdBehaviour behaviour);
  static const AdBehaviour& Of(AdNetworkId network, AdKind kind);
  // Reads `ads.json` in `dir` over the current settings. No file: true, nothing changes. A file
  // that is not valid: false, `error` names the file and the place, and nothing changes.
  static bool LoadFile(const std::filesystem::path& dir, std::string& error);
  static bool Parse(std::string_view text, const std::string& origin, std::string& error);
  // A window shows its ads for kWindowSeconds unless the settings say otherwise; headless they
  // close on the next frame.
  static void SetWindowed(bool windowed);
  // How long a shown full-screen ad of this network and format plays, in seconds of real time.
  static double PlaySeconds(AdNetworkId network, AdKind kind);
  // Grows with every change: the networks drop the ads loaded under an older setting.
  static uint64_t generation();
};

}  // namespace gv
