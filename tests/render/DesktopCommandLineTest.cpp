/*
 * Checks the desktop program's command line and how its scene builder turns level content into
 * drawn boxes. The first test feeds whole argument lines through a small splitting helper and
 * looks at the parsed options, the defaults or the error text. The other two build boxes with
 * DesktopScene: one walks the shipped catalogue and draws each switchable box with its high-end
 * and low-end material, the other uses hand-made boxes with known surfaces. The catalogue test
 * reads real content from the default directory, so a change to that content can fail it without
 * any code changing.
 */
#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include "app/CommandLine.hpp"
#include "app/DesktopScene.hpp"
#include "level/content/BoxDef.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/graphics/Material.hpp"

namespace gv::test {
namespace {

// Splits on whitespace alone, so quotes do not group words and a value with a space in it cannot
// be tested this way. An empty line gives an empty argument list, which is how the defaults are
// read.
std::optional<CommandLine> Parse(const std::string& line, std::string& error) {
  std::vector<std::string> args;
  std::string word;
  std::istringstream in(line);
  while (in >> word) args.push_back(word);
  return CommandLine::Parse(args, error);
}

TEST(DesktopCommandLine, WindowFlagsAndTheirMistakes) {
  std::string error;
  const auto cl = Parse(
      "--window 1600x900 --fullscreen --no-focus-pause --no-shadows --seconds 2 --screenshot a.png "
      "--render-scale 0.5",
      error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->windowWidth, 1600);
  EXPECT_EQ(cl->windowHeight, 900);
  EXPECT_TRUE(cl->fullscreen);
  EXPECT_FALSE(cl->focusPause);
  EXPECT_FALSE(cl->shadows);
  EXPECT_EQ(cl->screenshotFile, "a.png");
  EXPECT_FLOAT_EQ(cl->renderScale, 0.5f);

  const auto plain = Parse("", error);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->windowWidth, 1280);
  EXPECT_EQ(plain->windowHeight, 720);
  EXPECT_TRUE(plain->focusPause);
  EXPECT_TRUE(plain->shadows);
  EXPECT_EQ(plain->renderScale, 0);  // chosen from the frame times

  struct Row {
    const char* line;
    const char* message;
  };
  // Each message is only a fragment searched for in the error, so the wording around it may change
  // freely.
  const Row rows[] = {
      {"--window 1280", "--window takes WIDTHxHEIGHT"},
      {"--window 12x720", "--window takes WIDTHxHEIGHT"},
      {"--window 1280x-720", "--window takes WIDTHxHEIGHT"},
      {"--window", "--window needs a value"},
      {"--screenshot a.png", "--screenshot needs --seconds"},
      {"--headless --seconds 1 --screenshot a.png", "cannot be used with --headless"},
      {"--render-scale 0.1", "--render-scale takes a fraction"},
      {"--render-scale 1.5", "--render-scale takes a fraction"},
      {"--render-scale half", "--render-scale takes a fraction"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    // Without this, a message left by the row before could satisfy the search below.
    error.clear();
    EXPECT_FALSE(Parse(r.line, error));
    EXPECT_NE(error.find(r.message), std::string::npos) << error;
  }
}

// The shipped environments' high-end materials draw each box as its surface does without one,
// and their low-end ones in the same colour without the pattern.
TEST(DesktopScene, ShippedMaterialsDrawTheSurfacesOrTheirFlatVariant) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  for (const EnvironmentDef& env : catalogue.value->environments) {
    // Points into env rather than copying, so the map is valid only while the catalogue lives. The
    // ground goes in first, and a later box of the same name would replace it.
    std::map<std::string, const BoxDef*> boxes{{env.ground.name, &env.ground}};
    for (const auto* list : {&env.walls, &env.crates, &env.buildings, &env.props})
      for (const BoxDef& b : *list) boxes[b.name] = &b;
    auto material = [&env](const std::string& name) {
      for (const MaterialDef& m : env.materials)
        if (m.name == name) return Material{m.name, m.color, m.look};
      return Material{};
    };
    for (const MaterialSwitcherDef& s : env.materialSwitchers) {
      SCOPED_TRACE(env.name + " " + s.object);
      // A switcher that names an object in none of the lists makes at() throw, which fails the
      // test.
      const SceneBox plain = DesktopScene::BoxOf(*boxes.at(s.object), env.name);
      // Both copies start from the surface's own box, so a difference found below comes from
      // DrawWith.
      SceneBox high = plain, low = plain;
      DesktopScene::DrawWith(material(s.highEndMaterial), s.object, high);
      DesktopScene::DrawWith(material(s.lowEndMaterial), s.object, low);
      EXPECT_EQ(high.look, plain.look);
      EXPECT_EQ(low.look, SurfaceLook::Plain);
      for (const SceneBox* b : {&high, &low}) {
        EXPECT_NEAR(b->color.r, plain.color.r, 1e-4);
        EXPECT_NEAR(b->color.g, plain.color.g, 1e-4);
        EXPECT_NEAR(b->color.b, plain.color.b, 1e-4);
      }
    }
  }
}

TEST(DesktopScene, SurfacesGiveTheirLooks) {
  struct Row {
    const char* name;
    const char* surface;
    const char* environment;
    SurfaceLook look;
  };
  // Neither the name nor the environment decides alone: concrete turns to sand for the desert's
  // Ground, but not for its Wall 3 or for the freight Ground.
  const Row rows[] = {
      {"Ground", "Concrete", "DesertEnvironment", SurfaceLook::Sand},
      {"Ground", "Concrete", "FreightEnvironment", SurfaceLook::Concrete},
      {"Dune", "Sand", "", SurfaceLook::Sand},
      {"Container", "Metal", "DesertEnvironment", SurfaceLook::Metal},
      {"Wall 3", "Concrete", "DesertEnvironment", SurfaceLook::Concrete},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    BoxDef box;
    box.name = r.name;
    box.surface = r.surface;
    box.position = {1, 2, 3};
    box.size = {4, 1, 2};
    const SceneBox b = DesktopScene::BoxOf(box, r.environment);
    EXPECT_EQ(b.look, r.look);
    // Position plus half the size on each axis: 1 + 4/2 = 3, 2 + 1/2 = 2.5, 3 + 2/2 = 4.
    EXPECT_EQ(b.model.MultiplyPoint3x4({0.5f, 0.5f, 0.5f}), Vector3(3, 2.5f, 4)) << "the unit cube's corner";
  }
}

}  // namespace
}  // namespace gv::test
