// Beyond what the levels' rules say one by one, a property of every shipped level as the playtest
// bot plays it: an enemy bullet or a mounted gun hurts the soldier only while he is out of cover
// aiming (`isFiring`); at his stop and not aiming he is shielded. Grenades hurt anywhere.
//
// Each level is played in process, as `gunvale --headless --autoplay --level N --seed 1` plays it,
// until the next level is stored. Every frame whose health fell is traced here with the soldier's
// state; a fall without an enemy grenade going off in that frame is a bullet's or a gun's. One
// test a level, so that ctest runs them side by side: the whole set is slow under the sanitizers
// and is labelled `bot` (ctest -L bot, or -LE bot to leave it out).
#include <gtest/gtest.h>

#include <sstream>

#include "app/AutoPlayer.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelFlow.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/math/Random.hpp"
#include "player/CharacterActions.hpp"
#include "progress/DataSaver.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

struct Hit {
  double t = 0;           // game seconds
  float lost = 0;         // health points
  bool grenade = false;   // an enemy grenade went off in the frame
  bool inCover = false;   // at his stop, before and after the frame
  bool aiming = false;    // out of cover aiming, before or after the frame
};

struct BotRun {
  std::vector<Hit> hits;
  bool won = false;
};

CharacterActions* Soldier() {
  GameplayHandler* gh = GameplayHandler::instance;
  return gh ? gh->characterActions.get() : nullptr;
}

bool EnemyGrenadeSince(const std::vector<nlohmann::ordered_json>& trace, size_t from) {
  for (size_t i = from; i < trace.size(); ++i)
    if (trace[i].value("kind", "") == "grenade" && trace[i].value("by", "") == "enemy") return true;
  return false;
}

BotRun PlayWithTheBot(GameWorld& game, int level, uint32_t seed) {
  Random::InitState(seed);
  DataSaver::currentLevel = level;
  DataSaver::GlobalLevels = level;
  DataSaver::PPAccepted = 1;
  DataSaver::SecondWeaponSlot = 1;
  SceneManager::LoadScene(MenuScenes::kLevelStart);
  GameObject* o = GameObject::Create("AutoPlayer", nullptr, false);
  GameObject::DontDestroyOnLoad(o);
  AutoPlayer* bot = o->AddComponent<AutoPlayer>();
  bot->seed = seed;
  o->SetActive(true);

  BotRun run;
  const int next = NextLevelIndex(level);
  constexpr double kGameSecondsCap = 900;  // as the playtest's child runs
  float health = -1;
  bool wasInCover = false, wasAiming = false;
  while (Time::unscaledTime() < kGameSecondsCap && !bot->finished()) {
    const size_t traced = game.trace().size();
    game.Step();
    if (DataSaver::currentLevel == next) {
      run.won = true;
      break;
    }
    CharacterActions* soldier = Soldier();
    if (!soldier) {
      health = -1;
      continue;
    }
    if (health >= 0 && soldier->currentHealth < health) {
      run.hits.push_back({Time::time(), health - soldier->currentHealth, EnemyGrenadeSince(game.trace(), traced),
                          wasInCover && soldier->isInCover, wasAiming || soldier->isFiring});
    }
    health = soldier->currentHealth;
    wasInCover = soldier->isInCover;
    wasAiming = soldier->isFiring;
  }
  return run;
}

class CoverShield : public ::testing::TestWithParam<int> {};

TEST_P(CoverShield, NoBulletOrMountedGunHurtsTheSoldierInCoverWhileHeIsNotAiming) {
  const int level = GetParam();
  GameWorld game;
  const BotRun run = PlayWithTheBot(game, level, 1);
  EXPECT_TRUE(run.won) << "the bot did not win level " << level << ": the property was seen on part of it";
  int shielded = 0, outOfCover = 0, grenades = 0;
  std::ostringstream faults;
  for (const Hit& hit : run.hits) {
    if (hit.grenade) {
      ++grenades;
    } else if (hit.inCover && !hit.aiming) {
      ++shielded;
      faults << "  t " << hit.t << ": " << hit.lost << " points\n";
    } else {
      ++outOfCover;
    }
  }
  EXPECT_EQ(shielded, 0) << "hurt in cover while not aiming, with no grenade:\n" << faults.str();
  RecordProperty("bulletHits", outOfCover);
  RecordProperty("grenadeHits", grenades);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, CoverShield, ::testing::Range(0, ContentCatalogue::kLevelCount),
                         [](const ::testing::TestParamInfo<int>& row) { return "Level" + std::to_string(row.param); });

}  // namespace
}  // namespace gv::test
