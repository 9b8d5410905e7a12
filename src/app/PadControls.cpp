#include "app/PadControls.hpp"

#include "level/GameplayHandler.hpp"
#include "menus/ControlsPanel.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/PadInput.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {
namespace {

bool Shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }

// A level is being played: its HUD is up and its pause panel is not.
GameplayHandler* InPlay() {
  GameplayHandler* h = GameplayHandler::instance.get();
  if (!h || !Shown(h->HUDCanvas) || Shown(h->PausePanel)) return nullptr;
  return h;
}

// The HUD button each action's hint sits beside.
GameObject* HudButtonOf(GameplayHandler& h, ControlAction action) {
  switch (action) {
    case ControlAction::AimAndFire: return h.AimAndFireBtn.get();
    case ControlAction::Weapon1: return h.UIWeapon1 ? h.UIWeapon1->gameObject() : nullptr;
    case ControlAction::Weapon2: return h.UIWeapon2 ? h.UIWeapon2->gameObject() : nullptr;
    case ControlAction::Grenade: return h.GrenadeButton.get();
    case ControlAction::Medkit: return h.HealthKitButton.get();
    case ControlAction::Airstrike: return h.AirstrikeBtn.get();
    case ControlAction::Reload: return h.ReloadBtn.get();
    case ControlAction::Pause: return h.PauseButton.get();
    default: return nullptr;
  }
}

UiNode Box(std::string name, float x, float y, float w, float h, Color color) {
  UiNode n;
  n.name = std::move(name);
  n.kind = UiNode::Kind::Image;
  n.x = x;
  n.y = y;
  n.width = w;
  n.height = h;
  n.color = color;
  n.raycastTarget = false;  // drawn only: a touch goes to what lies under it
  return n;
}

// The frame drawn round the focused button: four bars just outside its edges.
UiNode FocusFrame(const Rect& r) {
  constexpr float t = 6, gap = 4;
  const Color c{1, 0.85f, 0.2f, 1};
  UiNode frame = Box("PadFocusFrame", 0, 0, r.width, r.height, Color{0, 0, 0, 0});
  frame.kind = UiNode::Kind::Panel;
  frame.children = {Box("PadFocusTop", -gap - t, r.height + gap, r.width + 2 * (gap + t), t, c),
                    Box("PadFocusBottom", -gap - t, -gap - t, r.width + 2 * (gap + t), t, c),
                    Box("PadFocusLeft", -gap - t, -gap, t, r.height + 2 * gap, c),
                    Box("PadFocusRight", r.width + gap, -gap, t, r.height + 2 * gap, c)};
  return frame;
}

// The pad button's label in a dark badge over the HUD button's top-left corner.
UiNode Hint(ControlAction action, const Rect& r) {
  constexpr float w = 72, h = 44;
  UiNode badge = Box(Cat("PadHint_", ControlBindings::Name(action)), -w * 0.35f, r.height - h * 0.65f, w, h,
                     Color{0.08f, 0.08f, 0.1f, 0.85f});
  badge.active = false;
  UiNode label = Box(Cat("PadHintText_", ControlBindings::Name(action)), 0, 0, w, h, Color{1, 0.85f, 0.2f, 1});
  label.kind = UiNode::Kind::Text;
  label.fontSize = 28;
  label.text = std::string(PadButtonName(ControlBindings::Pad(action)));
  badge.children.push_back(std::move(label));
  return badge;
}

Vector2 Centre(const Button* b) {
  auto* rect = b->gameObject()->GetComponent<RectTransform>();
  return rect ? rect->ScreenRect().center() : Vector2::zero;
}

}  // namespace

PadControls::PadControls() {
  // The pad's state and the frame's UI events come first.
  World::current().module<PadInput>();
  EventSystem::current();
}

PadControls& PadControls::current() { return World::current().module<PadControls>(); }

void PadControls::OnFrameStart() {
  if (!Input::pad().connected) {
    actions_.LetGo();
    SetFocus(nullptr);
    ShowHints(false);
    return;
  }
  if (Capture()) return;
  if (InPlay()) {
    SetFocus(nullptr);
    Play();
    ShowHints(true);
  } else {
    actions_.LetGo();
    ShowHints(false);
    WalkMenus();
  }
}

