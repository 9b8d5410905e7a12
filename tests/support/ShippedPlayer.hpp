#pragma once

#include "player/content/PlayerContent.hpp"

namespace gv::test {

// The soldier's shipped controller and gear (content/ of the source tree), loaded once.
const PlayerContent& ShippedPlayerContent();

}  // namespace gv::test
