#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// A canvas on the headless 1920 x 1080 screen, and boxes placed by their screen rectangle.
struct UiScene {
  TestWorld tw;
  Canvas* canvas = MakeCanvas("Canvas");

  static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Canvas* c = UI::CreateObject(name)->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }

  // A UI object whose lower-left corner is `at` in its parent's rect, `size` large.
  static GameObject* Box(const std::string& name, Component* parent, Vector2 at, Vector2 size) {
    GameObject* o = UI::CreateObject(name, parent->gameObject()->transform());
    RectTransform* rt = o->GetComponent<RectTransform>();
    rt->SetAnchors(Vector2::zero, Vector2::zero);
    rt->SetPivot(Vector2::zero);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return o;
  }
  static Image* ImageBox(const std::string& name, Component* parent, Vector2 at, Vector2 size) {
    return Box(name, parent, at, size)->AddComponent<Image>();
  }

  // A finger that lands and lifts between two frames, and the two frames that deliver it.
  void Tap(Vector2 point, int finger = 0) {
    Input::InjectDown(finger, point);
    Input::InjectUp(finger);
    tw.Step(2);
  }
  // Lands at `from`, moves in `steps` frames to `to`, and lifts there.
  void Drag(Vector2 from, Vector2 to, int steps = 4, int finger = 0) {
    Input::InjectDown(finger, from);
    tw.Step();
    for (int i = 1; i <= steps; ++i) {
      Input::InjectMove(finger, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      tw.Step();
    }
    Input::InjectUp(finger);
    tw.Step();
  }

  static std::string TopAt(Vector2 point) {
    const std::vector<RaycastResult> hits = EventSystem::current().RaycastAll(point);
    return hits.empty() ? "(none)" : hits.front().gameObject->name;
  }
};

// Counts a button's clicks.
inline std::shared_ptr<int> CountClicks(Button* button) {
  auto count = std::make_shared<int>(0);
  button->onClick.AddListener([count] { ++*count; });
  return count;
}

// Sets the screen for one test and puts the headless screen back afterwards.
class ScreenSize {
 public:
  ScreenSize(int width, int height) { Screen::SetResolution(width, height); }
  ~ScreenSize() { Screen::SetResolution(Screen::kHeadlessWidth, Screen::kHeadlessHeight); }
  ScreenSize(const ScreenSize&) = delete;
  ScreenSize& operator=(const ScreenSize&) = delete;
};

}  // namespace gv::test
