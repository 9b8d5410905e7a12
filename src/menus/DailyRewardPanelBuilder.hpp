#pragma once

namespace gv {

class MainMenuManagerScript;
class ObjectIndex;

// Makes the menu's reward calendar and the first-time locks of the main page: the calendar's
// manager with its days from content wired to the authored panel (`DailyRewardScreen`), and the
// unlock manager with the locks over the daily reward, spin wheel and achievements buttons. The
// testers' fast-forwards exist only with --test-aids.
class DailyRewardPanelBuilder {
 public:
  static void Build(MainMenuManagerScript* menu, const ObjectIndex& ui);
};

}  // namespace gv
