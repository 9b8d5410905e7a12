/*
 * Creates the spin wheel's controller, fills it from the content, then finds the screen's objects
 * by name and stores them on the controller. Build drives two helpers: WireSectors walks the
 * controller's rewards, so Configure has to come before it, and WireButtons attaches to the
 * buttons that Build has just looked up. Without a `SpinWheelScreen` the controller is still
 * returned, holding only its content and the main page's timer text.
 */
#include "menus/SpinWheelPanelBuilder.hpp"

#include "menus/MenuScenes.hpp"
#include "menus/SpinWheelController.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {

void WireSectors(SpinWheelController* wheel, const ObjectIndex& panel) {
  for (size_t i = 0; i < wheel->rewards.size(); ++i) {
    const SpinWheelController::Reward& reward = wheel->rewards[i];
    // Chips are matched to rewards by the index in their names: reward 0 takes SpinWheelSector_0,
    // SpinWheelSectorName_0 and SpinWheelSectorAmount_0. A reward without a chip adds to neither
    // list.
    GameObject* chip = panel.Get(Cat("SpinWheelSector_", i));
    if (!chip) continue;
    wheel->uprightSectors.push_back(RectTransform::Require(chip));
    if (auto* image = chip->GetComponent<Image>()) image->color = reward.color;
    if (auto* name = panel.Component<Text>(Cat("SpinWheelSectorName_", i))) name->text = reward.rewardName;
    // Pushed even when no text is found, so that rewardTexts keeps one entry for each entry of
    // uprightSectors.
    wheel->rewardTexts.push_back(panel.Component<Text>(Cat("SpinWheelSectorAmount_", i)));
  }
}

void WireButtons(SpinWheelController* wheel, const ObjectIndex& panel) {
  // The listeners capture this handle and test it at each press, instead of relying on the raw
  // pointer.
  const Handle<SpinWheelController> h(wheel);
  if (wheel->spinButton) wheel->spinButton->onClick.AddListener([h] { if (h) h->OnSpinButtonPressed(); });
  if (wheel->popupCloseButton) wheel->popupCloseButton->onClick.AddListener([h] { if (h) h->HideRewardPopup(); });
  GameObject* aids = panel.Get("SpinWheelTestAids");
  if (!aids) return;
  if (!MenuScenes::testAids) {
    GameObject::Destroy(aids);
    return;
  }
  if (auto* simulated = panel.Component<Button>("RewardedAdSimulatedButton"))
    simulated->onClick.AddListener([h] { if (h) h->RewardedAdSimulated(); });
}

}  // namespace

SpinWheelController* SpinWheelPanelBuilder::Build(const ObjectIndex& ui) {
  auto* wheel = GameObject::Create("SpinWheelController")->AddComponent<SpinWheelController>();
  wheel->Configure(MenuContent::spinWheel());
  wheel->timerTextONMM = ui.Component<Text>("timerTextONMM");
  GameObject* panelObject = ui.Get("SpinWheelScreen");
  if (!panelObject) return wheel;
  const ObjectIndex panel(panelObject);
  wheel->panel = panelObject;
  if (GameObject* turning = panel.Get("SpinWheel")) wheel->wheel = RectTransform::Require(turning);
  wheel->spinButton = panel.Component<Button>("SpinButton");
  wheel->spinButtonText = panel.Component<Text>("SpinButtonText");
  wheel->rewardPopup = panel.Get("rewardPopup");
  wheel->popupIcon = panel.Component<Image>("popupIcon");
  wheel->popupText = panel.Component<Text>("popupText");
  wheel->popupCloseButton = panel.Component<Button>("popupCloseButton");
  wheel->spinCounterText = panel.Component<Text>("spinCounterText");
  wheel->timerTextInPanel = panel.Component<Text>("timerTextInPanel");
  wheel->CrossBtn = panel.Get("GoBackButton");
  WireSectors(wheel, panel);
  WireButtons(wheel, panel);
  return wheel;
}

}  // namespace gv
