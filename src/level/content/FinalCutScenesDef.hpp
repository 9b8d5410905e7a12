#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/CutSceneTimeline.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

// The third-person follow settings of the final cut-scene camera for one kind of ending.
struct LastCutSceneCameraDetails {
  std::string Name;                           // for authoring
  Vector3 Shoulderoffset{0.5f, -0.4f, 0};     // metres, in the soldier's frame
  float VerticalArmLenght = 0.4f;             // metres
  float CameraSide = 1;                       // 0 left .. 1 right
  float CameraDistance = 2;                   // metres behind the arm's end
};

// content/cutscenes/final_cutscenes.json: what the final cut scenes are made of.
struct FinalCutScenesDef {
  // One per kind, entry k - 1 for LastCutSceneType k (1..7).
  std::vector<LastCutSceneCameraDetails> cameras;
  // The staged sequence of each kind, entry k - 1 for kind k: shown on the stop's
  // CutSceneTimeline object when the action starts.
  std::vector<std::shared_ptr<const CutSceneTimelineDef>> timelines;
  // The loot box's opening: its sound events and, once, its reward moment PlayLootBoxRewards.
  std::shared_ptr<const CutSceneTimelineDef> lootBox;
};

}  // namespace gv
