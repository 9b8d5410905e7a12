#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Stand-in for the result screen's row of the mission's level icons: the victory flow shows it
// before the cash count-up; it draws nothing until the row is built.
class LevelsOnBar : public Behaviour {
 public:
  void EnableLevelsBar();  // inert
};

}  // namespace gv
