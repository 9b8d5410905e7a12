#include "menus/MenuDump.hpp"

#include "menus/ArsenalHandler.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Core.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

nlohmann::ordered_json PlayingMusic(const SettingsManager* settings) {
  if (!settings) return nullptr;
  for (const AudioSource* music : {settings->BackgroundMusic.get(), settings->SecondBackgroundMusicGameplay.get()})
    if (music && music->isPlaying()) return music->gameObject()->name;
  return nullptr;
}

// The arsenal page as the player sees it: the screen, the weapon selected there, the stored
// slots and the action button shown (null when the menu has no arsenal).
nlohmann::ordered_json DumpArsenal() {
  const ArsenalHandler* arsenal = World::current().FindObjectOfType<ArsenalHandler>(true);
  if (!arsenal) return nullptr;
  const std::string button = arsenal->ShownActionButton();
  return {{"screen", CurrentArsenalScreenName(arsenal->currentArsenalScreen)},
          {"selected", arsenal->currentSelectedWeapon},
          {"slot1", static_cast<int>(DataSaver::currentWeaponSlot1)},
          {"slot2", static_cast<int>(DataSaver::currentWeaponSlot2)},
          {"button", button.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(button)}};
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
  d["arsenal"] = DumpArsenal();
  return d;
}

}  // namespace gv
