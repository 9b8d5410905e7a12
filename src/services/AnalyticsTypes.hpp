#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gv {

// The enums the analytics operations take. Their numbers are the game's; where one is sent or
// traced, its name is (AdFormat::Interstitial is "Interstitial").
enum class AdFormat {
  Banner = 0,
  MREC = 1,
  Interstitial = 2,
  Rewarded = 3,
  AppOpen = 4,
  NativeAd = 5,
  CollapsibleBanner = 6,
};

enum class AssetUsageType { Asset_Earn = 0, Asset_Spend = 1, Asset_Balance = 2 };

enum class ProgressionType { LevelStart = 0, LevelComplete = 1, LevelFail = 2 };

// What the mediation network tells of a paid impression.
struct MaxAdInfo {
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string AdFormat;  // the network's own format text ("INTER", "REWARDED", "BANNER" ...)
  double Revenue = 0;    // US dollars
};

// What the second network tells of a paid impression: micro-units of `CurrencyCode`.
struct AdmobAdValue {
  int64_t Value = 0;
  std::string CurrencyCode;
};

std::string_view EnumName(AdFormat format);
std::string_view EnumName(AssetUsageType type);
std::string_view EnumName(ProgressionType type);

}  // namespace gv
