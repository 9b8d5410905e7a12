/*
 * Gives the analytics enums the names under which they are sent and traced; ServiceTrace::Arg
 * picks the overload by enum type, so a new enum used as an argument needs one too.
 */
#include "services/AnalyticsTypes.hpp"

namespace gv {

std::string_view EnumName(AdFormat format) {
  // With no default case, a compiler can warn when a new enumerator has no name here. The views
  // point at string literals and stay valid.
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::MREC: return "MREC";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::NativeAd: return "NativeAd";
    case AdFormat::CollapsibleBanner: return "CollapsibleBanner";
  }
  return "";  // a number outside the enum: sent as the empty text
}

std::string_view EnumName(AssetUsageType type) {
  switch (type) {
    case AssetUsageType::Asset_Earn: return "Asset_Earn";
    case AssetUsageType::Asset_Spend: return "Asset_Spend";
    case AssetUsageType::Asset_Balance: return "Asset_Balance";
  }
  return "";
}

std::string_view EnumName(ProgressionType type) {
  switch (type) {
    case ProgressionType::LevelStart: return "LevelStart";
    case ProgressionType::LevelComplete: return "LevelComplete";
    case ProgressionType::LevelFail: return "LevelFail";
  }
  return "";
}

}  // namespace gv
