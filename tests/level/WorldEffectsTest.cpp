/*
 * Runs small world components frame by frame in a simulated world and checks the state they leave
 * behind. The tests of components create a TestWorld before any GameObject, build the objects, and
 * then advance time with Step or StepSeconds, since the components act on frames. Where the result
 * depends on the hardware, a FakeDevice with chosen memory sizes is set up before the world.
 * Objects that need their fields filled in before they wake are created inactive and switched on
 * last. The device classifiers are static and are called directly, with no world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/AutoDeactivate.hpp"
#include "enemies/DestroyObj.hpp"
#include "enemies/FloatingText.hpp"
#include "level/MaterialSwitcher.hpp"
#include "level/PathFollowerNPCs.hpp"
#include "level/RealtimeLightHandler.hpp"
#include "level/rotateAroundLoop.hpp"
#include "platform/core/Core.hpp"
#include "platform/device/SystemInfo.hpp"
#include "platform/graphics/Graphics.hpp"
#include "platform/ui/Text.hpp"
#include "player/PathCreator.hpp"
#include "support/FakeDevice.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The lights need system memory inside a band as well as little graphics memory, while the
// material switcher needs only one of its two limits to be met. So 1500 MB with 256 MB is low-end
// for materials but not for lights.
TEST(DeviceTiers, TheTwoClassifiersDisagreeAsAuthored) {
  struct Row {
    int systemMB, graphicsMB;
    bool shadowsOff, lowEndMaterial;
  };
  // Rows sit on both sides of each limit. For lights, 2200 MB with 512 MB is low-end and 2201 MB
  // is not; in the upper band 3200 MB with 768 MB is, and 3201 MB is not. For materials, 4097 MB
  // with 512 MB is still low-end through its graphics memory, and 4097 MB with 513 MB is past both
  // limits.
  const Row rows[] = {
      {3000, 1024, false, true},  // the 3 GB band with plenty of graphics memory keeps its shadows
      {1500, 256, false, true},   // smaller than both bands: not low-end for the lights
      {2000, 512, true, true},
      {2000, 513, false, true},
      {1800, 512, true, true},
      {2200, 512, true, true},
      {2201, 512, false, true},
      {2800, 768, true, true},
      {3200, 768, true, true},
      {3201, 768, false, true},
      {4096, 1024, false, true},
      {4097, 512, false, true},
      {4097, 513, false, false},
      {8192, 4096, false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(RealtimeLightHandler::IsLowEnd(r.systemMB, r.graphicsMB), r.shadowsOff)
        << r.systemMB << " MB, " << r.graphicsMB << " MB of graphics memory";
    EXPECT_EQ(MaterialSwitcher::IsLowEnd(r.systemMB, r.graphicsMB), r.lowEndMaterial)
        << r.systemMB << " MB, " << r.graphicsMB << " MB of graphics memory";
  }
}

TEST(RealtimeLightHandler, OnALowEndDeviceSpotDirectionalAndPointLightsLoseTheirShadows) {
  // 2048 MB lies between 1800 and 2200 MB and 256 MB is below 512 MB, so the lights count this
  // device as low-end.
  FakeDevice device(2048, 256);
  TestWorld tw;
  GameObject* holder = GameObject::Create("Lights");
  auto* handler = holder->AddComponent<RealtimeLightHandler>();
  std::vector<Light*> lights;
  for (LightType type : {LightType::Spot, LightType::Directional, LightType::Point, LightType::Area}) {
    auto* light = GameObject::Create("Light", holder->transform())->AddComponent<Light>();
    light->type = type;
    light->shadows = LightShadows::Soft;
    light->shadowStrength = 0.8f;
    handler->lights.push_back(light);
    lights.push_back(light);
  }
  handler->lights.push_back({});  // a missing light is skipped
  tw.Step();
  // The vector keeps the order of creation, so indices 0 to 2 are the spot, directional and point
  // lights and index 3 is the area light.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lights[size_t(i)]->shadows, LightShadows::None);
    EXPECT_EQ(lights[size_t(i)]->shadowStrength, 0);
  }
  EXPECT_EQ(lights[3]->shadows, LightShadows::Soft) << "an area light is left as it is";
  EXPECT_FLOAT_EQ(lights[3]->shadowStrength, 0.8f);
}

// A palm with two material slots and a switcher. Materials are compared by pointer, so the four
// must be separate objects: three of them share a colour and could not be told apart by it.
struct Tree {
  std::shared_ptr<const Material> bark = std::make_shared<Material>(Material{"Bark", Color::white});
  std::shared_ptr<const Material> leaves = std::make_shared<Material>(Material{"Leaves", Color::green});
  std::shared_ptr<const Material> cheap = std::make_shared<Material>(Material{"LeavesLow", Color::green});
  std::shared_ptr<const Material> rich = std::make_shared<Material>(Material{"LeavesHigh", Color::green});
  Renderer* renderer = nullptr;
  MaterialSwitcher* switcher = nullptr;

  // The slot is stored unchecked, so a test can ask for one that the renderer does not have.
  explicit Tree(int slot) {
    GameObject* tree = GameObject::Create("Palm 3");
    renderer = tree->AddComponent<Renderer>();
    renderer->materials = {bark, leaves};
    switcher = tree->AddComponent<MaterialSwitcher>();
    // Comes after the Renderer is added, because the switcher is given no renderer in any other
    // way here.
    switcher->AutoAssignRenderer();
    switcher->lowEndMaterial = cheap;
    switcher->highEndMaterial = rich;
    switcher->materialIndexToReplace = slot;
  }
};

TEST(MaterialSwitcher, TheFirstFramePutsTheDevicesMaterialIntoTheSlot) {
  for (bool lowEnd : {true, false}) {
    // 3000 MB is within the 4096 MB limit, so the device is low-end despite 1024 MB of graphics
    // memory; 8192 MB with the same graphics memory passes both limits.
    FakeDevice device(lowEnd ? 3000 : 8192, 1024);
    TestWorld tw;
    Tree tree(1);
    tw.Step();
    EXPECT_EQ(tree.renderer->materials[0], tree.bark);
    EXPECT_EQ(tree.renderer->materials[1], lowEnd ? tree.cheap : tree.rich);
  }
}

// ApplyMaterial is called directly and the world is never stepped, so the switcher's own first
// frame cannot add a third warning. With two materials the valid slots are 0 and 1; 3 and -1 test
// both ends.
TEST(MaterialSwitcher, ASlotOutOfRangeIsWarnedAboutAndChangesNothing) {
  std::vector<std::string> warnings;
  Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  TestWorld tw;
  Tree tree(3);
  tree.switcher->ApplyMaterial(tree.cheap);
  tree.switcher->materialIndexToReplace = -1;
  tree.switcher->ApplyMaterial(tree.cheap);
  // The sink holds a reference to the local vector, so it is removed before that vector goes out
  // of scope.
  Log::SetSink(nullptr);
  EXPECT_EQ(warnings, (std::vector<std::string>{"Material index 3 is out of range on Palm 3",
                                                "Material index -1 is out of range on Palm 3"}));
  EXPECT_EQ(tree.renderer->materials, (std::vector<std::shared_ptr<const Material>>{tree.bark, tree.leaves}));
}

TEST(AutoDeactivate, TheTargetIsHiddenTheWaitAfterTheLastActivation) {
  TestWorld tw;
  GameObject* target = GameObject::Create("Banner");
  // Created inactive, so the target is assigned before the first activation starts the wait.
  GameObject* timer = GameObject::Create("Timer", nullptr, false);
  auto* autoDeactivate = timer->AddComponent<AutoDeactivate>();
  autoDeactivate->targetObject = target;
  timer->SetActive(true);
  autoDeactivate->deactivateTime = 10;  // changes after creation have no effect
  tw.StepSeconds(2);
  timer->SetActive(false);  // stops the first wait
  tw.StepSeconds(0.5);
  timer->SetActive(true);
  tw.StepSeconds(2);
  EXPECT_TRUE(target->activeSelf()) << "3 s after the first activation the stopped wait does nothing";
  tw.StepSeconds(0.9);
  EXPECT_TRUE(target->activeSelf());
  tw.StepSeconds(0.2);
  EXPECT_FALSE(target->activeSelf()) << "3 s after the last activation";
}

// Builds a path whose waypoints are child objects in the order given; the bool of each pair marks
// a stop point.
struct Route {
  PathCreator* path = nullptr;
  explicit Route(std::vector<std::pair<Vector3, bool>> points) {
    path = GameObject::Create("Route")->AddComponent<PathCreator>();
    for (const auto& [position, stop] : points) {
      GameObject* point = GameObject::Create("Waypoint", path->transform());
      point->transform()->SetPosition(position);
      Waypoint waypoint;
      waypoint.transform = point->transform();
      waypoint.isStopPoint = stop;
      path->waypoints.push_back(waypoint);
    }
  }
};

// The walker starts at (50, 0, 50), away from the routes used here, so finding it near a waypoint
// proves that the follower moved it. It is activated only once it has its path.
PathFollowerNPCs* AddWalker(PathCreator* path) {
  GameObject* walker = GameObject::Create("Villager", nullptr, false);
  walker->transform()->SetPosition({50, 0, 50});
  auto* follower = walker->AddComponent<PathFollowerNPCs>();
  follower->pathCreator = path;
  walker->SetActive(true);
  return follower;
}

TEST(PathFollowerNPCs, RunsToAStopPointAndStaysThere) {
  TestWorld tw;
  Route route({{{0, 0, 0}, false}, {{0, 0, 5}, true}, {{0, 0, 10}, false}});
  PathFollowerNPCs* walker = AddWalker(route.path);
  tw.Step();
  EXPECT_LT(Vector3::Distance(walker->transform()->position(), {0, 0, 0}), 0.2f) << "it starts at waypoint 0";
  tw.StepSeconds(0.5);
  EXPECT_GT(walker->transform()->position().z, 2.0f);
  EXPECT_GT(walker->transform()->forward().z, 0.5f) << "it turns into the direction of travel";
  // At a pace of over 2 units in half a second, 3 s would be enough to reach the waypoint at z 10
  // and be hidden, so standing at z 5 shows a real stop.
  tw.StepSeconds(3);
  EXPECT_LT(Vector3::Distance(walker->transform()->position(), {0, 0, 5}), 0.1f);
  EXPECT_TRUE(walker->isPaused);
  EXPECT_FALSE(walker->isMoving);
  EXPECT_EQ(walker->currentWaypointIndex, 1);
  EXPECT_TRUE(walker->gameObject()->activeSelf());
}

TEST(PathFollowerNPCs, RunningPastTheLastWaypointHidesIt) {
  TestWorld tw;
  Route route({{{0, 0, 0}, false}, {{0, 0, 2}, false}, {{2, 0, 2}, false}});
  PathFollowerNPCs* walker = AddWalker(route.path);
  // The route is 2 + 2 = 4 units long, which the walker finishes within 2 s. It is hidden, not
  // destroyed, so its fields can still be read.
  tw.StepSeconds(2);
  EXPECT_FALSE(walker->gameObject()->activeSelf());
  EXPECT_EQ(walker->currentWaypointIndex, 0);
  EXPECT_FALSE(walker->isMoving);
}

TEST(PathFollowerNPCs, WithoutARouteItStaysWhereItIs) {
  TestWorld tw;
  Route empty({});
  // A path with no waypoints and a null path must behave alike: no move to a start point and no
  // hiding.
  for (PathCreator* path : {empty.path, static_cast<PathCreator*>(nullptr)}) {
    PathFollowerNPCs* walker = AddWalker(path);
    tw.StepSeconds(0.5);
    EXPECT_EQ(walker->transform()->position(), Vector3(50, 0, 50));
    EXPECT_TRUE(walker->gameObject()->activeSelf());
  }
}

TEST(FloatingText, FadesOverItsLastSecondThenGoes) {
  TestWorld tw;
  GameObject* label = GameObject::Create("FloatingText", nullptr, false);
  auto* text = label->AddComponent<Text>();
  auto* floating = label->AddComponent<FloatingText>();
  floating->textMeshPro = text;
  floating->LifeTime = 2;
  floating->FadeEnd = true;
  // With a single entry, the colour that SetColor applies is known in advance.
  floating->colors = {Color(1, 0.5f, 0, 1)};
  floating->SetText("+12");
  floating->SetColor();
  label->SetActive(true);
  // The handle can still be asked about the object after it is destroyed, when the raw pointer
  // must no longer be used.
  Handle<GameObject> handle = label;
  EXPECT_EQ(text->text, "+12");
  tw.StepSeconds(0.9);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_FLOAT_EQ(text->color.g, 0.5f);
  tw.StepSeconds(0.6);  // about 1.5 s into its 2 s life
  // With 0.5 s of the last second left, alpha is about 0.5; the tolerance allows for time
  // advancing in whole frames.
  EXPECT_NEAR(text->color.a, 0.5f, 0.05f);
  tw.StepSeconds(0.6);
  EXPECT_TRUE(handle.destroyed());
}

// The checks at 0.45 s and 0.55 s bracket the 0.5 s timer, so going too early fails as well as
// going too late.
TEST(DestroyObj, GoesWhenItsTimerRunsOut) {
  TestWorld tw;
  GameObject* shell = GameObject::Create("Shell");
  shell->AddComponent<DestroyObj>()->timer = 0.5f;
  Handle<GameObject> handle = shell;
  tw.StepSeconds(0.45);
  EXPECT_FALSE(handle.destroyed());
  tw.StepSeconds(0.1);
  EXPECT_TRUE(handle.destroyed());
}

TEST(rotateAroundLoop, TurnsByItsSpeedsEveryFrame) {
  TestWorld tw;
  auto* spinner = GameObject::Create("Fan")->AddComponent<rotateAroundLoop>();
  spinner->SpeedY = 10;
  // Three frames at 10 degrees each give 30 degrees about Y. The speed is not multiplied by the
  // frame time.
  tw.Step(3);
  EXPECT_LT(Quaternion::Angle(spinner->transform()->rotation(), Quaternion::Euler(0, 30, 0)), 0.01f)
      << "degrees per frame, whatever the frame's length";
}

}  // namespace
}  // namespace gv::test
