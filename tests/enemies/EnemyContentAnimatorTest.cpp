/*
 * Checks that the shipped animator controller fits what the enemy code asks of it by name and by
 * index. The first tests read the controller's definition for parameters, layers, states and the
 * grenade event. The next one spoils a copy of the content on disk and expects the loader to
 * refuse it with one error at the right place. The last ones play the controller on a bare object,
 * frame by frame, to see that the shocked state ends and a throw releases once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "enemies/AllAnimationStrings.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/content/EnemyContentLoader.hpp"
#include "enemies/content/EnemyVoicesLoader.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/core/Core.hpp"
#include "support/ShippedEnemies.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// These are positions in the controller's layer list, so inserting or moving a layer there shifts
// them. The hit layer's index is read from the content instead.
constexpr int kShootingLayer = 1;
constexpr int kTauntLayer = 3;
constexpr int kGrenadeLayer = EnemyContentLoader::kGrenadeLayer;

// Gives null beyond the last layer, so a missing layer shows up as a failed check and not as a
// read out of bounds. It reads through the animator, so callers assert that first.
const AnimatorLayerDef* Layer(size_t index) {
  const auto& layers = ShippedEnemyContent().animator->layers;
  return index < layers.size() ? &layers[index] : nullptr;
}

// Accepts a null layer so that it can be chained with Layer; a missing layer and a missing state
// both come back as null.
const AnimatorStateDef* State(const AnimatorLayerDef* layer, const std::string& name) {
  if (layer)
    for (const auto& s : layer->states)
      if (s.name == name) return &s;
  return nullptr;
}

TEST(EnemyController, HasEveryParameterTheEnemyDrives) {
  ASSERT_NE(ShippedEnemyContent().animator, nullptr);
  const AnimatorControllerDef& c = *ShippedEnemyContent().animator;
  const AllAnimationStrings s;
  using T = AnimatorParameterType;
  const std::pair<std::string, T> expected[] = {
      {s.IdleStateString, T::Bool},     {s.PatrolStateString, T::Bool},
      {s.AlertStateString, T::Bool},    {s.AimIdleStateString, T::Bool},
      {s.ShootStateString, T::Trigger}, {s.ShootHeavyStateString, T::Trigger},
      {s.ShockedStateString, T::Bool},  {s.ReloadWeaponString, T::Bool},
      {s.DeathString, T::Bool},         {s.HeadHitString, T::Trigger},
      {s.BodyHitString, T::Trigger},    {s.LimbHitString, T::Trigger},
      {"ThrowGrenade", T::Bool},
  };
  for (const auto& [name, type] : expected) {
    const int i = c.FindParameter(name);
    // A missing name gives a negative index, which the cast below would turn into a huge one, so
    // the test must stop here.
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(c.parameters[static_cast<size_t>(i)].type, type) << name;
  }
}

// The layers the enemy code sets by index, each with the state its parameter starts.
TEST(EnemyController, LayersSitWhereTheCodeLooksForThem) {
  ASSERT_NE(ShippedEnemyContent().animator, nullptr);
  EXPECT_NE(State(Layer(0), "Shocked"), nullptr);
  EXPECT_FALSE(State(Layer(0), "Shocked")->loop);
  EXPECT_NE(State(Layer(kShootingLayer), "Shoot"), nullptr);
  EXPECT_NE(State(Layer(kShootingLayer), "ShootHeavy"), nullptr);
  // A negative index would become very large in the cast and so find no layer.
  EXPECT_NE(State(Layer(static_cast<size_t>(ShippedEnemyContent().HitLayerIndex)), "BodyHit"), nullptr);
  EXPECT_NE(State(Layer(kTauntLayer), "Taunt1"), nullptr);
  const AnimatorStateDef* gThrow = State(Layer(kGrenadeLayer), "ThrowGrenade");
  ASSERT_NE(gThrow, nullptr);
  ASSERT_EQ(gThrow->events.size(), 1u);
  EXPECT_EQ(gThrow->events[0].function, "ThrowGrenadeNow");
  // The release has to lie before the clip's end, so that playing the clip reaches it.
  EXPECT_LT(gThrow->events[0].time, gThrow->length);
}

// A copy of the shipped enemy content whose controller lacks something the enemy code relies on
// is refused in the controller's file.
TEST(EnemyController, RefusedWhenItLacksWhatTheEnemyUses) {
  namespace fs = std::filesystem;
  using json = nlohmann::json;
  // The edit changes the parsed controller in place, and the pointer is the JSON location the
  // loader's error must name.
  struct Row {
    const char* what;
    std::function<void(json&)> edit;
    const char* pointer;
  };
  const Row rows[] = {
      {"a parameter", [](json& d) { d["parameters"].erase(0); }, "/parameters"},  // "Idle"
      {"the grenade layer", [](json& d) { d["layers"].erase(5); }, "/layers"},
      {"the shocked state",
       [](json& d) {
         d["layers"][0]["states"][2]["name"] = "Surprised";
         // The transitions are renamed along with the state, so none refers to a state that is
         // gone and the missing name is the only thing wrong.
         for (json& t : d["layers"][0]["transitions"]) {
           if (t["from"] == "Shocked") t["from"] = "Surprised";
           if (t["to"] == "Shocked") t["to"] = "Surprised";
         }
       },
       "/layers/0/states"},
  };
  const fs::path shipped = ContentCatalogue::DefaultDirectory();
  const fs::path dir = fs::path(testing::TempDir()) / "enemy_controller";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Starts each row with an empty directory: the previous row's files are still there, and
    // copy_file fails when its target exists.
    fs::remove_all(dir);
    fs::create_directories(dir / "enemies");
    fs::create_directories(dir / "animators");
    // The enemy and voice files are copied unchanged, which leaves the controller as the only
    // possible source of an error.
    fs::copy_file(shipped / EnemyContentLoader::kRelativePath, dir / EnemyContentLoader::kRelativePath);
    fs::copy_file(shipped / EnemyVoicesLoader::kRelativePath, dir / EnemyVoicesLoader::kRelativePath);
    json anim = json::parse(std::ifstream(shipped / EnemyContentLoader::kAnimatorPath));
    // The third edit addresses the state by index, so this confirms that index 2 still is the one
    // it means to rename.
    ASSERT_EQ(anim["layers"][0]["states"][2]["name"], "Shocked");
    row.edit(anim);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the loader opens it.
    std::ofstream(dir / EnemyContentLoader::kAnimatorPath) << anim.dump();
    const ContentResult<EnemyContent> r = EnemyContentLoader::Load(dir);
    ASSERT_FALSE(r.ok());
    ASSERT_EQ(r.errors.size(), 1u) << r.errors[0].ToString();
    EXPECT_EQ(r.errors[0].file, (dir / EnemyContentLoader::kAnimatorPath).string());
    EXPECT_EQ(r.errors[0].pointer, row.pointer) << r.errors[0].ToString();
  }
  fs::remove_all(dir);
}

// Counts the throw animation's release calls.
class ThrowCounter : public Behaviour {
 public:
  int throws = 0;

 protected:
  void Awake() override {
    // The name must match the function of the throw clip's event, since the call is found by that
    // text.
    RegisterMethod("ThrowGrenadeNow", [this] { ++throws; });
  }
};

// Runs the controller without any enemy code: the tests set the parameters themselves, and the
// counter sits on the animator's own object to receive the clip's event.
class EnemyControllerRun : public testing::Test {
 protected:
  TestWorld world;
  GameObject* object = GameObject::Create("Enemy");
  Animator* animator = object->AddComponent<Animator>();
  ThrowCounter* counter = object->AddComponent<ThrowCounter>();

  void SetUp() override { animator->SetController(ShippedEnemyContent().animator); }
  AnimatorStateInfo Base() const { return animator->GetCurrentAnimatorStateInfo(0); }
};

// The shocked check needs "Shocked" current with normalised time >= 1 on some frame, and the state
// must then leave by itself, whether the alert came with the shock or after it.
TEST_F(EnemyControllerRun, ShockedIsSeenFinishedThenLeaves) {
  // The alert comes in the same frame as the shock, 30 frames later, or 200 frames later.
  for (const int alertAfterFrames : {0, 30, 200}) {
    SCOPED_TRACE(alertAfterFrames);
    animator->SetController(ShippedEnemyContent().animator);  // back to Idle
    // The previous pass left the alert on, which would spoil the wait for a later one.
    animator->SetBool("isAlert", false);
    animator->SetBool("Shocked", true);
    bool seenFinished = false;
    bool left = false;
    // The limit of 600 frames turns a state that never ends into a failure instead of an endless
    // loop.
    for (int frame = 0; frame < 600 && !left; ++frame) {
      if (frame == alertAfterFrames) animator->SetBool("isAlert", true);
      world.Step();
      const AnimatorStateInfo info = Base();
      if (info.name == "Shocked" && info.normalizedTime >= 1) seenFinished = true;
      // Leaving counts only after the finished clip was seen; otherwise a frame still in Idle,
      // before the shock begins, would already pass as having left.
      left = seenFinished && info.name != "Shocked";
      // Until the alert is set the controller may not wander into a third state.
      if (frame < alertAfterFrames) {
        EXPECT_TRUE(info.name == "Shocked" || info.name == "Idle") << info.name;
      }
    }
    EXPECT_TRUE(seenFinished);
    EXPECT_TRUE(left);
  }
}

TEST_F(EnemyControllerRun, GrenadeThrowReleasesOncePerThrow) {
  animator->SetLayerWeight(kGrenadeLayer, 1);
  animator->SetBool("ThrowGrenade", true);
  world.StepSeconds(4);  // far past the clip: a held bool must not throw again
  EXPECT_EQ(counter->throws, 1);
  // Dropping the bool and waiting a second lets the layer leave the throw state, so that raising
  // it again starts a second throw and brings the count to 2.
  animator->SetBool("ThrowGrenade", false);
  world.StepSeconds(1);
  animator->SetBool("ThrowGrenade", true);
  world.StepSeconds(2);
  EXPECT_EQ(counter->throws, 2);
}

}  // namespace
}  // namespace gv::test
