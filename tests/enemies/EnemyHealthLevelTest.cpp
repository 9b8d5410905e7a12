/*
 * Kills enemies through their health inside a built level and checks where each defeat is counted:
 * the saved totals, the level's own counters, the stop's active count, the crosshair, the badge
 * and the trace. Each test makes its scene, stores the level numbers, builds the stops and then
 * deals damage directly, with no shot fired. Expected totals are mostly absolute, so the counters
 * in DataSaver have to start a test at zero.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyHealth.hpp"
#include "level/ControllerScene.hpp"
#include "level/KillBadgeManager.hpp"

namespace gv::test {
namespace {

// The enemies of these tests are the level's generated stand-ins, killed through their health.
void Kill(EnemyAI* enemy, HitLocation where = HitLocation::Body) {
  // The tests count on one call being fatal, so 1000 has to stay above an enemy's health.
  enemy->enemyHealth->TakeDamage(1000, where, nullptr, Vector3::zero, 0);
}

void StoreLevel() {
  DataSaver::currentLevel = 5;
  DataSaver::GlobalLevels = 5;
}

// Has to run before the scene starts, through the beforeStart hook, and links the badges to the
// scene's gameplay handler.
KillBadgeManager* AddBadges(ControllerScene& scene) {
  GameObject* badge = UI::CreateObject("KillBadge");
  auto* badges = badge->AddComponent<KillBadgeManager>();
  badges->badgeSprites = {"HeadshotBadge", "KillBadge"};
  badges->badgeImage = UI::CreateObject("BadgeImage", badge->transform(), false)->AddComponent<Image>();
  badges->killMessageText = UI::CreateObject("BadgeText", badge->transform())->AddComponent<Text>();
  scene.gh->killBadgeManager = badges;
  return badges;
}

TEST(EnemyHealthDefeat, AHeadKillCountsEverywhereAndShowsTheHeadshotBadge) {
  ControllerScene scene;
  StoreLevel();
  KillBadgeManager* badges = nullptr;
  // Captured by reference because the hook fills the pointer in during Build; until then it is
  // null.
  scene.beforeStart = [&](ControllerScene& s) { badges = AddBadges(s); };
  scene.Build(Level({Stop(3, 3, 3)}));
  const auto enemies = ControllerScene::ActiveEnemies(scene.stop(0));
  ASSERT_EQ(enemies.size(), 3u);

  Kill(enemies[0], HitLocation::Body);
  EXPECT_EQ(DataSaver::EnemyKills, 1);
  EXPECT_EQ(DataSaver::HeadShots, 0);
  EXPECT_FALSE(badges->isDisplaying) << "only a head kill asks for a badge";

  Kill(enemies[1], HitLocation::Head);
  EXPECT_EQ(DataSaver::EnemyKills, 2);
  EXPECT_EQ(DataSaver::HeadShots, 1);
  EXPECT_EQ(scene.level()->TotalHeadshots, 1);
  EXPECT_TRUE(badges->isDisplaying);
  EXPECT_EQ(badges->killMessageText->text, "Headshot!");
  EXPECT_EQ(badges->badgeImage->sprite, "HeadshotBadge");
  EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 2);

  // One record per kill, in the order of the kills: the body hit is at index 0, the head hit at
  // index 1.
  const auto deaths = scene.tw.TraceOfKind("enemyDeath");
  ASSERT_EQ(deaths.size(), 2u);
  EXPECT_EQ(deaths[0]["zone"], "Body");
  EXPECT_EQ(deaths[1]["zone"], "Head");
  EXPECT_EQ(deaths[1]["stop"], 0);
}

TEST(EnemyHealthDefeat, TwoHitsInTheFrameOfTheKillCountOneKill) {
  ControllerScene scene;
  StoreLevel();
  scene.Build(Level({Stop(3, 3, 3)}));
  EnemyAI* enemy = ControllerScene::ActiveEnemies(scene.stop(0)).front();
  Kill(enemy, HitLocation::Head);
  // No step runs between the two calls, so the second hit meets an enemy killed in the same frame.
  // Both are head hits, so a double count would show in the headshot totals too.
  Kill(enemy, HitLocation::Head);
  EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 1);
  EXPECT_EQ(DataSaver::EnemyKills, 1);
  EXPECT_EQ(DataSaver::HeadShots, 1);
  EXPECT_EQ(scene.level()->TotalHeadshots, 1);
  EXPECT_EQ(scene.tw.TraceOfKind("enemyDeath").size(), 1u);
}

TEST(EnemyHealthDefeat, TheCrosshairLetsGoWhileOthersRemainAndKeepsTheLastEnemy) {
  ControllerScene scene;
  StoreLevel();
  scene.Build(Level({Stop(2, 2, 2), Stop(2, 2)}));
  const auto enemies = ControllerScene::ActiveEnemies(scene.stop(0));
  ASSERT_EQ(enemies.size(), 2u);

  // 10 damage wounds without killing, which puts the aim on this enemy before its death is tested.
  enemies[0]->enemyHealth->TakeDamage(10, HitLocation::Body, nullptr, Vector3::zero, 0);
  EXPECT_EQ(scene.crosshair->enemy.get(), enemies[0]->enemyHealth->transform()) << "a hit takes the aim";
  Kill(enemies[0]);
  EXPECT_EQ(scene.crosshair->enemy.get(), nullptr) << "another enemy remains";
  Kill(enemies[1]);
  EXPECT_EQ(scene.crosshair->enemy.get(), enemies[1]->enemyHealth->transform()) << "the last one is kept";
}

TEST(EnemyHealthDefeat, ALeftoverOfAClearedStopFreesItsOwnPlaceAndCountsAtTheCurrentStop) {
  ControllerScene scene;
  StoreLevel();
  scene.Build(Level({Stop(2, 4), Stop(2, 2)}));
  CoverPoint* first = scene.stop(0);
  // Two defeats clear the first stop while some of its enemies still stand; after 3.5 s the level
  // is at stop 1.
  ControllerScene::Defeat(first, 2);
  scene.tw.StepSeconds(3.5);
  ASSERT_EQ(scene.level()->currentCoverPointIndex, 1);
  const auto leftovers = ControllerScene::ActiveEnemies(first);
  ASSERT_FALSE(leftovers.empty());
  // Both counts are taken just before the kill, so the checks below measure its effect alone: one
  // less at the old stop, no change at the current one.
  const int freeBefore = first->activeEnemyCount;
  const int secondBefore = scene.stop(1)->activeEnemyCount;

  Kill(leftovers.front(), HitLocation::Head);
  EXPECT_EQ(scene.level()->currentDefeatedEnemies, 1) << "the defeat counts toward the current stop";
  EXPECT_EQ(first->activeEnemyCount, freeBefore - 1) << "the place is freed at its own stop";
  EXPECT_EQ(scene.stop(1)->activeEnemyCount, secondBefore);
  const auto deaths = scene.tw.TraceOfKind("enemyDeath");
  ASSERT_FALSE(deaths.empty());
  // The trace names the stop being fought, 1, though the enemy belonged to stop 0.
  EXPECT_EQ(deaths.back()["stop"], 1);
}

TEST(EnemyHealthDefeat, KillCountersAtTheirLimitStayThere) {
  ControllerScene scene;
  StoreLevel();
  scene.Build(Level({Stop(2, 2)}));
  // At 2147483647 one more increment would overflow a signed int, so the counters must hold their
  // value. A head kill tests both at once.
  DataSaver::EnemyKills = INT32_MAX;
  DataSaver::HeadShots = INT32_MAX;
  Kill(ControllerScene::ActiveEnemies(scene.stop(0))[0], HitLocation::Head);
  EXPECT_EQ(DataSaver::EnemyKills, INT32_MAX);
  EXPECT_EQ(DataSaver::HeadShots, INT32_MAX);
}

}  // namespace
}  // namespace gv::test