bool PadControls::Capture() {
  ControlsPanel* panel = ControlsPanel::Listening();
  if (!panel || !panel->waitingForPad()) return false;
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
    if (Input::PadPressed(static_cast<PadButton>(i))) {
      panel->CapturePad(static_cast<PadButton>(i));
      break;
    }
  return true;
}

void PadControls::Play() {
  const auto pads = ControlBindings::AllPads();
  for (size_t i = 0; i < pads.size(); ++i) {
    const auto action = static_cast<ControlAction>(i);
    const PadButton b = pads[i];
    if (Input::PadPressed(b)) actions_.Press(action);
    if (Input::PadReleased(b)) actions_.Release(action);
    if (!InPlay()) return;  // paused: the rest waits for the pause panel to go
  }
}

// [SECTION] Walking the menus

Vector2 PadControls::Push() const {
  const PadState& pad = Input::pad();
  const Vector2 arrows{(pad.Held(PadButton::DPadRight) ? 1.f : 0.f) - (pad.Held(PadButton::DPadLeft) ? 1.f : 0.f),
                       (pad.Held(PadButton::DPadUp) ? 1.f : 0.f) - (pad.Held(PadButton::DPadDown) ? 1.f : 0.f)};
  if (arrows != Vector2::zero) return arrows;
  const Vector2 stick = pad.leftStick;
  if (stick.magnitude() < kStickPush) return Vector2::zero;
  // The stick's push, to the nearer of its four ways, so a slightly slanted push stays on a row.
  if (std::abs(stick.x) >= std::abs(stick.y)) return {stick.x > 0 ? 1.f : -1.f, 0};
  return {0, stick.y > 0 ? 1.f : -1.f};
}

// A finger could press it: shown, interactable, and the top of what lies under its centre is the
// button or a part of it.
bool PadControls::Focusable(const Button* b) {
  const GameObject* o = b->gameObject();
  if (!o->activeInHierarchy() || !b->IsInteractable() || !CanvasGroup::StateOf(o).interactable) return false;
  const std::vector<RaycastResult> hits = EventSystem::current().RaycastAll(Centre(b));
  if (hits.empty() || !hits.front().gameObject) return false;
  const Transform* t = hits.front().gameObject->transform();
  while (t && t != o->transform()) t = t->parent();
  return t != nullptr;
}

void PadControls::CollectFocusable(std::vector<Button*>& buttons, std::vector<Rect>& rects) const {
  for (Canvas* canvas : EventSystem::current().CanvasesInDrawOrder())
    for (Button* b : canvas->gameObject()->GetComponentsInChildren<Button>())
      if (auto* rect = b->gameObject()->GetComponent<RectTransform>(); rect && Focusable(b)) {
        buttons.push_back(b);
        rects.push_back(rect->ScreenRect());
      }
}

void PadControls::WalkMenus() {
  // A finger or the mouse took over: the focus hides until the pad is used again.
  if (!Input::padInUse()) {
    SetFocus(nullptr);
    heldPush_ = Vector2::zero;
    return;
  }
  // The buttons are gathered only when the focus needs them: a move, or a focus to find.
  std::vector<Button*> buttons;
  std::vector<Rect> rects;
  bool gathered = false;
  auto gather = [&] {
    if (!gathered) CollectFocusable(buttons, rects);
    gathered = true;
  };
  // The focused button gone (its panel closed, covered): the one nearest to where it was.
  const Button* focusedButton = focus_ ? focus_->GetComponent<Button>() : nullptr;
  if (focus_ && !(focusedButton && Focusable(focusedButton))) {
    gather();
    const auto near = FocusNavigator::Nearest(focusPoint_, rects);
    SetFocus(near ? buttons[*near]->gameObject() : nullptr);
  }
  const Vector2 push = Push();
  const double now = Time::unscaledTime();
  bool move = false;
  if (push == Vector2::zero) {
    heldPush_ = Vector2::zero;
  } else if (push != heldPush_) {
    heldPush_ = push;
    nextRepeat_ = now + kRepeatDelay;
    move = true;
  } else if (now >= nextRepeat_) {
    nextRepeat_ = now + kRepeatInterval;
    move = true;
  }
  if (move || (Input::PadPressed(PadButton::A) && !focus_)) gather();
  if (move) {
    if (!focus_)
      FocusMiddle(buttons, rects);  // the first push shows the focus
    else if (auto* rect = focus_->GetComponent<RectTransform>())
      if (const auto next = FocusNavigator::Next(rect->ScreenRect(), push, rects)) SetFocus(buttons[*next]->gameObject());
  }
  if (Input::PadPressed(PadButton::A)) {
    if (focus_)
      PressFocused();
    else
      FocusMiddle(buttons, rects);  // a press without a focus only shows it
  }
  if (Input::PadPressed(PadButton::B))
    if (MainMenuManagerScript* menu = MainMenuManagerScript::instance.get())
      if (Button* back = menu->TopPanelBackButton()) back->onClick.Invoke();
  if (Input::PadPressed(ControlBindings::Pad(ControlAction::Pause)))
    if (GameplayHandler* h = GameplayHandler::instance.get(); h && Shown(h->PausePanel)) h->ResumeGame();
}

