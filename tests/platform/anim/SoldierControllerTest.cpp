/*
 * Loads the soldier's animator controller from its JSON file and checks it in two ways. The first
 * tests inspect the loaded definition: its parameters and their kinds, its layer count and the
 * events of one state. The last one hands the definition to a live animator, sets parameters and
 * steps the world to see which state wins.
 */
#include <string>

#include "AnimTestSupport.hpp"

namespace gv::test {
namespace {

const std::string kSoldier = std::string(GUNVALE_SOURCE_DIR) + "/content/animators/soldier.json";

// Every parameter the soldier's code sets, with its kind.
const std::pair<const char*, AnimatorParameterType> kParameters[] = {
    {"Running", AnimatorParameterType::Bool},
    {"SittingRightCover", AnimatorParameterType::Bool},
    {"SittingLeftCover", AnimatorParameterType::Bool},
    {"StandingRightCover", AnimatorParameterType::Bool},
    {"StandingLeftCover", AnimatorParameterType::Bool},
    {"OutOfCoverStraightUpLeft", AnimatorParameterType::Bool},
    {"OutOfCoverStraightUpRight", AnimatorParameterType::Bool},
    {"OutOfCoverStandingLeft", AnimatorParameterType::Bool},
    {"OutOfCoverStandingRight", AnimatorParameterType::Bool},
    {"LightShoot", AnimatorParameterType::Bool},
    {"HeavyShoot", AnimatorParameterType::Bool},
    {"EquipOther", AnimatorParameterType::Bool},
    {"EquipRPG", AnimatorParameterType::Bool},
    {"GrenadeThrow", AnimatorParameterType::Float},
    {"Reload", AnimatorParameterType::Bool},
    {"Death", AnimatorParameterType::Bool},
    {"BackFromDead", AnimatorParameterType::Int},
    {"JumpOver", AnimatorParameterType::Bool},
    {"RunningSlide", AnimatorParameterType::Bool},
    {"AllOtherLastCutscenes", AnimatorParameterType::Bool},
    {"PlayOpenBriefcaseStart", AnimatorParameterType::Bool},
    {"Idle", AnimatorParameterType::Bool},
};

TEST(SoldierController, LoadsWithEveryParameterAndTheFiveLayers) {
  auto result = AnimatorControllerLoader::LoadFile(kSoldier);
  // Reports every load error before the assertion below ends the test, so one run shows them all.
  for (const auto& e : result.errors) ADD_FAILURE() << e.ToString();
  ASSERT_TRUE(result.ok());
  const AnimatorControllerDef& def = *result.value;
  for (const auto& [name, type] : kParameters) {
    SCOPED_TRACE(name);
    const int index = def.FindParameter(name);
    // Must be an assertion: a negative index cast to size_t would read far outside the parameters.
    ASSERT_GE(index, 0);
    EXPECT_EQ(def.parameters[static_cast<size_t>(index)].type, type);
  }
  ASSERT_EQ(def.layers.size(), 5u);  // base, weapon switch, upper body, grenade throw, launcher
}

// The swap's clip holsters both guns, shows the drawn one and then puts it in the hands:
// ActivateWeapon without its 1 would hide the gun just drawn, and it would never fire.
TEST(SoldierController, TheSwapClipPutsTheDrawnGunInTheHands) {
  auto result = AnimatorControllerLoader::LoadFile(kSoldier);
  ASSERT_TRUE(result.ok());
  const AnimatorStateDef* swap = nullptr;
  // Searches all layers and does not stop at a hit, so the last state of that name is kept. The
  // pointer refers into the loaded result, which has to outlive it.
  for (const auto& layer : result.value->layers)
    for (const auto& state : layer.states)
      if (state.name == "EquipOther") swap = &state;
  ASSERT_NE(swap, nullptr);
  std::string calls;
  // Joins the events in their stored order, so a wrong order fails the comparison just as a wrong
  // argument does.
  for (const auto& e : swap->events) calls += e.function + "(" + std::to_string(e.intParameter) + ") ";
  EXPECT_EQ(calls, "HolsterWeapons(0) CloseGun(0) OpenGun(0) ActivateWeapon(1) ");
}

class SoldierRun : public AnimatorFixture {};

// "Running" is never cleared by code: a stop's cover pose must still win over the run.
TEST_F(SoldierRun, ACoverPoseWinsOverRunningAndPeeksOut) {
  object = GameObject::Create("Soldier");
  animator = object->AddComponent<Animator>();
  auto result = AnimatorControllerLoader::LoadFile(kSoldier);
  ASSERT_TRUE(result.ok());
  // The definition is moved out of the result, so the result's value must not be read after this.
  // The animator gets it as a shared, constant object.
  animator->SetController(std::make_shared<const AnimatorControllerDef>(std::move(*result.value)));
  animator->SetBool("Running", true);
  world.StepSeconds(0.5);
  EXPECT_EQ(State(), "Run");
  // "Running" is still true here, so the run and the cover pose both have their condition met.
  animator->SetBool("SittingLeftCover", true);
  world.StepSeconds(0.5);
  EXPECT_EQ(State(), "SittingLeftCover");
  // The cover flag stays set while the peek flag is added, so the peek has to win over the pose it
  // leaves.
  animator->SetBool("OutOfCoverStraightUpLeft", true);
  world.StepSeconds(0.5);
  EXPECT_EQ(State(), "OutOfCoverStraightUpLeft");
  // With both cover flags down, the "Running" set at the start is enough to bring the run back; it
  // is not set again.
  animator->SetBool("SittingLeftCover", false);
  animator->SetBool("OutOfCoverStraightUpLeft", false);
  world.StepSeconds(0.5);
  EXPECT_EQ(State(), "Run");
}

}  // namespace
}  // namespace gv::test
