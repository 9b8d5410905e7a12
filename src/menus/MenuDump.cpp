#include "menus/MenuDump.hpp"

#include "menus/MainMenuManagerScript.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/ShopManager.hpp"
#include "platform/audio/Audio.hpp"

namespace gv {
namespace {

nlohmann::ordered_json PlayingMusic(const SettingsManager* settings) {
  if (!settings) return nullptr;
  for (const AudioSource* music : {settings->BackgroundMusic.get(), settings->SecondBackgroundMusicGameplay.get()})
    if (music && music->isPlaying()) return music->gameObject()->name;
  return nullptr;
}

// The shop's ladders (the step to claim, the rest and its end) and the ads watched per offer key.
nlohmann::ordered_json DumpShop(const ShopManager* shop) {
  if (!shop) return nullptr;
  nlohmann::ordered_json d;
  d["cashCurrentIndex"] = shop->cashCurrentIndex;
  d["cashCooldown"] = shop->cashCooldown;
  d["cashNextReset"] = shop->cashCooldown ? nlohmann::ordered_json(shop->cashNextReset.ToString()) : nullptr;
  d["goldCurrentIndex"] = shop->goldCurrentIndex;
  d["goldCooldown"] = shop->goldCooldown;
  d["goldNextReset"] = shop->goldCooldown ? nlohmann::ordered_json(shop->goldNextReset.ToString()) : nullptr;
  nlohmann::ordered_json progress = nlohmann::ordered_json::object();
  for (const auto& [key, count] : shop->adProgress) progress[key] = count;
  d["adProgress"] = progress;
  d["currentRewardTypeString"] = shop->currentRewardTypeString;
  return d;
}

}  // namespace

nlohmann::ordered_json DumpMenu() {
  const MainMenuManagerScript* menu = MainMenuManagerScript::instance.get();
  if (!menu) return nullptr;
  nlohmann::ordered_json d;
  nlohmann::ordered_json stack = nlohmann::ordered_json::array();
  for (const MainMenuManagerScript::PanelState& entry : menu->panelStack)
    stack.push_back(entry.Panel ? nlohmann::ordered_json(entry.Panel->name) : nlohmann::ordered_json(nullptr));
  d["panelStack"] = stack;
  d["bar"] = menu->HighlightedLBB();
  const std::string mask = menu->CameraMaskName();
  d["mask"] = mask.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(mask);
  d["music"] = PlayingMusic(menu->settingsManager.get());
  d["listenerVolume"] = AudioListener::volume;
  d["shop"] = DumpShop(menu->shopManager.get());
  return d;
}

}  // namespace gv
