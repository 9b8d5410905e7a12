#pragma once

namespace gv {

// The rules of moving between levels, as pure functions of their inputs.

// The environment band of a level index: 0 for 0-10, 1 for 11-20, 2 for 21-30, 3 for 31-35;
// -1 for anything else (the caller then keeps the scene it already has).
int EnvironmentBand(int levelIndex);

// The level index after `levelIndex`: one more up to 35, then 1 again (the tutorial, index 0,
// is never replayed).
int NextLevelIndex(int levelIndex);

// Whether a level index belongs to the third environment, whose levels need the freight
// yard's extra navigation data.
inline bool NeedsFreightNavMesh(int levelIndex) { return levelIndex >= 21 && levelIndex <= 30; }

}  // namespace gv
