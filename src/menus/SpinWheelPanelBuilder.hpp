#pragma once

namespace gv {

class ObjectIndex;
class SpinWheelController;

// Makes the menu's spin wheel: its controller, on an object of its own that stays active so the
// countdown on the main menu's wheel button runs while the panel is closed, built from the wheel's
// content (menus/spin_wheel.json) and wired to the authored `SpinWheelScreen` of the layout in `ui`
// and to the main page's `timerTextONMM`: the sectors' chips coloured and labelled by their
// rewards, the spin and pop-up close buttons, and the simulated-ad test aid (with `--test-aids`
// only; removed otherwise).
class SpinWheelPanelBuilder {
 public:
  static SpinWheelController* Build(const ObjectIndex& ui);
};

}  // namespace gv
