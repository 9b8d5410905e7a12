/*
 * Looks up the panels, texts and duration of a final cut-scene kind in a constant table, checking
 * the range before the table is read.
 */
#include "level/FinalCutSceneRules.hpp"

namespace gv {
namespace {

// Rows must stay in enum order, because kind k reads index k - 1: kind 1 the first, kind 7 the
// last.
constexpr FinalCutSceneKind kKinds[] = {
    {true, false, "Open", "opening_briefcase", 7},        // OpenChestBox
    {false, true, "Destroy", "destroying_tower", 11.5f},   // TowerBlast
    {true, true, "Steal", "taking_papers", 6},             // TakePapers
    {true, true, "Destroy", "destroying_building", 12},    // BuildingBlast
    {false, true, "Secure", "free_president", 9.3f},       // FreePresident
    {false, true, "Secure", "free_hostages", 10},          // FreeHostages
    {false, true, "Destroy", "destroy_train_cargo", 11.5f},  // DestroyTrainCargo
};

}  // namespace

const FinalCutSceneKind* FinalCutSceneOf(LastCutSceneType type) {
  const int k = static_cast<int>(type);
  if (k < 1 || k > 7) return nullptr;
  return &kKinds[k - 1];
}

}  // namespace gv
