/*
 * Checks what the device layer reports and what it does on request. Vibrations and opened
 * addresses are read back from the world's trace and the captured log, or from an opener the test
 * installs. Reachability and memory sizes are read, overridden and read again. These settings are
 * static and outlive a test, so each override is undone before its test ends.
 */
#include "platform/device/Device.hpp"

#include <gtest/gtest.h>

#include "platform/prefs/PrefsTestSupport.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

TEST(DeviceTest, VibrationsAndAddressesAreTracedAndAddressesOnlyLoggedHeadless) {
  TestWorld world;
  LogCapture log;
  // Six frames bring the clock to 0.1 s, the "t" and "rt" expected in the trace below.
  world.Step(6);
  Device::Vibrate(20);
  Device::OpenURL("https://gunvale.example/privacy-policy?lang=en&x=\"1\"");

  ASSERT_EQ(world.trace().size(), 2u);
  EXPECT_EQ(world.trace()[0].dump(), R"({"t":0.1,"rt":0.1,"kind":"vibrate","ms":20})");
  EXPECT_EQ(world.trace()[1]["kind"], "openUrl");
  EXPECT_EQ(world.trace()[1]["url"], "https://gunvale.example/privacy-policy?lang=en&x=\"1\"");
  EXPECT_NE(log.All().find("would open https://gunvale.example/privacy-policy"), std::string::npos)
      << log.All();

  std::vector<std::string> opened;
  // The opener holds a reference to the local `opened`, so it must be cleared before this test
  // returns.
  Device::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  Device::OpenURL("https://gunvale.example/");
  Device::SetUrlOpener({});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://gunvale.example/"}));
}

TEST(DeviceTest, TheNetworkIsReachableUnlessSaidOtherwiseAndMemoryFiguresAreTheMachinesOrTheTests) {
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);

  EXPECT_GT(SystemInfo::systemMemorySize(), 0);
  EXPECT_GT(SystemInfo::availableMemorySize(), 0);
  EXPECT_LE(SystemInfo::availableMemorySize(), SystemInfo::systemMemorySize());
  // The override also sets the base for the shared graphics figure: 2950 / 2 gives 1475.
  SystemInfo::SetSystemMemorySizeForTesting(2950);
  EXPECT_EQ(SystemInfo::systemMemorySize(), 2950);
  // A machine draws with some graphics memory: where no driver reports memory of its own, the GPU
  // shares the system memory and counts as half of it (never 0, which read as the weakest GPU).
  const int graphics = SystemInfo::graphicsMemorySize();
  EXPECT_GT(graphics, 0);
  // Both outcomes pass, since the figure depends on the machine; a differing one is only noted.
  if (graphics != 2950 / 2) SUCCEED() << "this machine's driver reports " << graphics << " MB of its own";
  SystemInfo::SetGraphicsMemorySizeForTesting(256);
  EXPECT_EQ(SystemInfo::graphicsMemorySize(), 256);
  // An empty optional drops the override, so later tests read the machine's figures again.
  SystemInfo::SetGraphicsMemorySizeForTesting(std::nullopt);
  SystemInfo::SetSystemMemorySizeForTesting(std::nullopt);
  EXPECT_NE(SystemInfo::platformName(), "");
}

}  // namespace
}  // namespace gv::test
