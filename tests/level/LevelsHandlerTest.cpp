/*
 * Runs whole level scenes to check how LevelsHandler starts a level, feeds enemies into a stop,
 * moves on to the next stop and ends the route. Defeats drive it: each one is counted, frees a
 * place for a waiting enemy and, once the stop's target is reached, starts a delay of about 1.5 s,
 * after which the level moves on or is won. Many tests therefore check just before and just after
 * that delay. The stored level numbers are static and must be set through Store before Build.
 */
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"

namespace gv::test {
namespace {

void Store(int levelIndex, int globalLevel) {
  DataSaver::currentLevel = levelIndex;
  DataSaver::GlobalLevels = globalLevel;
}

// Counts the trace entries of kind "level". A defeat of the player writes one too, so the kind of
// event has to be checked separately where it matters.
size_t Victories(const ControllerScene& scene) { return scene.tw.TraceOfKind("level").size(); }

// [SECTION] Level start

TEST(LevelsHandlerStart, TheSoldierIsSentToTheFirstStopWithItsRouteAndAirstrikeSource) {
  LevelDef def = Level({Stop(2, 2), Stop(2, 2)});
  def.ShouldDecreaseDamageToPlayer = true;
  def.AirstrikePoints = {{Vector3(0, 35, -45), Vector3::zero}};
  ControllerScene scene;
  Store(5, 5);
  scene.Build(def);
  EXPECT_EQ(scene.player->Coverpoint.get(), scene.stop(0));
  EXPECT_EQ(scene.player->rotationTarget.get(), scene.stop(0)->transform());
  EXPECT_EQ(scene.level()->currentCoverPoint.get(), scene.stop(0));
  EXPECT_EQ(scene.player->pathFollower->pathCreator.get(), scene.level()->pathCreator.get());
  EXPECT_EQ(scene.airstrike->newSource.get(), scene.level()->AirstrikePoints[0].get());
  EXPECT_FLOAT_EQ(scene.player->MaxDamageToGetWhenHealthFull, 3.5f);
  EXPECT_FLOAT_EQ(scene.player->MaxDamageToGetWhenHealtLessThan40, 1.0f);
}

TEST(LevelsHandlerStart, TheOpeningCutSceneIsSkippedAfterTheWrap) {
  LevelDef def = Level({Stop(2, 2)});
  def.hasStartingCutscene = true;
  // The level index is 1 in both runs and only the global level differs. 35 is the last level
  // before the wrap, so 36 means the player has been through the levels once.
  for (const int global : {5, 36}) {
    SCOPED_TRACE(global);
    ControllerScene scene;
    Store(1, global);
    scene.Build(def);
    const bool cutscene = global <= 35;
    EXPECT_EQ(scene.player->gameObject()->activeSelf(), !cutscene);
    // During the cut scene the soldier is inactive and has no stop yet; without it he is sent off
    // at once.
    EXPECT_EQ(scene.player->Coverpoint.get(), cutscene ? nullptr : scene.stop(0));
    EXPECT_EQ(scene.gh->StartingCutsceneCanvas->alpha, cutscene ? 1.0f : 0.0f);
    EXPECT_EQ(scene.gh->MainUICanvas->blocksRaycasts, !cutscene);
    EXPECT_EQ(scene.gh->StartingCutScenePanel->activeSelf(), cutscene);
  }
}

TEST(LevelsHandlerStart, TheWeaponSlotsFollowBothGunsAndTheStoredSecondSlot) {
  struct Row {
    bool hasBothGuns;
    int secondWeaponSlot;
    bool frames, adButton;
  };
  // The frames need both guns and a stored slot of 0 or 1, and the ad button needs a slot of 0 as
  // well. A value of 7 hides them despite both guns, and a level without both guns hides them
  // despite a slot of 1.
  const Row rows[] = {
      {true, 0, true, true}, {true, 1, true, false}, {true, 7, false, false}, {false, 1, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.hasBothGuns << " " << r.secondWeaponSlot);
    LevelDef def = Level({Stop(2, 2)});
    def.hasBothGuns = r.hasBothGuns;
    ControllerScene scene;
    Store(5, 5);
    DataSaver::SecondWeaponSlot = r.secondWeaponSlot;
    scene.Build(def);
    EXPECT_EQ(scene.ui("Slot1")->activeSelf(), r.frames);
    EXPECT_EQ(scene.ui("Slot2")->activeSelf(), r.frames);
    EXPECT_EQ(scene.ui("RewardedAdButton")->activeSelf(), r.adButton);
  }
}

// [SECTION] The stop's queue and the defeat count

TEST(LevelsHandlerQueue, EnemiesEnterInOrderAtMostMaxActiveAndTheClearedStopMovesOnAfterTheDelay) {
  struct Row {
    int max, generated, maxActive;
    std::vector<int> activeAfterDefeats;  // active enemies at the start and after each defeat
  };
  // First row: 3 to defeat, 3 generated, 2 at a time. The first defeat lets the third enemy in, so
  // 2 stay active; after that nobody waits and the number falls to 1 and 0.
  const Row rows[] = {
      {3, 3, 2, {2, 2, 1, 0}},
      {2, 4, 2, {2, 2, 2}},  // the second defeat clears the stop and still lets the fourth in
      {3, 3, 1, {1, 1, 1, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.max << "/" << r.generated << "/" << r.maxActive);
    ControllerScene scene;
    Store(5, 5);
    scene.Build(Level({Stop(r.max, r.generated, r.maxActive), Stop(2, 2)}));
    CoverPoint* first = scene.stop(0);
    EXPECT_EQ(static_cast<int>(ControllerScene::ActiveEnemies(first).size()), r.activeAfterDefeats[0]);
    // Entry 0 is the state before the first defeat, so a row has one entry more than its stop has
    // defeats.
    for (size_t defeats = 1; defeats < r.activeAfterDefeats.size(); ++defeats) {
      ControllerScene::Defeat(first, 1);
      EXPECT_EQ(static_cast<int>(ControllerScene::ActiveEnemies(first).size()), r.activeAfterDefeats[defeats])
          << defeats << " defeats";
      // The stop keeps its own counter next to the real objects, and the two must not drift apart.
      EXPECT_EQ(first->activeEnemyCount, r.activeAfterDefeats[defeats]);
    }
    EXPECT_EQ(scene.level()->TotalDefeatedEnemies, r.max);
    EXPECT_TRUE(scene.player->lastPlayerAtAnyCoverPointEliminated);
    // 1.4 s is too early for the move and 1.6 s is late enough, which places the delay between
    // them.
    scene.tw.StepSeconds(1.4);
    EXPECT_EQ(scene.level()->currentCoverPointIndex, 0);
    scene.tw.StepSeconds(0.2);
    EXPECT_EQ(scene.level()->currentCoverPointIndex, 1);
    EXPECT_EQ(scene.level()->currentDefeatedEnemies, 0);
    EXPECT_EQ(scene.player->Coverpoint.get(), scene.stop(1));
  }
}

TEST(LevelsHandlerQueue, GeneratedEnemiesCarryTheirRecordAndTheCrosshairAimsAtTheFirst) {
  ControllerScene scene;
  Store(5, 5);
  scene.Build(Level({Stop(2, 3), Stop(2, 2)}));
  const std::vector<EnemyAI*> active = ControllerScene::ActiveEnemies(scene.stop(0));
  ASSERT_EQ(active.size(), 2u);
  const auto* first = active[0]->GetComponentInParent<EnemyRandomizer>();
  EXPECT_TRUE(first->canPatrol);
  EXPECT_FALSE(active[1]->GetComponentInParent<EnemyRandomizer>()->canPatrol);
  EXPECT_EQ(first->transform()->position(), Vector3(0, 0, 20));
  ASSERT_EQ(active[0]->patrolPoints.size(), 1u);
  EXPECT_EQ(active[0]->patrolPoints[0]->position(), Vector3(0, 0, 25));
  // Three were generated and two let in; the third exists already but stays inactive until a place
  // is free.
  EXPECT_EQ(scene.stop(0)->remainingEnemies.size(), 1u);
  EXPECT_FALSE(scene.stop(0)->remainingEnemies.front()->gameObject()->activeSelf());

  scene.level()->SetNewEnemyAtNewCheckPointAndPlayerDeath();
  EXPECT_EQ(scene.crosshair->enemy.get(), active[0]->transform());
}

TEST(LevelsHandlerQueue, ALeftoverOfAClearedStopCountsFreesItsOwnPlaceAndMovesNothing) {
  ControllerScene scene;
  Store(5, 5);
  // The third stop is there so that a wrong second move would have somewhere to go and show as
  // index 2.
  scene.Build(Level({Stop(2, 4), Stop(2, 2), Stop(2, 2)}));
  CoverPoint* first = scene.stop(0);
  // Two defeats win the stop, yet both freed places are filled from the queue, so two enemies are
  // left over.
  ControllerScene::Defeat(first, 2);
  ASSERT_EQ(ControllerScene::ActiveEnemies(first).size(), 2u);

  // During the move delay: counted, but the stop is already won.
  ControllerScene::Defeat(first, 1);
  EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 3);
  // Longer than two delays in a row, so a second move started by the leftover's defeat would have
  // happened by now.
  scene.tw.StepSeconds(3.5);
  EXPECT_EQ(scene.level()->currentCoverPointIndex, 1);
  EXPECT_FALSE(scene.level()->IsInvoking("SmallDelay"));

  // After the move: the count goes to the current stop, the freed place to its own stop.
  ControllerScene::Defeat(first, 1);
  EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 4);
  // The new stop is credited with a defeat although the enemy belonged to the old one, while the
  // active counters stay with the stop that owns the enemy.
  EXPECT_EQ(scene.level()->currentDefeatedEnemies, 1);
  EXPECT_EQ(first->activeEnemyCount, 0);
  EXPECT_TRUE(first->Enemies.empty());
  EXPECT_EQ(scene.stop(1)->activeEnemyCount, 0);
  // One defeat out of the two needed does not clear the new stop, so the index stays.
  scene.tw.StepSeconds(2);
  EXPECT_EQ(scene.level()->currentCoverPointIndex, 1);
}

TEST(LevelsHandlerQueue, TheMoveDelayDoesNotElapseWhilePaused) {
  ControllerScene scene;
  Store(5, 5);
  scene.Build(Level({Stop(2, 2), Stop(2, 2)}));
  ControllerScene::Defeat(scene.stop(0), 2);
  scene.gh->PauseGame();
  // Twice the length of the delay, so a timer on the unscaled clock would have moved the level on.
  scene.tw.StepSeconds(3);
  EXPECT_EQ(scene.level()->currentCoverPointIndex, 0);
  scene.gh->ResumeGame();
  scene.tw.StepSeconds(1.6);
  EXPECT_EQ(scene.level()->currentCoverPointIndex, 1);
}

// [SECTION] The end of the route

TEST(LevelsHandlerEnd, ClearingTheLastStopWinsOnceAndRefusesThePause) {
  ControllerScene scene;
  Store(5, 5);
  scene.Build(Level({Stop(2, 3)}));
  ASSERT_TRUE(scene.ArriveAtStop());
  ControllerScene::Defeat(scene.stop(0), 2);
  scene.tw.StepSeconds(1.4);
  EXPECT_EQ(Victories(scene), 0u);
  scene.tw.StepSeconds(0.2);
  ASSERT_EQ(Victories(scene), 1u);
  EXPECT_EQ(scene.tw.TraceOfKind("level")[0]["event"], "victory");
  EXPECT_TRUE(scene.player->lastPlayerEliminated);
  EXPECT_FALSE(scene.gh->isTimerRunning);

  // A defeat after the win still counts towards the total but must not start another victory.
  ControllerScene::Defeat(scene.stop(0), 1);  // the third enemy, still active
  scene.tw.StepSeconds(2);
  // Calls the victory directly as well, past the defeat count, and it is still recorded once.
  scene.gh->Victory();
  EXPECT_EQ(Victories(scene), 1u);
  EXPECT_EQ(scene.level()->TotalDefeatedEnemies, 3);

  scene.gh->PauseGame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(scene.gh->PausePanel->activeSelf());
  // The victory's own interstitial has not come up this soon, so an entry here would have come
  // from the refused pause.
  EXPECT_TRUE(scene.ServiceCalls("AdsManager.ShowInterstitial").empty());
}

TEST(LevelsHandlerEnd, TheLastFightingStopIsTheOneBeforeAFinalCutScene) {
  // A stop that generates no enemies; its cover kind is what marks it as the final cut scene.
  CoverPointDef cutscene = Stop(1, 0);
  cutscene.currentcover = Cover::hasLastCutscene;
  ControllerScene scene;
  Store(5, 5);
  scene.Build(Level({Stop(2, 2), Stop(2, 2), Stop(2, 2), cutscene}));
  LevelsHandler* level = scene.level();
  EXPECT_FALSE(level->IsFinalEnemyAndCoverReached());
  for (int index = 0; index < 3; ++index) {
    if (index > 0) scene.stop(index)->MakeNewEnemies();  // the route follower does this on arrival
    ControllerScene::Defeat(scene.stop(index), 1);
    // Of the four stops, index 2 is the last with a fight, so it counts as final although index 3
    // follows. One of its two enemies is then left, which is the final one.
    EXPECT_EQ(level->IsFinalEnemyAndCoverReached(), index == 2) << index;
    EXPECT_EQ(level->GetRemainingEnemyCount(), 1);
    ControllerScene::Defeat(scene.stop(index), 1);
    // Lets the delay pass, so the next round finds the level at the next stop.
    scene.tw.StepSeconds(1.6);
  }
  EXPECT_EQ(level->currentCoverPointIndex, 3);
  EXPECT_FALSE(level->IsFinalEnemyAndCoverReached());
  EXPECT_EQ(Victories(scene), 0u);  // the cut scene's reward flow declares it
}

// [SECTION] The tutorial

TEST(LevelsHandlerTutorial, TargetsAreLetInAtTheStartAndTheFirstClearPlaysTheFirstVoiceClip) {
  LevelDef def = Level({CoverPointDef(), CoverPointDef()});
  def.isTutorialLevel = true;
  // Targets are placed in the definition instead of generated, so there is no waiting queue and
  // they are active from the start.
  def.coverPoints[0].Enemies = {{"Dummy target 1-1", Vector3(-2, 0, 27), Vector3::zero},
                                {"Dummy target 1-2", Vector3(2, 0, 29), Vector3::zero}};
  ControllerScene scene;
  Store(0, 0);
  scene.Build(def);
  CoverPoint* first = scene.stop(0);
  ASSERT_EQ(first->Enemies.size(), 2u);
  EXPECT_TRUE(first->Enemies[0]->gameObject()->activeSelf());
  EXPECT_TRUE(first->remainingEnemies.empty());
  EXPECT_FALSE(scene.ui("AllOtherControls")->activeSelf());
  EXPECT_FALSE(scene.gh->lootBoxOpen->canPlaySoundsNow);
  EXPECT_TRUE(scene.ui("BriefcaseRewardsPanel")->activeSelf());  // the loot box warm-up
  EXPECT_TRUE(scene.gh->lootBoxOpen->gameObject()->activeSelf());
  scene.tw.StepSeconds(1);
  EXPECT_FALSE(scene.ui("BriefcaseRewardsPanel")->activeSelf());
  EXPECT_FALSE(scene.gh->lootBoxOpen->gameObject()->activeSelf());

  auto* voice = GameObject::Create("TutorialVoice")->AddComponent<AudioSource>();
  // Keeps the source silent when it is created, so that isPlaying can turn true only through the
  // clearing of the stop.
  voice->playOnAwake = false;
  scene.gh->tutorialAudioSource = voice;
  scene.gh->FirstAudioClip = AudioClip::Silent("first", 2.0);
  scene.gh->IncreaseDefeatedEnemies();  // a dummy target reports its own defeat
  EXPECT_FALSE(voice->isPlaying());
  // The second of two targets clears the stop, and the clip starts within this call, with no frame
  // in between.
  scene.gh->IncreaseDefeatedEnemies();
  EXPECT_TRUE(voice->isPlaying());
  EXPECT_EQ(voice->clip, scene.gh->FirstAudioClip);
}

}  // namespace
}  // namespace gv::test
