/*
 * Forwards each preference call to one installed store held in a plain global pointer. Reads test
 * that pointer themselves and fall back to the default; writes go through a helper that also logs
 * when there is no store.
 */
#include "platform/prefs/Prefs.hpp"

#include "platform/core/Log.hpp"

namespace gv {
namespace {

PrefsStore* gStore = nullptr;

PrefsStore* Writable(std::string_view key) {
  // The log key is the same for every write, so only the first dropped preference key is named.
  if (!gStore)
    Log::Once("prefs.none", Cat("Prefs: no store installed; '", key, "' and later writes are dropped"));
  return gStore;
}

}  // namespace

// Only the pointer is kept, so the caller must install null or another store before destroying
// this one.
void Prefs::Install(PrefsStore* store) { gStore = store; }
PrefsStore* Prefs::Installed() { return gStore; }

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
  return gStore ? gStore->GetInt(key, defaultValue) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  return gStore ? gStore->GetFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return gStore ? gStore->GetString(key, defaultValue) : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) { return gStore && gStore->HasKey(key); }

bool Prefs::SetInt(std::string_view key, int32_t value) {
  PrefsStore* store = Writable(key);
  return store && store->SetInt(key, value);
}

bool Prefs::SetFloat(std::string_view key, float value) {
  PrefsStore* store = Writable(key);
  return store && store->SetFloat(key, value);
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
  PrefsStore* store = Writable(key);
  return store && store->SetString(key, value);
}

bool Prefs::DeleteKey(std::string_view key) {
  PrefsStore* store = Writable(key);
  return store && store->DeleteKey(key);
}

bool Prefs::Save() { return gStore && gStore->Save(); }

}  // namespace gv
