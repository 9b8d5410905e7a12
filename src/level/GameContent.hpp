#pragma once

#include <filesystem>

#include "enemies/content/EnemyContent.hpp"
#include "level/content/AccessibilityDef.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "level/content/DialogueDef.hpp"
#include "level/content/FinalCutScenesDef.hpp"
#include "level/content/VehicleDef.hpp"
#include "platform/ui/UiLayout.hpp"
#include "player/content/PlayerContent.hpp"
#include "rewards/content/LevelRewardsLoader.hpp"
#include "rewards/content/RewardBarsDef.hpp"

namespace gv {

// The content the scene builders read: the level catalogue, the authored UI layouts and the
// soldier's controller and gear, the enemy template and the result screen's reward bars, loaded
// and checked once when the game starts (so a bad file stops the start with its message, never
// a level in the middle).
class GameContent {
 public:
  struct Layouts {
    UiNode splash, menu, levelStart, controller;
    UiNode enemyMarker;  // one per enemy, under the HUD's EnemyIndicators
    UiNode serviceOverlay;  // over every scene: the ad on screen, the connectivity panel, toasts
    float loadingDelay = 3;  // seconds: the loading panels' progress animation
    std::vector<std::string> loadingTips;
  };

  // Loads everything from `contentDir`; on failure fills `errors` (one line each) and keeps nothing.
  static bool Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors);
  static bool loaded();
  static const ContentCatalogue& catalogue();
  static const Layouts& layouts();
  static const PlayerContent& player();
  static const EnemyContent& enemy();
  static const RewardBarsDef& rewards();
  static const DialogueDef& story();  // the story dialogue of the cut-scene panels
  // The loot-box items of each level index, and the final cut scenes' cameras and sequences.
  static const LevelRewardsDef& levelRewards();
  static const FinalCutScenesDef& finalCutScenes();
  // The reward slots of the briefcase screen: RewardSlot1, RewardSlot2 ... under RewardSlots in
  // the controller's layout, in order.
  static std::vector<std::string> RewardSlotNames(const UiNode& controllerLayout);
  // The enemy vehicle and its gun; its defaults while nothing is loaded (level objects built by tests).
  static const VehicleDef& vehicle();
  // The voice clips' subtitles and the HUD's colour-blind-safe palettes; empty while nothing is loaded.
  static const AccessibilityDef& accessibility();
  // For tests that build scenes from content they made themselves.
  static void Set(ContentCatalogue catalogue, Layouts layouts, PlayerContent player = {},
                  EnemyContent enemy = {});
};

}  // namespace gv
