#include "menus/MainMenuManagerScript.hpp"

#include "level/GameContent.hpp"
#include "menus/LoadingScreen.hpp"
#include "level/LevelFlow.hpp"
#include "menus/MenuRules.hpp"
#include "menus/MissionManager.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/ShopManager.hpp"
#include "menus/VibrationController.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/AdsManager.hpp"
#include "services/AnalyticsManager.hpp"

namespace gv {
namespace {
constexpr const char* kCloseWeaponUnlocked = "CloseWeaponUnlockedPanel";
bool Active(const Handle<GameObject>& o) { return o && o->activeSelf(); }
}  // namespace

MainMenuManagerScript* MainMenuManagerScript::Instance() {
  if (!instance) instance = World::current().FindObjectOfType<MainMenuManagerScript>(true);
  return instance.get();
}

void MainMenuManagerScript::Awake() {
  RegisterMethod(kCloseWeaponUnlocked, [this] { CloseWeaponUnlockedPanel(); });
  FindHelpers();
}

// Scene builders may leave these to the scene: the ones it holds are used.
void MainMenuManagerScript::FindHelpers() {
  if (!settingsManager) settingsManager = World::current().FindObjectOfType<SettingsManager>(true);
  if (!vibrationController) vibrationController = World::current().FindObjectOfType<VibrationController>(true);
}

void MainMenuManagerScript::OnEnable() {
  instance = this;
  // The scene starts with the main panel hidden, so this first push shows it (silently, isStart).
  OpenMainMenu();
  UpdateLBB(0);
  // Back from global level 6's claim and equip: the lesson starts at the arsenal button.
  if (DataSaver::ShouldPlayLvl6TutorialNow && !DataSaver::TutorialLvl6Complete) ActivateTutorialPanelLvl6(1);
}

void MainMenuManagerScript::Start() {
  FindHelpers();
  UpdateAllCurrency();
  if (AdsManager::Instance) {
    AdsManager::ShowBanner();
    AdsManager::HideMREC();  // the loading panel's rectangle from the way in
  }
  isStart = false;
}

// The read-outs follow the store whatever changed it (a purchase, a reward, a test aid).
void MainMenuManagerScript::Update() {
  if (DataSaver::Cash != shownCash_ || DataSaver::Gold != shownGold_) UpdateAllCurrency();
}

void MainMenuManagerScript::OnDestroy() {
  if (instance.get() == this) instance = Handle<MainMenuManagerScript>();
}

// [SECTION] Panel stack

void MainMenuManagerScript::PushPanel(GameObject* panel, bool keepPreviousActive) {
  PlayClick();
  if (!panel) return;
  if (!panelStack.empty() && !keepPreviousActive)
    if (GameObject* top = panelStack.back().Panel.get()) top->SetActive(false);
  panel->SetActive(true);
  panelStack.push_back({panel, keepPreviousActive});
  AnalyticsManager::CustomScreenEvent(panel->name);
}

void MainMenuManagerScript::PopPanel() {
  PlayClick();
  if (panelStack.empty()) return;
  const PanelState popped = panelStack.back();
  panelStack.pop_back();
  if (GameObject* panel = popped.Panel.get()) {
    panel->SetActive(false);
    // A notice closed before its own timer: the timer must not close whatever is under it.
    if (WeaponUnlockedPanel.get() == panel) CancelInvoke(kCloseWeaponUnlocked);
  }
  if (panelStack.empty()) return;
  const PanelState& top = panelStack.back();
  if (top.KeepPreviousActive) return;  // an overlay on top again is left as it is
  if (GameObject* panel = top.Panel.get()) ShowTopAgain(panel);
}

// A page shown again by a pop gets back the mask it was opened with: the menu's layers put the
// outpost behind the main page, the weapons behind the arsenal and the soldier behind the profile,
// so a page keeping the mask of the panel over it would show the wrong view or none.
void MainMenuManagerScript::ShowTopAgain(GameObject* panel) {
  panel->SetActive(true);
  if (ArsenalPanel.get() == panel) {
    SetCameraMask(WeaponsLayerMask);
    UpdateLBB(1);
  } else if (mainMenuPanel.get() == panel) {
    SetCameraMask(LevelsMask);
    if (CompleteMissionToUnlockScreen) CompleteMissionToUnlockScreen->SetActive(false);
    UpdateLBB(0);
  } else if (ShopPanel.get() == panel) {
    SetCameraMask(UILayerMask);
    UpdateLBB(2);
  } else if (ProfilePanel.get() == panel) {
    SetCameraMask(CharacterLayerMask);
    UpdateLBB(3);
  } else if (AchievementsPanel.get() == panel) {
    SetCameraMask(UILayerMask);
    UpdateLBB(4);
  }
}

GameObject* MainMenuManagerScript::TopPanel() const {
  return panelStack.empty() ? nullptr : panelStack.back().Panel.get();
}

Button* MainMenuManagerScript::TopPanelBackButton() const {
  GameObject* top = TopPanel();
  if (!top || mainMenuPanel.get() == top || !top->activeInHierarchy()) return nullptr;
  for (Button* b : top->GetComponentsInChildren<Button>()) {
    const std::string& name = b->gameObject()->name;
    const bool back = name == "GoBackButton" || name.rfind("Close", 0) == 0;
    if (back && b->gameObject()->activeInHierarchy() && b->IsInteractable()) return b;
  }
  return nullptr;
}

// [SECTION] Opening panels

void MainMenuManagerScript::OpenSettings() {
  SetCameraMask(UILayerMask);
  if (settingsManager) settingsManager->SettingsBtnClicked();
  PushPanel(settingsPanel, true);
}

void MainMenuManagerScript::OpenArsenal() {
  SetCameraMask(WeaponsLayerMask);
  PushPanel(ArsenalPanel, false);
  UpdateLBB(1);
  if (DataSaver::GlobalLevels == 7 && !DataSaver::TutorialLvl6Complete) ActivateTutorialPanelLvl6(2);
}

void MainMenuManagerScript::OpenShop() {
  SetCameraMask(UILayerMask);
  PushPanel(ShopPanel, false);
  UpdateLBB(2);
}

void MainMenuManagerScript::OpenProfile() {
  SetCameraMask(CharacterLayerMask);
  PushPanel(ProfilePanel, false);
  UpdateLBB(3);
}

void MainMenuManagerScript::OpenAchievements() {
  SetCameraMask(UILayerMask);
  PushPanel(AchievementsPanel, false);
}

void MainMenuManagerScript::OpenDailyRewards() {
  SetCameraMask(UILayerMask);
  PushPanel(DailyRewardScreen, true);
}

void MainMenuManagerScript::OpenSpinWheel() {
  SetCameraMask(UILayerMask);
  PushPanel(SpinWheelScreen, true);
}

void MainMenuManagerScript::OpenRewardGivenShop() {
  SetCameraMask(UILayerMask);
  PushPanel(RewardGotScreen, true);
}

void MainMenuManagerScript::OpenRemainingAdsShop() {
  SetCameraMask(UILayerMask);
  PushPanel(RemainingAdsScreen, true);
}

void MainMenuManagerScript::OpenNotEnoughCash() {
  SetCameraMask(UILayerMask);
  PushPanel(NotEnoughCurrencyPanel, true);
}

void MainMenuManagerScript::OpenWeaponUnlocked() {
  SetCameraMask(UILayerMask);
  PushPanel(WeaponUnlockedPanel, true);
  if (GunUnllockedSound && DataSaver::Sounds >= 0.05f) GunUnllockedSound->Play();
  // Opened again before it closed: the close counts from this opening.
  CancelInvoke(kCloseWeaponUnlocked);
  Invoke(kCloseWeaponUnlocked, kWeaponUnlockedSeconds);
}

void MainMenuManagerScript::CloseWeaponUnlockedPanel() {
  // Only the notice itself closes: a panel pushed over it is not popped in its place.
  if (WeaponUnlockedPanel && TopPanel() == WeaponUnlockedPanel.get()) PopPanel();
}

// [SECTION] Main button and loading

bool MainMenuManagerScript::MainPanelIsPage() const {
  if (!Active(mainMenuPanel)) return false;
  for (auto it = panelStack.rbegin(); it != panelStack.rend(); ++it) {
    if (it->Panel.get() == mainMenuPanel.get()) return true;
    if (!it->KeepPreviousActive) return false;  // a full panel lies over the main panel
  }
  return false;
}

void MainMenuManagerScript::OpenMainMenu() {
  SetCameraMask(LevelsMask);
  // A full panel pushed over an overlay hides only the overlay, so the main panel under them can
  // still be active: the level starts only from the main page itself.
  if (MainPanelIsPage()) {
    OpenLoading();
    return;
  }
  // The arsenal lesson ends with the main button pressed away from the main page: the lesson is
  // stored as done and the next level starts at once.
  if (DataSaver::currentLevel == 7 && DataSaver::ShouldPlayLvl6TutorialNow && !DataSaver::TutorialLvl6Complete &&
      !DataSaver::comingFromGameplayToArsenal) {
    DataSaver::ShouldPlayLvl6TutorialNow = false;
    DataSaver::TutorialLvl6Complete = true;
    ActivateTutorialPanelLvl6(0);
    OpenLoading();
    return;
  }
  // Only the first showing after the claim and equip is "coming from the level".
  DataSaver::comingFromGameplayToArsenal = false;
  PushPanel(mainMenuPanel, false);
  // Back on the main page after another panel: the strip shows the card it showed before.
  if (comingFromSplash) {
    if (missionManager) missionManager->ReturnToSelectedIndex();
  } else {
    comingFromSplash = true;
  }
  UpdateLBB(0);
}

void MainMenuManagerScript::OpenLoading() {
  SetCameraMask(UILayerMask);
  int level = 0;
  if (testingPurpose.isTesting) {
    level = testingPurpose.TestingLevelIndex;
  } else {
    // A save that names a level the catalogue does not have would leave the loading panel without a
    // scene; the environment scene reads the stored index again, so it is mended in the store.
    const int count = static_cast<int>(GameContent::catalogue().levels.size());
    level = DataSaver::currentLevel;
    if (!StoredLevelInCatalogue(level, count)) {
      Log::Warning(Cat("the stored level index ", level, " is not in the level catalogue (", count,
                       " levels); level 0 is stored instead"));
      DataSaver::currentLevel = 0;
      level = 0;
    }
  }
  const int band = EnvironmentBand(level);
  if (band >= 0 && loadingScreen) loadingScreen->sceneToLoad = ScenesToLoad[static_cast<size_t>(band)];
  PushPanel(LoadingPanel, false);
}

// [SECTION] Bottom bar, currencies, notices

void MainMenuManagerScript::UpdateLBB(int index) {
  for (auto& h : LBBHighlighters)
    if (h) h->SetActive(false);
  for (auto& s : LBBSimpleIcons)
    if (s) s->SetActive(true);
  if (index < 0) return;
  const auto i = static_cast<size_t>(index);
  if (i < LBBHighlighters.size() && LBBHighlighters[i]) LBBHighlighters[i]->SetActive(true);
  if (i < LBBSimpleIcons.size() && LBBSimpleIcons[i]) LBBSimpleIcons[i]->SetActive(false);
}

int MainMenuManagerScript::HighlightedLBB() const {
  for (size_t i = 0; i < LBBHighlighters.size(); ++i)
    if (Active(LBBHighlighters[i])) return static_cast<int>(i);
  return -1;
}

void MainMenuManagerScript::OnCashUpdate(int cash) {
  shownCash_ = cash;
  if (cashDisplaytxt) cashDisplaytxt->text = std::to_string(cash);
}

void MainMenuManagerScript::OnGoldUpdate(int gold) {
  shownGold_ = gold;
  if (goldDisplaytxt) goldDisplaytxt->text = std::to_string(gold);
}

void MainMenuManagerScript::UpdateAllCurrency() {
  OnCashUpdate(DataSaver::Cash);
  OnGoldUpdate(DataSaver::Gold);
}

void MainMenuManagerScript::ActivateCompleteMissionToUnlockScreen(bool activate) {
  if (CompleteMissionToUnlockScreen) CompleteMissionToUnlockScreen->SetActive(activate);
}

void MainMenuManagerScript::ActivateRewardGotPanel(bool activate) {
  ShopManager* shop = shopManager.get();
  if (!shop) return;
  if (activate) PlaySound(shop->CongratulationsSound.get());
  if (shop->RewardGotPanel) shop->RewardGotPanel->SetActive(activate);
  // Only the effect of this reward shows; a hide hides both, so a cash reward followed by a gold
  // one within the wait leaves no coin effect behind.
  const std::string& type = shop->currentRewardTypeString;
  if (shop->CashParticle) shop->CashParticle->SetActive(activate && type == "cash");
  if (shop->GoldParticle) shop->GoldParticle->SetActive(activate && type == "gold");
  if (!activate) return;
  if (shop->rewardGotHideRoutine) shop->StopCoroutine(shop->rewardGotHideRoutine);
  // The routine belongs to the shop: it ends when the shop page closes.
  shop->rewardGotHideRoutine = shop->isActiveAndEnabled() ? shop->StartCoroutine(shop->HideRewardGotPanel()) : RoutineId{};
  if (type == "cash" || type == "gold") shop->PlayCoinCollectSound();
}

void MainMenuManagerScript::ActivateRemainingAdsPanel(bool activate) {
  ShopManager* shop = shopManager.get();
  if (!shop) return;
  if (activate) PlaySound(shop->RemainingAdsSound.get());
  if (shop->RemainingAdsPanel) shop->RemainingAdsPanel->SetActive(activate);
}

void MainMenuManagerScript::UpdateTextCompleteMission(const std::string& str) {
  if (completeMissionToUnlockText) completeMissionToUnlockText->text = str;
}

void MainMenuManagerScript::ActivateTutorialPanelLvl6(int index) {
  const Handle<GameObject>* hints[] = {&TutorialLvl_Panel1, &TutorialLvl_Panel2, &TutorialLvl_Panel3};
  for (int i = 0; i < 3; ++i)
    if (*hints[i]) (*hints[i])->SetActive(i + 1 == index);
}

void MainMenuManagerScript::AddCash() {
  DataSaver::Cash.Add(kTestAidAmount);
  OnCashUpdate(DataSaver::Cash);
}

void MainMenuManagerScript::AddUnlimitedCurrency() {
  DataSaver::Cash.Add(kTestAidAmount);
  DataSaver::Gold.Add(kTestAidAmount);
  UpdateAllCurrency();
}

// [SECTION] Sounds and haptics

void MainMenuManagerScript::PlaySound(AudioSource* source) {
  if (source && DataSaver::Sounds >= 0.1f) source->Play();
}

void MainMenuManagerScript::StopSound(AudioSource* source) {
  if (source && DataSaver::Sounds >= 0.1f) source->Stop();
}

void MainMenuManagerScript::VibrateDevice(float /*duration*/) {
  if (DataSaver::Heptic != 1) return;
  const double now = Time::time();
  if (now - lastVibrationTime < vibrationCooldown) return;
  if (vibrationController) vibrationController->VibrateDevice(kHapticTickMs);
  lastVibrationTime = now;
}

std::string MainMenuManagerScript::CameraMaskName() const {
  if (!_camera) return "";
  const int mask = _camera->cullingMask;
  // Checked in the order of the panels that set them; equal masks answer with the first name.
  const std::pair<const char*, int> masks[] = {{"LevelsMask", LevelsMask},
                                               {"WeaponsLayerMask", WeaponsLayerMask},
                                               {"CharacterLayerMask", CharacterLayerMask},
                                               {"UILayerMask", UILayerMask}};
  for (const auto& [name, value] : masks)
    if (mask == value) return name;
  return "";
}

void MainMenuManagerScript::SetCameraMask(int mask) {
  if (_camera) _camera->cullingMask = mask;
}

void MainMenuManagerScript::PlayClick() {
  if (!isStart && settingsManager) settingsManager->PlayButtonClick();
}

}  // namespace gv
