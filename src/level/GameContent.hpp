#pragma once

#include <filesystem>

#include "enemies/content/EnemyContent.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "level/content/VehicleDef.hpp"
#include "platform/ui/UiLayout.hpp"
#include "player/content/PlayerContent.hpp"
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
  // The enemy vehicle and its gun; its defaults while nothing is loaded (level objects built by tests).
  static const VehicleDef& vehicle();
  // For tests that build scenes from content they made themselves.
  static void Set(ContentCatalogue catalogue, Layouts layouts, PlayerContent player = {},
                  EnemyContent enemy = {});
};

}  // namespace gv
