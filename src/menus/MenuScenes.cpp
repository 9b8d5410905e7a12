#include "menus/MenuScenes.hpp"

#include "level/GameContent.hpp"
#include "level/LevelFlow.hpp"
#include "progress/DataSaver.hpp"
#include "menus/LoadingScreen.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/PerformanceSettings.hpp"
#include "menus/SettingsPanelBuilder.hpp"
#include "menus/SplashHandler.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/Services.hpp"
#include "sounds/GameClips.hpp"

namespace gv {

LoadingScreen* MenuScenes::AddLoadingScreen(const ObjectIndex& ui, const char* panel, bool isSplash) {
  GameObject* object = ui.Get(panel);
  if (!object) return nullptr;
  const ObjectIndex own(object);
  auto* loading = object->AddComponent<LoadingScreen>();
  loading->isSplash = isSplash;
  loading->loadingDelay = GameContent::layouts().loadingDelay;
  loading->loadingTips = GameContent::layouts().loadingTips;
  loading->loadingUI = own.Get("loadingUI");
  loading->LoadingTextPercentage = own.Component<Text>("LoadingTextPercentage");
  loading->LoadingBarFiller = own.Component<Image>("LoadingBarFiller");
  loading->tipText = own.Component<Text>("tipText");
  return loading;
}

void MenuScenes::BuildSplash() {
  CreateServiceObjects();
  PerformanceSettings::FindOrCreate();
  const ObjectIndex ui(UiLayout::Build(GameContent::layouts().splash));

  GameObject* music = GameObject::Create("BGMusic");
  auto* source = music->AddComponent<AudioSource>();
  source->clip = GameClips::Get(GameClips::kTitleMusic);
  source->loop = true;
  source->playOnAwake = false;

  auto* splash = GameObject::Create("SplashHandler")->AddComponent<SplashHandler>();
  splash->PPString = GlobalConstant::PrivacyPolicy;
  splash->PPScreen = ui.Get("PPScreen");
  splash->LoadingScreen = ui.Get("LoadingScreen");
  splash->BGMusic = source;
  if (LoadingScreen* loading = AddLoadingScreen(ui, "LoadingScreen", true))
    loading->sceneToLoad = GameContent::catalogue().gameplay.MenuSceneName;
  if (auto* accept = ui.Component<Button>("AcceptButton")) accept->onClick.AddListener([h = Handle<SplashHandler>(splash)] { if (h) h->Accept(); });
  if (auto* link = ui.Component<Button>("PrivacyPolicyButton"))
    link->onClick.AddListener([h = Handle<SplashHandler>(splash)] { if (h) h->PricvacyPolicy(); });
}

void MenuScenes::BuildMenu() {
  const ObjectIndex ui(UiLayout::Build(GameContent::layouts().menu));
  auto* menu = GameObject::Create("MainMenuManagerScript")->AddComponent<MainMenuManagerScript>();
  menu->testingPurpose = *TestingPurpose::Shared();
  menu->cashDisplaytxt = ui.Component<Text>("cashDisplaytxt");
  menu->goldDisplaytxt = ui.Component<Text>("goldDisplaytxt");
  menu->mainMenuPanel = ui.Get("mainMenuPanel");
  menu->LoadingPanel = ui.Get("LoadingPanel");
  const auto& names = GameContent::catalogue().gameplay.SceneNames;
  for (size_t i = 0; i < menu->ScenesToLoad.size() && i < names.size(); ++i) menu->ScenesToLoad[i] = names[i];
  menu->loadingScreen = AddLoadingScreen(ui, "LoadingPanel", false);
  SettingsPanelBuilder::Build(ui, true);
  if (auto* play = ui.Component<Button>("OpenMainMenuButton")) play->onClick.AddListener([h = Handle<MainMenuManagerScript>(menu)] { if (h) h->OpenMainMenu(); });
}

void MenuScenes::BuildLevelStart() {
  CreateServiceObjects();
  PerformanceSettings::FindOrCreate();
  const ObjectIndex ui(UiLayout::Build(GameContent::layouts().levelStart));
  LoadingScreen* loading = AddLoadingScreen(ui, "LoadingScreen", false);
  const auto& names = GameContent::catalogue().gameplay.SceneNames;
  // As the menu's play button would choose: the test override's level when it is on.
  const TestingPurpose& testing = *TestingPurpose::Shared();
  const int band = EnvironmentBand(testing.isTesting ? testing.TestingLevelIndex : DataSaver::currentLevel);
  if (loading && band >= 0 && band < static_cast<int>(names.size())) loading->sceneToLoad = names[static_cast<size_t>(band)];
  if (GameObject* panel = ui.Get("LoadingScreen")) panel->SetActive(true);
}

}  // namespace gv
