/*
 * Finds the controls panel in the layout, adds its component and connects the buttons to it.
 * Without the panel object or the menu nothing is built. Each missing button or text is skipped on
 * its own, leaving the rest working.
 */
#include "menus/ControlsPanelBuilder.hpp"

#include "menus/ControlsPanel.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

void ControlsPanelBuilder::Build(const ObjectIndex& ui, MainMenuManagerScript* menu) {
  GameObject* panelObject = ui.Get("ControlsPanel");
  if (!panelObject || !menu) return;
  auto* panel = panelObject->AddComponent<ControlsPanel>();
  const Handle<ControlsPanel> h(panel);
  // Rows, message and reset button are looked up within the panel; the open button lies outside it
  // and is found through ui.
  const ObjectIndex index(panelObject);
  panel->message = index.Component<Text>("ControlsMessageText");
  for (size_t i = 0; i < ControlBindings::kCount; ++i) {
    const auto action = static_cast<ControlAction>(i);
    // The action's name is the suffix of its four layout objects, so renaming an action means
    // renaming those too.
    const std::string name(ControlBindings::Name(action));
    panel->rows[i].padText = index.Component<Text>("PadBindingText_" + name);
    panel->rows[i].keyText = index.Component<Text>("KeyBindingText_" + name);
    if (auto* b = index.Component<Button>("PadBindingButton_" + name))
      b->onClick.AddListener([h, action] { if (h) h->WaitForPad(action); });
    if (auto* b = index.Component<Button>("KeyBindingButton_" + name))
      b->onClick.AddListener([h, action] { if (h) h->WaitForKey(action); });
  }
  if (auto* reset = index.Component<Button>("ResetControlsButton"))
    reset->onClick.AddListener([h] { if (h) h->ResetToDefaults(); });
  // Drawn only now, when the rows have their texts; an earlier call would find null handles and
  // show nothing.
  panel->Refresh();
  if (auto* open = ui.Component<Button>("OpenControlsButton"))
    open->onClick.AddListener([m = Handle<MainMenuManagerScript>(menu), p = Handle<GameObject>(panelObject)] {
      if (m && p) m->PushPanel(p.get(), true);
    });
}

}  // namespace gv
