#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/content/FinalCutScenesDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/cutscenes/final_cutscenes.json: one entry per kind of final cut scene, in kind
// order OpenChestBox .. DestroyTrainCargo, each with its camera details and its staged sequence,
// and the loot box's opening. Refused, with file, JSON pointer and reason: other than the seven
// kinds in order, an event past the end of its sequence, and a loot box opening whose reward
// moment (PlayLootBoxRewards) is missing, repeated, or inside the tutorial's silent one-second
// warm-up, which would pay the tutorial's items at the start of the level; and an event that
// names no method of the object that plays it.
struct FinalCutScenesLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "cutscenes/final_cutscenes.json";
  static constexpr float kWarmUpSeconds = 1;

  // The event names each sequence's object answers: the kinds' stage, and the loot box.
  struct Receivers {
    std::vector<std::string> stage, lootBox;
  };

  static ContentResult<FinalCutScenesDef> Load(const std::filesystem::path& file, const Receivers& receivers);
  static ContentResult<FinalCutScenesDef> Parse(std::string_view text, std::string file, const Receivers& receivers);
};

}  // namespace gv
