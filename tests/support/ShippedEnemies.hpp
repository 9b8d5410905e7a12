#pragma once

#include "enemies/content/EnemyContent.hpp"

namespace gv::test {

// The enemy template of the shipped content (content/ of the source tree), loaded once. Throws, with
// the loader's first error, when it does not load.
const EnemyContent& ShippedEnemyContent();

}  // namespace gv::test
