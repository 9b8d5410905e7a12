#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/CommandLine.hpp"
#include "app/DesktopFrameCap.hpp"
#include "app/DesktopUrlOpener.hpp"
#include "support/Process.hpp"

namespace gv::test {
namespace {

// The window keeps to the quality level's frame rate, to 60 before one is chosen, and never waits
// when the frame already took its share; --no-frame-cap turns the cap (and vsync) off.
TEST(DesktopFrameCap, FramesKeepToTheQualityRateElseSixty) {
  struct Row {
    int quality;
    double spent, wait;  // seconds
  };
  const Row rows[] = {{60, 0.004, 1.0 / 60 - 0.004}, {30, 0.004, 1.0 / 30 - 0.004}, {-1, 0.004, 1.0 / 60 - 0.004},
                      {0, 0, 1.0 / 60}, {60, 0.02, 0}, {30, 1.0 / 30, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.quality << " fps, " << r.spent << " s spent");
    EXPECT_NEAR(DesktopFrameCap::WaitSeconds(r.quality, r.spent), r.wait, 1e-9);
  }
  std::string error;
  const auto capped = CommandLine::Parse({}, error);
  const auto uncapped = CommandLine::Parse({"--no-frame-cap"}, error);
  ASSERT_TRUE(capped && uncapped) << error;
  EXPECT_TRUE(capped->frameCap);
  EXPECT_FALSE(uncapped->frameCap);
}

TEST(DesktopUrlOpener, OnlyWebAddressesAreHandedOver) {
  struct Row {
    const char* url;
    bool opened;
  };
  const Row rows[] = {
      {"https://gunvale.example/privacy-policy", true},
      {"http://gunvale.example", true},
      {"HTTPS://gunvale.example/a?b=1&c=$(id);`id`|x", true},  // one argument: nothing in it runs
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///no-host", false},
      {"https://gunvale.example/a b", false},
      {"https://gunvale.example/\nsecond", false},
      {"ftp://gunvale.example/", false},
      {"", false},
  };
  for (const Row& r : rows) EXPECT_EQ(DesktopUrlOpener::IsWebAddress(r.url), r.opened) << r.url;
}

// The opener program gets the address as its one argument, exactly as given, and the game does not
// wait for it; a refused address or a missing program starts nothing and says so.
TEST(DesktopUrlOpener, TheAddressIsTheProgramsOneArgument) {
  TempDir dir;
  const auto seen = dir.path() / "seen.txt";
  const auto program = dir.path() / "fake-opener";
  std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << "'\n";
  ::chmod(program.c_str(), 0755);
  const std::string url =
      "https://gunvale.example/privacy?a=1&b=$(touch${IFS}" + (dir.path() / "ran").string() + ");`id`";
  {
    DesktopUrlOpener opener(program.string());
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    ASSERT_TRUE(opener.Open(url));
    for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the script's write is complete
  EXPECT_EQ(ReadFile(seen), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ran")) << "the address went through no shell";

  DesktopUrlOpener missing((dir.path() / "no-such-opener").string());
  EXPECT_FALSE(missing.Open("https://gunvale.example/"));
}

}  // namespace
}  // namespace gv::test
