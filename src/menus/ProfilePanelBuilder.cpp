/*
 * Turns an authored profile panel into a working character picker. Build puts the handler on the
 * panel, fills its fields from the object index, then makes the showcase before the entries,
 * because each entry's model is parented to it. Taps reach the handler through handles captured in
 * the listeners, and the position in the catalogue ties an entry, its icon, its model and its tap
 * together. Texts, bars and buttons absent from the layout are tolerated; without the panel
 * nothing is built.
 */
#include "menus/ProfilePanelBuilder.hpp"

#include "level/GameContent.hpp"
#include "menus/CharacterControlledRotation.hpp"
#include "menus/CharacterSelectionHandler.hpp"
#include "menus/CharacterUI.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuScenes.hpp"
#include "menus/RotateModelInSelection.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "player/SoldierBuilder.hpp"

namespace gv {
namespace {

using Handler = CharacterSelectionHandler;

// Metres: where the turntable stands, 3.5 m in front of the menu camera and raised so that the
// model stands in the middle of the page, between the list and the statistics.
const Vector3 kShowcasePosition(0, 0.9f, -5.5f);
constexpr float kFacingCamera = 180;  // degrees: the model's heading towards the camera

// A null button is skipped, so a layout may leave a button out and the rest is still wired.
void OnClick(Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

void WireFields(Handler* h, const ObjectIndex& ui) {
  h->CharacterNameText = ui.Component<Text>("CharacterNameText");
  h->healthText = ui.Component<Text>("healthText");
  h->staminaText = ui.Component<Text>("staminaText");
  h->speedText = ui.Component<Text>("speedText");
  h->accuracyText = ui.Component<Text>("accuracyText");
  h->healthFill = ui.Component<Image>("healthFill");
  h->staminaFill = ui.Component<Image>("staminaFill");
  h->speedFill = ui.Component<Image>("speedFill");
  h->accuracyFill = ui.Component<Image>("accuracyFill");
  // The bars start empty; one the layout lacks is null here and is skipped.
  for (Image* fill : {h->healthFill.get(), h->staminaFill.get(), h->speedFill.get(), h->accuracyFill.get()})
    if (fill) fill->SetFillAmount(0);
  h->selectButton = ui.Component<Button>("selectButton");
  h->buyButton = ui.Component<Button>("buyButton");
  h->upgradeButton = ui.Component<Button>("upgradeButton");
  h->MaxUpgradedButton = ui.Get("MaxUpgradedButton");
  h->ComingSoonButton = ui.Get("ComingSoonButton");
  // The listeners hold a handle and test it on each tap, so a tap that comes after the handler is
  // destroyed does nothing.
  const Handle<Handler> self(h);
  OnClick(h->selectButton, [self] { if (self) self->EquipCharacter(); });
  OnClick(h->buyButton, [self] { if (self) self->UnlockCharacter(); });
  OnClick(h->upgradeButton, [self] { if (self) self->UpgradeCharacter(); });
  OnClick(ui.Component<Button>("OpenProfileButton"), [self] { if (self) self->OpenProfile(); });
}

// The turntable with one model per character, each hidden until its entry is shown.
GameObject* BuildShowcase() {
  GameObject* showcase = GameObject::Create("CharacterShowcase");
  showcase->layer = MenuScenes::kCharacterLayer;
  showcase->transform()->SetPosition(kShowcasePosition);
  return showcase;
}

GameObject* BuildModel(GameObject* showcase, const CharacterStats& stats, size_t index) {
  GameObject* model = BuildSoldierFigure(GameContent::player(), stats.look, Cat("Character3D_", index));
  model->layer = MenuScenes::kCharacterLayer;
  model->transform()->SetParent(showcase->transform(), false);
  // At the turntable's origin the model stands on its vertical axis, so turning the turntable
  // spins the model in place instead of swinging it around.
  model->transform()->SetLocalPosition(Vector3::zero);
  model->transform()->SetLocalRotation(Quaternion::Euler(0, kFacingCamera, 0));
  model->SetActive(false);
  return model;
}

// Wires entry i to character i and stops at the first entry the layout lacks. With
// CharacterEntry_3 missing, entries 0 to 2 work and CharacterEntry_4 is not looked for, so
// characterUIs has no gaps and a position in it equals the character's index.
void WireEntries(Handler* h, const ObjectIndex& ui, GameObject* showcase) {
  const std::vector<CharacterStats>& characters = GameContent::player().characters;
  const Handle<Handler> self(h);
  for (size_t i = 0; i < characters.size(); ++i) {
    GameObject* object = ui.Get(Cat("CharacterEntry_", i));
    if (!object) {
      Log::Warning(Cat("ProfilePanelBuilder: the menu layout has no CharacterEntry_", i, " for character \"",
                       characters[i].characterName, "\"; the list ends before it"));
      break;
    }
    auto* entry = object->AddComponent<CharacterUI>();
    entry->characterSelectionHandler = h;
    entry->characterStats = characters[i];
    entry->characterIndex = static_cast<int>(i);
    entry->iconImage = ui.Component<Image>(Cat("CharacterIcon_", i));
    if (entry->iconImage) entry->iconImage->color = characters[i].look.clothes;
    entry->selectedImage = ui.Get(Cat("selectedImage_", i));
    // The model is made only after its entry is found, so a character without an entry gets none.
    entry->character3D = BuildModel(showcase, characters[i], i);
    h->characterUIs.push_back(entry);
    const int index = static_cast<int>(i);
    OnClick(object->GetComponent<Button>(), [self, index] { if (self) self->SelectCharacter(index); });
  }
}

}  // namespace

CharacterSelectionHandler* ProfilePanelBuilder::Build(const ObjectIndex& ui, MainMenuManagerScript* menu) {
  GameObject* panel = ui.Get("ProfilePanel");
  if (!panel) return nullptr;
  auto* handler = panel->AddComponent<Handler>();
  handler->menuManagerScript = menu;
  WireFields(handler, ui);
  GameObject* showcase = BuildShowcase();
  WireEntries(handler, ui, showcase);
  // Both rotation components depend on the drag area: without it the showcase gets neither and
  // stands still. The turntable is given the drag so that it can pause while a drag is under way.
  if (GameObject* area = ui.Get("CharacterDragArea")) {
    auto* drag = area->AddComponent<CharacterControlledRotation>();
    drag->characterSelectionHandler = handler;
    handler->characterControlledRotation = drag;
    auto* turntable = showcase->AddComponent<RotateModelInSelection>();
    turntable->dragArea = drag;
  }
  return handler;
}

}  // namespace gv
