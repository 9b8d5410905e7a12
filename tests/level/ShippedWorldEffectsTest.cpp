#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/GeometryBox.hpp"
#include "level/MaterialSwitcher.hpp"
#include "level/RealtimeLightHandler.hpp"
#include "level/WorldEffectsBuilder.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/core/Core.hpp"
#include "platform/device/SystemInfo.hpp"
#include "platform/graphics/Light.hpp"
#include "platform/graphics/Renderer.hpp"
#include "support/FakeDevice.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The environment's boxes as the environment scene makes them, with its world effects.
Transform* BuildEnvironment(const EnvironmentDef& env) {
  GameObject* root = GameObject::Create("Environment");
  GeometryBox::AddTo(GameObject::Create(env.ground.name, root->transform()), env.ground);
  for (const auto* list : {&env.walls, &env.crates, &env.buildings, &env.props})
    for (const BoxDef& box : *list) GeometryBox::AddTo(GameObject::Create(box.name, root->transform()), box);
  WorldEffectsBuilder::Build(env, root->transform());
  return root->transform();
}

// Every shipped environment carries the adjusters on every box and light, and the machine's
// memory decides what they leave: the flat materials at 4 GB or less (or 512 MB of graphics
// memory), the shadows off only in the light handler's two weak bands.
TEST(ShippedWorldEffects, EveryEnvironmentFollowsTheMachine) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  struct Row {
    int systemMB, graphicsMB;
    bool flat, shadowsOff;
  };
  const Row rows[] = {
      {8000, 2048, false, false},
      {1024, 2048, true, false},  // smaller than both bands: the lights keep their shadows
      {2000, 512, true, true},
      {3100, 768, true, true},    // the quality level draws shadows here; the handler takes them
      {8000, 512, true, false},
  };
  for (const EnvironmentDef& env : catalogue.value->environments) {
    for (const Row& r : rows) {
      SCOPED_TRACE(Cat(env.name, " at ", r.systemMB, " MB, ", r.graphicsMB, " MB of graphics memory"));
      FakeDevice device(r.systemMB, r.graphicsMB);
      TestWorld tw;
      Transform* root = BuildEnvironment(env);
      tw.Step();
      size_t switched = 0;
      for (Transform* child : root->children()) {
        const auto* switcher = child->gameObject()->GetComponent<MaterialSwitcher>();
        const auto* renderer = child->gameObject()->GetComponent<Renderer>();
        ASSERT_TRUE(switcher && renderer) << child->gameObject()->name << " has no material switcher";
        ASSERT_TRUE(switcher->highEndMaterial && switcher->lowEndMaterial);
        EXPECT_NE(switcher->highEndMaterial->look, "Plain");
        EXPECT_EQ(renderer->materials.at(0), r.flat ? switcher->lowEndMaterial : switcher->highEndMaterial);
        ++switched;
      }
      EXPECT_EQ(switched, 1 + env.walls.size() + env.crates.size() + env.buildings.size() + env.props.size());
      const auto* handler = GameObject::Find("Lights")->GetComponent<RealtimeLightHandler>();
      ASSERT_TRUE(handler);
      ASSERT_EQ(handler->lights.size(), env.lights.size());
      const Light* sun = handler->lights.at(0).get();
      ASSERT_TRUE(sun);
      EXPECT_EQ(sun->type, LightType::Directional);
      EXPECT_EQ(sun->shadows, r.shadowsOff ? LightShadows::None : LightShadows::Soft);
    }
  }
}

}  // namespace
}  // namespace gv::test
