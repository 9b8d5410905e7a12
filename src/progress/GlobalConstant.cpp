/*
 * Supplies the privacy policy address and connects remote keys to the static fields they
 * overwrite. RemoteSettings pairs each key with a typed field pointer, and ApplyRemoteValue uses
 * that pointer's type to decide which kind of value it accepts.
 */
#include "progress/GlobalConstant.hpp"

#include <cstdlib>

#include "platform/core/Log.hpp"

namespace gv {

std::string GlobalConstant::InitialPrivacyPolicy() {
  const char* url = std::getenv("GUNVALE_PRIVACY_POLICY_URL");
  // The null test must come first, since getenv returns null for an unset variable. The text is
  // copied because the environment's buffer is not ours to keep.
  return url && *url ? std::string(url) : std::string(kDefaultPrivacyPolicy);
}

std::span<const GlobalConstant::RemoteSetting> GlobalConstant::RemoteSettings() {
  // The defaults repeat the fields' initial values in the header; change both together, or the
  // service and the game start from different values.
  static const RemoteSetting table[] = {
      {"ShowAppOpen", &ShowAppOpen, true},
      {"ShowBanner", &ShowBanner, true},
      {"IntAdStartLvl", &IntAdStartLvl, int64_t{3}},
      {"IntAdDelay", &IntAdDelay, int64_t{1}},
      {"IntAdSecondStartLvl", &IntAdSecondStartLvl, int64_t{9}},
      {"RateUsPanelLevel", &RateUsPanelLevel, int64_t{3}},
      {"AirstrikeShowLevel", &AirstrikeShowLevel, int64_t{4}},
  };
  return table;
}

bool GlobalConstant::ApplyRemoteValue(std::string_view key, const RemoteValue& value) {
  for (const RemoteSetting& setting : RemoteSettings()) {
    if (setting.key != key) continue;
    // The pointer type held in the row selects the branch; a mismatched value leaves either branch
    // without a write and reaches the warning below.
    if (bool* const* field = std::get_if<bool*>(&setting.field)) {
      if (const bool* flag = std::get_if<bool>(&value)) {
        **field = *flag;
        return true;
      }
    } else if (const int64_t* number = std::get_if<int64_t>(&value)) {
      // Modular since C++20: the low 32 bits, as the remote service's long-to-int read gives.
      *std::get<int32_t*>(setting.field) = static_cast<int32_t>(*number);
      return true;
    }
    Log::Warning(Cat("GlobalConstant: remote value of '", key, "' has the wrong type; keeping ",
                     std::holds_alternative<bool*>(setting.field) ? "the flag" : "the number"));
    return false;
  }
  Log::Warning(Cat("GlobalConstant: unknown remote key '", key, "' ignored"));
  return false;
}

}  // namespace gv
