#include "menus/PerformanceSettings.hpp"

#include <gtest/gtest.h>

#include "app/Dump.hpp"
#include "app/Scenes.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/device/Device.hpp"
#include "platform/graphics/QualitySettings.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// The machine's memory stands in through the same override as --system-memory; the quality
// values are process-wide, so both are put back.
class Performance : public ::testing::Test {
 protected:
  ~Performance() override {
    SystemInfo::SetSystemMemorySizeForTesting(std::nullopt);
    QualitySettings::Reset();
    Dump::ClearSections();
  }
};

// The memory bands at their edges, and what the first frame of the process's one instance sets
// (the quality level and the frame rate) and the dump shows.
TEST_F(Performance, TheMemoryBandChoosesTheProfileItsQualityAndItsFrameRate) {
  struct Case { int memoryMB, profile, quality, fps; };
  const Case cases[] = {
      {512, 0, 0, 30},   {1024, 0, 0, 30}, {1025, 1, 0, 30}, {2048, 1, 0, 30}, {2950, 2, 1, 30},
      {3072, 2, 1, 30},  {3073, 3, 2, 30}, {4096, 3, 2, 30}, {4097, 4, 3, 60}, {6144, 4, 3, 60},
      {6145, 5, 3, 60},  {8000, 5, 3, 60},
  };
  Scenes::AddDumpSections();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memoryMB);
    SystemInfo::SetSystemMemorySizeForTesting(c.memoryMB);
    QualitySettings::Reset();
    GameWorld game;
    SceneManager::LoadScene(MenuScenes::kSplash);
    game.Step(3);
    ASSERT_TRUE(PerformanceSettings::Instance);
    EXPECT_EQ(PerformanceSettings::Instance->profileIndex(), c.profile);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.quality);
    EXPECT_EQ(QualitySettings::targetFrameRate(), c.fps);
    const auto dump = Dump::Capture();
    EXPECT_EQ(dump["performance"].dump(), nlohmann::ordered_json({{"memoryMB", c.memoryMB}, {"profile", c.profile},
                                                                  {"quality", c.quality}, {"fps", c.fps}}).dump());
  }
}

// One instance for the process: it survives the menu's load, a second one made later goes, and
// the system's low-memory notice reaches it.
TEST_F(Performance, OneInstanceSurvivesSceneLoadsAndHearsTheLowMemoryNotice) {
  GameWorld game;
  SceneManager::LoadScene(MenuScenes::kSplash);
  game.Step(2);
  Handle<PerformanceSettings> first = PerformanceSettings::Instance;
  ASSERT_TRUE(first);
  SceneManager::LoadScene("MainMenu");
  game.Step(2);
  EXPECT_TRUE(first) << "kept across the menu's load";
  GameObject::Create("SecondPerformanceSettings")->AddComponent<PerformanceSettings>();
  game.Step(2);
  EXPECT_EQ(World::current().FindObjectsOfType<PerformanceSettings>(true).size(), 1u);
  EXPECT_EQ(PerformanceSettings::Instance.get(), first.get());

  std::string log;
  Log::SetSink([&log](Log::Level, std::string_view line) { (log += line) += "\n"; });
  Device::NotifyLowMemory();
  Log::SetSink({});
  EXPECT_NE(log.find("low on memory"), std::string::npos) << log;
  EXPECT_EQ(game.TraceOfKind("lowMemory").size(), 1u);
}

}  // namespace
}  // namespace gv::test
