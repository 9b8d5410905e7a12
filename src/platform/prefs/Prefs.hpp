#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/DataDirLock.hpp"
#include "platform/prefs/PrefValue.hpp"
#include "platform/prefs/PrefsStore.hpp"

namespace gv {

// The game's view of the preference store, in the familiar engine style:
//   Prefs::SetInt("CashString", 120);  Prefs::GetInt("CashString", 0);
// over the one store the application installs at start-up. Without an installed store, reads give
// the caller's default and writes are dropped (logged once), so a test or a tool that never opens a
// store still runs. Main thread only.
class Prefs {
 public:
  static void Install(PrefsStore* store);  // null uninstalls; the caller keeps ownership
  static PrefsStore* Installed();

  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);

  // True when the write was committed.
  static bool SetInt(std::string_view key, int32_t value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);
  static bool DeleteKey(std::string_view key);
  // Syncs to the disk now; otherwise that happens within about a second of each write.
  static bool Save();
};

}  // namespace gv
