#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsTypes.hpp"

namespace gv {

// The record of every call of a service operation:
//   {"kind":"service","op":"AdsManager.ShowInterstitial","args":["pausescreen_7"]}
// Arguments in call order: texts as texts, numbers as numbers, enums by name, records as objects
// of their fields; callbacks are left out.
class ServiceTrace {
 public:
  using Args = nlohmann::ordered_json;

  static void Record(std::string_view op, const Args& args);

  template <class... Values>
  static Args MakeArgs(const Values&... values) {
    Args args = Args::array();
    (args.push_back(Arg(values)), ...);
    return args;
  }

 private:
  static Args Arg(std::string_view text) { return std::string(text); }
  static Args Arg(const std::string& text) { return text; }
  static Args Arg(const char* text) { return std::string(text); }
  static Args Arg(int32_t number) { return number; }
  static Args Arg(const AdjustEventsData& data) { return data.ToJson(); }
  static Args Arg(const MaxAdInfo& info) {
    return {{"NetworkName", info.NetworkName}, {"AdUnitIdentifier", info.AdUnitIdentifier},
            {"AdFormat", info.AdFormat}, {"Revenue", info.Revenue}};
  }
  static Args Arg(const AdmobAdValue& value) {
    return {{"Value", value.Value}, {"CurrencyCode", value.CurrencyCode}};
  }
  template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
  static Args Arg(Enum value) {
    return std::string(EnumName(value));
  }
};

}  // namespace gv