void PadControls::PressFocused() {
  auto* rect = focus_->GetComponent<RectTransform>();
  if (!rect) return;
  const Vector2 centre = rect->ScreenRect().center();
  Input::InjectDown(PadInput::kPressFinger, centre);
  Input::InjectUp(PadInput::kPressFinger);
}

// The focus on the button nearest the middle of the screen: where it shows first.
void PadControls::FocusMiddle(const std::vector<Button*>& buttons, const std::vector<Rect>& rects) {
  const auto near = FocusNavigator::Nearest(
      {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f}, rects);
  if (near) SetFocus(buttons[*near]->gameObject());
}

void PadControls::SetFocus(GameObject* button) {
  if (button == focus_.get() && (!button || frame_)) return;
  if (frame_) GameObject::Destroy(frame_.get());
  frame_ = nullptr;
  focus_ = button;
  if (!button) return;
  auto* rect = button->GetComponent<RectTransform>();
  if (!rect) return;
  focusPoint_ = rect->ScreenRect().center();
  frame_ = UiLayout::Build(FocusFrame(rect->rect()), button->transform());
}

// [SECTION] The HUD's pad buttons

void PadControls::ShowHints(bool inPlay) {
  GameplayHandler* h = GameplayHandler::instance.get();
  if (!h || !h->HUDCanvas) return;
  if (hintsHud_.get() != h->HUDCanvas.get()) {
    // A new level's HUD: its hints are made once, hidden, on the buttons they name; a HUD that
    // never sees a pad gets none.
    if (!Input::pad().connected) return;
    hintsHud_ = h->HUDCanvas;
    for (size_t i = 0; i < hints_.size(); ++i) {
      const auto action = static_cast<ControlAction>(i);
      hints_[i] = nullptr;
      GameObject* button = HudButtonOf(*h, action);
      auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
      if (rect) hints_[i] = UiLayout::Build(Hint(action, rect->rect()), button->transform());
    }
  }
  const bool show = inPlay && Input::padInUse();
  for (size_t i = 0; i < hints_.size(); ++i) {
    if (!hints_[i]) continue;
    if (show)
      if (auto* label = hints_[i]->transform()->childCount() > 0
                            ? hints_[i]->transform()->GetChild(0)->gameObject()->GetComponent<Text>()
                            : nullptr)
        label->text = std::string(PadButtonName(ControlBindings::Pad(static_cast<ControlAction>(i))));
    if (hints_[i]->activeSelf() != show) hints_[i]->SetActive(show);
  }
}

nlohmann::ordered_json PadControls::Dump() {
  nlohmann::ordered_json out;
  out["connected"] = Input::pad().connected;
  out["inUse"] = Input::padInUse();
  GameObject* focus = World::current().module<PadControls>().focused();
  out["focus"] = focus ? nlohmann::ordered_json(UI::PathOf(focus)) : nlohmann::ordered_json(nullptr);
  nlohmann::ordered_json bindings = nlohmann::ordered_json::object();
  for (size_t i = 0; i < ControlBindings::kCount; ++i) {
    const auto action = static_cast<ControlAction>(i);
    bindings[std::string(ControlBindings::Name(action))] = {{"pad", PadButtonName(ControlBindings::Pad(action))},
                                                            {"key", ControlBindings::Key(action)}};
  }
  out["bindings"] = std::move(bindings);
  return out;
}

}  // namespace gv
