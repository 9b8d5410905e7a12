/*
 * Builds three scenes in code: the splash, the menu and a start that goes straight to a level's
 * loading panel. Each one instantiates a layout from GameContent, indexes the result by object
 * name, then attaches components and fills their handles from that index, so the names in the
 * layout and the strings here must agree. All three share AddLoadingScreen, and each decides for
 * itself which scene the loading leads to. For the menu, one inactive controller is passed through
 * the wiring helpers and several panel builders, and it is activated only when they have finished.
 */
#include "menus/MenuScenes.hpp"
#include "menus/ServiceOverlayBuilder.hpp"

#include "menus/ControlsPanelBuilder.hpp"

#include "level/GameContent.hpp"
#include "level/LevelFlow.hpp"
#include "progress/DataSaver.hpp"
#include "menus/LoadingScreen.hpp"
#include "menus/ArsenalPanelBuilder.hpp"
#include "menus/AchievementsPanelBuilder.hpp"
#include "menus/ButtonClick.hpp"
#include "menus/DailyRewardPanelBuilder.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/PerformanceSettings.hpp"
#include "menus/ProfilePanelBuilder.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/SettingsPanelBuilder.hpp"
#include "menus/SpinWheelPanelBuilder.hpp"
#include "menus/ShopPanelBuilder.hpp"
#include "menus/MenuClips.hpp"
#include "menus/MissionStripBuilder.hpp"
#include "menus/VibrationController.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "menus/SplashHandler.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/Services.hpp"
#include "sounds/GameClips.hpp"

