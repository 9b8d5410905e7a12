/*
 * Builds a persistent overlay from a layout and attaches the connectivity panel and the ad screen
 * to its root, with their parts looked up by name. The InternetPanel doubles as the mark that the
 * overlay exists, so it is what a repeated call looks for.
 */
#include "menus/ServiceOverlayBuilder.hpp"

#include "level/GameContent.hpp"
#include "menus/InternetPanel.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/core/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiLayout.hpp"
#include "services/AdScreen.hpp"

namespace gv {

void ServiceOverlayBuilder::Build() {
  World& world = World::current();
  if (world.FindObjectOfType<InternetPanel>(true)) return;
  const UiNode& layout = GameContent::layouts().serviceOverlay;
  if (layout.name.empty()) return;  // content without the overlay (a test's)
  GameObject* root = UiLayout::Build(layout);
  // The components go on this root, so keeping it across scene loads keeps them and their
  // listeners too.
  GameObject::DontDestroyOnLoad(root);
  const ObjectIndex ui(root);

  auto* internet = root->AddComponent<InternetPanel>();
  internet->InternetScreen = ui.Get("InternetScreen");
  // The listener tests its handle, so a tap does nothing once the panel is gone.
  if (auto* ok = ui.Component<Button>("InternetOkButton"))
    ok->onClick.AddListener([h = Handle<InternetPanel>(internet)] { if (h) h->OnOkInternetConnectionPanel(); });

  auto* ads = root->AddComponent<AdScreen>();
  ads->panel = ui.Get("AdScreen");
  ads->titleText = ui.Component<Text>("AdTitleText");
  ads->placementText = ui.Component<Text>("AdPlacementText");
  ads->secondsText = ui.Component<Text>("AdSecondsText");
  ads->toastPanel = ui.Get("ToastPanel");
  ads->toastText = ui.Component<Text>("ToastText");
  if (auto* close = ui.Component<Button>("AdCloseButton"))
    close->onClick.AddListener([h = Handle<AdScreen>(ads)] { if (h) h->Close(); });
}

}  // namespace gv
