#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace gv {

// Game-wide tunables: ad pacing switches, level thresholds and timers. Read by name at the moment
// of use, never copied at start-up, because remote values may arrive seconds after the first scene
// starts. Seven of them have a remote-configuration key (RemoteSettings()); the analytics service
// writes those, once per process, through ApplyRemoteValue(). Until then, and for ever if the fetch
// fails, the initial values below are in force. Main thread only.
class GlobalConstant {
  static std::string InitialPrivacyPolicy();  // declared first: PrivacyPolicy's initializer calls it

 public:
  inline static bool IsDailyReward = false;
  inline static bool IsSplashScreen = true;
  inline static bool ShowAppOpen = true;
  inline static bool ShowBanner = true;
  inline static bool Collapsible = false;
  inline static bool AdFallback = true;  // fall back to the second ad network
  inline static int32_t RateUsLevel = 1;
  inline static int32_t AdFrequencyTime = 40;        // seconds
  inline static int32_t SecondAdFrequencyTime = 40;  // seconds
  inline static int32_t IntAdStartLvl = 3;           // interstitials from this global level on
  inline static int32_t IntAdDelay = 1;
  inline static int32_t IntAdSecondStartLvl = 9;
  inline static int32_t RateUsPanelLevel = 3;
  inline static int32_t AirstrikeShowLevel = 4;
  inline static int32_t RewardedIntAdFrequencyTime = 120;  // seconds
  inline static std::string ABTestName = "NULL";  // "NULL": events carry an empty "AB_test"
  // A deployment setting: kDefaultPrivacyPolicy, or the environment variable
  // GUNVALE_PRIVACY_POLICY_URL when it is set and not empty at start-up.
  static constexpr std::string_view kDefaultPrivacyPolicy = "https://gunvale.example/privacy-policy";
  inline static std::string PrivacyPolicy = InitialPrivacyPolicy();

  // A fetched remote value as the remote-configuration service gives it.
  using RemoteValue = std::variant<bool, int64_t>;
  struct RemoteSetting {
    std::string_view key;
    std::variant<bool*, int32_t*> field;  // the field the value writes
    RemoteValue defaultValue;             // registered with the service before the fetch
  };
  // The seven remote keys in registration order.
  static std::span<const RemoteSetting> RemoteSettings();

  // Writes a fetched value to its field: bools as bools; integers are read as 64 bits and
  // truncated to their low 32 bits (not clamped: 2^32 + 5 gives 5). False, with a log line and
  // nothing written, for an unknown key or a value of the other type.
  static bool ApplyRemoteValue(std::string_view key, const RemoteValue& value);
};

}  // namespace gv
