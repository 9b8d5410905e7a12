// Routing touches through the event system over a HUD-sized canvas: 6 panels of 12 buttons,
// each button an image with a text label, about 150 UI objects in all.
#include <benchmark/benchmark.h>

#include "platform/core/Core.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {

constexpr int kPanels = 6;
constexpr int kButtonsPerPanel = 12;

GameObject* Place(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
  GameObject* o = UI::CreateObject(name, parent);
  RectTransform* rt = o->GetComponent<RectTransform>();
  rt->SetAnchors(Vector2::zero, Vector2::zero);
  rt->SetPivot(Vector2::zero);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return o;
}

// The HUD; returns the number of UI objects. `clicks` counts the buttons' clicks.
int BuildHud(int& clicks) {
  Canvas* canvas = UI::CreateObject("HUDCanvas")->AddComponent<Canvas>();
  int objects = 1;
  for (int p = 0; p < kPanels; ++p) {
    GameObject* panel =
        Place(Cat("Panel", p), canvas->transform(), {0, 180.0f * static_cast<float>(p)}, {1920, 180});
    panel->AddComponent<CanvasGroup>();
    ++objects;
    for (int b = 0; b < kButtonsPerPanel; ++b) {
      GameObject* button =
          Place(Cat("Button", b), panel->transform(), {160.0f * static_cast<float>(b), 10}, {150, 160});
      button->AddComponent<Image>();
      button->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
      Text* label = Place("Label", button->transform(), {10, 10}, {130, 40})->AddComponent<Text>();
      label->text = "FIRE";
      objects += 2;
    }
  }
  return objects;
}

// A tap (down, then up a frame later) on a button of the top panel: two frames each.
void BM_TapThroughEventSystem(benchmark::State& state) {
  World world;
  int clicks = 0;
  const int objects = BuildHud(clicks);
  const Vector2 point{1000, 1000};
  for (auto _ : state) {
    Input::InjectDown(0, point);
    world.Step();
    Input::InjectUp(0);
    world.Step();
  }
  if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap did not click");
  state.counters["ui_objects"] = objects;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TapThroughEventSystem);

// The same frames without a finger: what the layout pass alone costs.
void BM_FrameWithoutTouch(benchmark::State& state) {
  World world;
  int clicks = 0;
  BuildHud(clicks);
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWithoutTouch);

// One raycast through the whole HUD.
void BM_RaycastAll(benchmark::State& state) {
  World world;
  int clicks = 0;
  BuildHud(clicks);
  EventSystem& events = EventSystem::current();
  for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({1000, 1000}));
}
BENCHMARK(BM_RaycastAll);

}  // namespace
}  // namespace gv

BENCHMARK_MAIN();
