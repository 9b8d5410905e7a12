#include "menus/MenuDump.hpp"

#include "menus/AchievementUIManager.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "progress/DataSaver.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/audio/Audio.hpp"

namespace gv {
namespace {

nlohmann::ordered_json PlayingMusic(const SettingsManager* settings) {
  if (!settings) return nullptr;
  for (const AudioSource* music : {settings->BackgroundMusic.get(), settings->SecondBackgroundMusicGameplay.get()})
    if (music && music->isPlaying()) return music->gameObject()->name;
  return nullptr;
}

// Each goal of the achievements panel as its rows show it now (none while it was never opened).
nlohmann::ordered_json Achievements() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  const auto* manager = World::current().FindObjectOfType<AchievementUIManager>(true);
  if (!manager) return list;
  for (const AchievementEntry& entry : manager->database.achievements)
    list.push_back({{"id", entry.id},
                    {"progress", AchievementUIManager::GetProgress(entry.progressKey)},
                    {"target", entry.target()},
                    {"claimed", DataSaver::IsAchievementClaimed(entry.id)}});
  return list;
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
  d["achievements"] = Achievements();
  return d;
}

}  // namespace gv