namespace gv {

// Returns null when the layout has no such panel, so callers test the result before using it. The
// destination, sceneToLoad, is deliberately not set here, because it differs per scene.
LoadingScreen* MenuScenes::AddLoadingScreen(const ObjectIndex& ui, const char* panel, bool isSplash) {
  GameObject* object = ui.Get(panel);
  if (!object) return nullptr;
  // The child lookups below use an index rooted at this panel, not the one of the whole layout.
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
  ServiceOverlayBuilder::Build();
  PerformanceSettings::FindOrCreate();
  const ObjectIndex ui(UiLayout::Build(GameContent::layouts().splash));

  GameObject* music = GameObject::Create("BGMusic");
  auto* source = music->AddComponent<AudioSource>();
  source->clip = GameClips::Get(GameClips::kTitleMusic);
  source->loop = true;
  // The source does not start by itself; it is handed to the SplashHandler as BGMusic.
  source->playOnAwake = false;

  auto* splash = GameObject::Create("SplashHandler")->AddComponent<SplashHandler>();
  splash->PPString = GlobalConstant::PrivacyPolicy;
  splash->PPScreen = ui.Get("PPScreen");
  splash->LoadingScreen = ui.Get("LoadingScreen");
  splash->BGMusic = source;
  // This is the same object the handler holds as its LoadingScreen, and here it gets its
  // destination, the menu scene.
  if (LoadingScreen* loading = AddLoadingScreen(ui, "LoadingScreen", true))
    loading->sceneToLoad = GameContent::catalogue().gameplay.MenuSceneName;
  // The listener holds a Handle and tests it on each press, so a press after the handler is gone
  // does nothing.
  if (auto* accept = ui.Component<Button>("AcceptButton")) accept->onClick.AddListener([h = Handle<SplashHandler>(splash)] { if (h) h->Accept(); });
  if (auto* link = ui.Component<Button>("PrivacyPolicyButton"))
    link->onClick.AddListener([h = Handle<SplashHandler>(splash)] { if (h) h->PricvacyPolicy(); });
}

namespace {

using Menu = MainMenuManagerScript;

// The menu's 3D view behind the main page: an outpost on the levels' layer, seen from the gate.
void BuildMenuBackdrop(Menu* menu) {
  GameObject* cameraObject = GameObject::Create("MenuCamera");
  cameraObject->tag = Camera::kMainCameraTag;
  cameraObject->transform()->SetPosition({0, 2.2f, -9});
  cameraObject->transform()->LookAt({0, 1.2f, 6});
  menu->_camera = cameraObject->AddComponent<Camera>();
  struct Piece {
    const char* name;
    Vector3 position, size;
    Color color;
  };
  // With positions read as box centres, a piece stands on y = 0 when its y is half its height, as
  // the walls do (1.5 of 3). The ground's top is also 0 (-0.1 + 0.1). The third crate's underside
  // is 1.65 - 0.45 = 1.2, the top of the first crate. Keep these sums when resizing a piece.
  const Piece pieces[] = {
      {"BackdropGround", {0, -0.1f, 10}, {60, 0.2f, 50}, {0.62f, 0.55f, 0.4f, 1}},
      {"BackdropWallLeft", {-7, 1.5f, 9}, {0.6f, 3, 14}, {0.55f, 0.5f, 0.42f, 1}},
      {"BackdropWallRight", {7, 1.5f, 9}, {0.6f, 3, 14}, {0.55f, 0.5f, 0.42f, 1}},
      {"BackdropTowerLegs", {4, 2.5f, 12}, {2.2f, 5, 2.2f}, {0.38f, 0.28f, 0.18f, 1}},
      {"BackdropTowerHut", {4, 5.6f, 12}, {3, 1.6f, 3}, {0.45f, 0.34f, 0.22f, 1}},
      {"BackdropCrate1", {-3.5f, 0.6f, 6}, {1.2f, 1.2f, 1.2f}, {0.6f, 0.42f, 0.2f, 1}},
      {"BackdropCrate2", {-2.3f, 0.5f, 6.4f}, {1, 1, 1}, {0.55f, 0.38f, 0.18f, 1}},
      {"BackdropCrate3", {-3.0f, 1.65f, 6.2f}, {0.9f, 0.9f, 0.9f}, {0.62f, 0.45f, 0.22f, 1}},
      {"BackdropSandbags", {1.5f, 0.45f, 4}, {3.5f, 0.9f, 0.9f}, {0.5f, 0.46f, 0.32f, 1}},
      {"BackdropBarrel", {-1, 0.6f, 9}, {0.8f, 1.2f, 0.8f}, {0.55f, 0.15f, 0.12f, 1}},
      {"BackdropHangar", {-2, 2.5f, 20}, {10, 5, 6}, {0.42f, 0.45f, 0.4f, 1}},
  };
  GameObject* root = GameObject::Create("MenuBackdrop");
  root->layer = MenuScenes::kLevelsLayer;
  for (const Piece& p : pieces) {
    GameObject* o = GameObject::Create(p.name, root->transform());
    // The layer is set on each piece as well as on the root, since it is the piece that carries
    // the shape the camera must draw.
    o->layer = MenuScenes::kLevelsLayer;
    o->transform()->SetPosition(p.position);
    auto* shape = o->AddComponent<MeshShape>();
    // The name is a plain char pointer, so the string_view is what makes this compare text and not
    // addresses.
    shape->form = std::string_view(p.name) == "BackdropBarrel" ? MeshShape::Form::Cylinder : MeshShape::Form::Cube;
    shape->size = p.size;
    shape->color = p.color;
  }
  // The main page's mask also keeps bit 0, so objects on layer 0 are drawn along with the
  // backdrop. The other three masks admit a single layer each.
  menu->LevelsMask = (1 << 0) | (1 << MenuScenes::kLevelsLayer);
  menu->WeaponsLayerMask = 1 << MenuScenes::kWeaponsLayer;
  menu->CharacterLayerMask = 1 << MenuScenes::kCharacterLayer;
  menu->UILayerMask = 1 << MenuScenes::kUILayer;
  menu->_camera->cullingMask = menu->LevelsMask;
}

// A sound source of the menu on an object named after its field (the sound trace names it so).
AudioSource* MenuSound(GameObject* owner, const char* field, const char* clip) {
  auto* source = GameObject::Create(field, owner->transform())->AddComponent<AudioSource>();
  source->clip = AudioClips::Get(clip);
  // Otherwise all the menu's effects could sound together when their owner is activated.
  source->playOnAwake = false;
  return source;
}

void WirePanels(Menu* menu, const ObjectIndex& ui) {
  menu->cashDisplaytxt = ui.Component<Text>("cashDisplaytxt");
  menu->goldDisplaytxt = ui.Component<Text>("goldDisplaytxt");
  menu->completeMissionToUnlockText = ui.Component<Text>("completeMissionToUnlockText");
  // Pairs each handle field with the layout object that fills it; a new panel needs its field in
  // the class and a row here.
  const std::pair<Handle<GameObject> Menu::*, const char*> panels[] = {
      {&Menu::mainMenuPanel, "mainMenuPanel"},
      {&Menu::settingsPanel, "settingsPanel"},
      {&Menu::ArsenalPanel, "ArsenalPanel"},
      {&Menu::ShopPanel, "ShopPanel"},
      {&Menu::ProfilePanel, "ProfilePanel"},
      {&Menu::AchievementsPanel, "AchievementsPanel"},
      {&Menu::LoadingPanel, "LoadingPanel"},
      {&Menu::RewardGotScreen, "RewardGotScreen"},
      {&Menu::RemainingAdsScreen, "RemainingAdsScreen"},
      {&Menu::NotEnoughCurrencyPanel, "NotEnoughCurrencyPanel"},
      {&Menu::WeaponUnlockedPanel, "WeaponUnlockedPanel"},
      {&Menu::DailyRewardScreen, "DailyRewardScreen"},
      {&Menu::SpinWheelScreen, "SpinWheelScreen"},
      {&Menu::CompleteMissionToUnlockScreen, "CompleteMissionToUnlockScreen"},
      {&Menu::newMissionUnlockedScreen, "newMissionUnlockedScreen"},
  };
  for (const auto& [field, name] : panels) menu->*field = ui.Get(name);
  // Entries are read from 0 until the first missing highlighter, so the numbering must have no
  // gap: with 0, 1 and 3 present, only two are taken. Both lists grow together, which keeps one
  // index valid for an entry's highlighted and plain looks.
  for (int i = 0; ui.Has(Cat("LBBHighlighter_", i)); ++i) {
    menu->LBBHighlighters.push_back(ui.Get(Cat("LBBHighlighter_", i)));
    menu->LBBSimpleIcons.push_back(ui.Get(Cat("LBBSimpleIcon_", i)));
  }
}

// Every button of the menu: its operation, and its press reported to analytics by its name.
void WireButtons(Menu* menu, const ObjectIndex& ui) {
  const Handle<Menu> h(menu);
  // Only methods without arguments fit this table; the others are wired separately below.
  const std::pair<const char*, void (Menu::*)()> operations[] = {
      {"OpenMainMenuButton", &Menu::OpenMainMenu},
      {"OpenArsenalButton", &Menu::OpenArsenal},
      {"OpenShopButton", &Menu::OpenShop},
      {"OpenProfileButton", &Menu::OpenProfile},
      {"OpenAchievementsButton", &Menu::OpenAchievements},
      {"OpenSettingsButton", &Menu::OpenSettings},
      {"OpenDailyRewardsButton", &Menu::OpenDailyRewards},
      {"OpenSpinWheelButton", &Menu::OpenSpinWheel},
      {"CloseWeaponUnlockedPanelButton", &Menu::CloseWeaponUnlockedPanel},
      {"AddCashButton", &Menu::AddCash},
      {"AddUnlimitedCurrencyButton", &Menu::AddUnlimitedCurrency},
  };
  // A button absent from the layout is skipped. The listener captures the handle and the method
  // pointer by value, because both locals are gone by the time of a press.
  for (const auto& [name, operation] : operations)
    if (auto* b = ui.Component<Button>(name)) b->onClick.AddListener([h, operation] { if (h) (h.get()->*operation)(); });
  // Despite the name it carries, this button hides the notice: it passes false.
  if (auto* b = ui.Component<Button>("ActivateCompleteMissionToUnlockScreenButton"))
    b->onClick.AddListener([h] { if (h) h->ActivateCompleteMissionToUnlockScreen(false); });
  // Each panel has a back button of the same name: they are found panel by panel.
  for (GameObject* root : {ui.Get("MenuCanvas")}) {
    if (!root) continue;
    // The true argument includes inactive objects, so buttons inside closed panels are wired too.
    for (Button* b : root->GetComponentsInChildren<Button>(true)) {
      if (b->gameObject()->name == "GoBackButton") b->onClick.AddListener([h] { if (h) h->GoBack(); });
      // Buttons added to the canvas after this loop get no ButtonClick, which is why WireButtons
      // runs after the panel builders.
      b->gameObject()->AddComponent<ButtonClick>()->buttonName = b->gameObject()->name;
    }
  }
}

}  // namespace

void MenuScenes::BuildMenu() {
  // Must come before the MenuSound calls, which fetch these clips from the library by name.
  MenuClips::Register();
  const ObjectIndex ui(UiLayout::Build(GameContent::layouts().menu));
  if (!testAids) {
    // A shipped menu hands out no free money: the test aids exist only in runs that ask for them.
    if (GameObject* aids = ui.Get("TestAids")) GameObject::Destroy(aids);
  }
  // Wired while inactive: becoming active opens the main panel, which needs every field.
  GameObject* object = GameObject::Create("MainMenuManagerScript", nullptr, false);
  auto* menu = object->AddComponent<MainMenuManagerScript>();
  // A copy, so later changes to the shared settings do not reach the menu.
  menu->testingPurpose = *TestingPurpose::Shared();
  WirePanels(menu, ui);
  const auto& names = GameContent::catalogue().gameplay.SceneNames;
  // Copies as many names as both lists hold: with three in the catalogue, the fourth slot stays an
  // empty string.
  for (size_t i = 0; i < menu->ScenesToLoad.size() && i < names.size(); ++i) menu->ScenesToLoad[i] = names[i];
  menu->loadingScreen = AddLoadingScreen(ui, "LoadingPanel", false);
  // The first gameplay scene is only the starting value; OpenLoading puts in the scene of the
  // level's band.
  if (menu->loadingScreen && !names.empty()) menu->loadingScreen->sceneToLoad = names[0];
  menu->vibrationController = GameObject::Create("VibrationController")->AddComponent<VibrationController>();
  menu->GunUnllockedSound = MenuSound(object, "GunUnllockedSound", MenuClips::kGunUnlocked);
  menu->RewardPopUpSound = MenuSound(object, "RewardPopUpSound", MenuClips::kRewardPopUp);
  menu->SpinWheelSound = MenuSound(object, "SpinWheelSound", MenuClips::kSpinWheel);
  menu->ClaimSound = MenuSound(object, "ClaimSound", MenuClips::kClaim);
  menu->SelectWeaponSound = MenuSound(object, "SelectWeaponSound", MenuClips::kSelectWeapon);
  menu->settingsManager = SettingsPanelBuilder::Build(ui, true);
  SpinWheelPanelBuilder::Build(ui);
  DailyRewardPanelBuilder::Build(menu, ui);
  ShopPanelBuilder::Build(ui, menu);
  // Fills in the camera and the culling masks, so it has to run before the controller is
  // activated.
  BuildMenuBackdrop(menu);
  ProfilePanelBuilder::Build(ui, menu);
  ArsenalPanelBuilder::Build(ui, menu);
  AchievementsPanelBuilder::Build(ui);
  MissionStripBuilder::Build(ui, menu);
  ControlsPanelBuilder::Build(ui, menu);
  WireButtons(menu, ui);
  object->SetActive(true);
}

void MenuScenes::BuildLevelStart() {
  CreateServiceObjects();
  ServiceOverlayBuilder::Build();
  PerformanceSettings::FindOrCreate();
  const ObjectIndex ui(UiLayout::Build(GameContent::layouts().levelStart));
  LoadingScreen* loading = AddLoadingScreen(ui, "LoadingScreen", false);
  const auto& names = GameContent::catalogue().gameplay.SceneNames;
  // As the menu's play button would choose: the test override's level when it is on.
  const TestingPurpose& testing = *TestingPurpose::Shared();
  // The band serves as an index into the catalogue's scene names.
  const int band = EnvironmentBand(testing.isTesting ? testing.TestingLevelIndex : DataSaver::currentLevel);
  // With four names, bands 0 to 3 are accepted; for another band sceneToLoad keeps the value the
  // component was created with.
  if (loading && band >= 0 && band < static_cast<int>(names.size())) loading->sceneToLoad = names[static_cast<size_t>(band)];
  // Shown last, so that the destination is already set when the panel becomes active.
  if (GameObject* panel = ui.Get("LoadingScreen")) panel->SetActive(true);
}

}  // namespace gv
