/*
 * Checks when a particle system counts as playing and how many particles are alive, either by
 * calling Simulate directly or by stepping the world. The helper sets the emission while the
 * object is inactive, because activation is what starts a system that plays on awake.
 */
#include "AnimTestSupport.hpp"

namespace gv::test {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem* Make(ParticleEmission emission) {
    auto* go = GameObject::Create("Smoke", nullptr, false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission = emission;
    go->SetActive(true);
    return ps;
  }
  TestWorld world;
};

TEST_F(ParticleSystemTest, AOneShotPlaysForItsDurationAndItsParticlesLiveOut) {
  auto* ps = Make({.rateOverTime = 10, .burstCount = 5, .duration = 1, .loop = false, .startLifetime = 2});
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 5);
  // 5 from the burst plus 10 per second for 1 s makes 15, none of them yet at the 2 s lifetime.
  ps->Simulate(1.0f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 15);
  ps->Simulate(1.5f);  // the burst is 2.5 s old, the emitted ones younger
  EXPECT_LT(ps->particleCount(), 15);
  // At 3.5 s even a particle emitted at 1 s is 2.5 s old.
  ps->Simulate(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ALoopPlaysUntilStopWithABurstEachCycle) {
  auto* ps = Make({.rateOverTime = 0, .burstCount = 3, .duration = 0.5f, .loop = true, .startLifetime = 10});
  // One burst at the start and one at each of the four cycle ends: 5 * 3 = 15. The lifetime of 10
  // keeps them all alive.
  for (int i = 0; i < 4; ++i) ps->Simulate(0.5f);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 15);
  // Stop ends the emission but leaves living particles; Clear is what removes them.
  ps->Stop();
  ps->Simulate(0.5f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 15);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, WaitsForPlayWhenNotPlayingOnAwakeAndRunsOnGameTime) {
  auto* ps = Make(
      {.rateOverTime = 60, .duration = 10, .startLifetime = 10, .playOnAwake = false, .maxParticles = 30});
  world.StepSeconds(0.5);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  world.StepSeconds(1.0);
  EXPECT_EQ(ps->particleCount(), 30);  // 60 emitted, capped
}

}  // namespace
}  // namespace gv::test
