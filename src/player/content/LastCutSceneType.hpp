#pragma once

namespace gv {

// The kind of final cut scene at a hasLastCutscene stop. Content names the members as written here.
enum class LastCutSceneType {
  None = 0,
  OpenChestBox = 1,
  TowerBlast = 2,
  TakePapers = 3,
  BuildingBlast = 4,
  FreePresident = 5,
  FreeHostages = 6,
  DestroyTrainCargo = 7,
};

}  // namespace gv
