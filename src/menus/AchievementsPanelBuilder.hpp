#pragma once

namespace gv {

class ObjectIndex;
class AchievementUIManager;

// Puts the achievements panel's manager on the authored `AchievementsPanel` (its list, the row and
// reward templates of the menu layout, its pop-up) with the catalogue of goals. Null when the
// layout has no such panel.
class AchievementsPanelBuilder {
 public:
  static AchievementUIManager* Build(const ObjectIndex& ui);
};

}  // namespace gv
