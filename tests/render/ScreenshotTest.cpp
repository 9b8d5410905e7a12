// The window's frame checked without a person: a screenshot of level 2 under a virtual X server
// with Mesa's software GL. Skipped where the game was built without the window or xvfb-run is
// missing.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "support/Process.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace gv::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;  // pixels
// Seconds of the unscaled clock: past the loading panel, the soldier at its first stop.
constexpr const char* kShotSeconds = "10";

bool HasXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The game binary run through `wrapper` (a command and its arguments put before the binary).
ProcessResult RunWrapped(const std::string& wrapper, const std::string& arguments) {
  TempDir io;
  const auto out = io.path() / "out", err = io.path() / "err";
  const std::string command =
      wrapper + " " + GUNVALE_BINARY + " " + arguments + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  ProcessResult r;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  return r;
}

#ifdef GUNVALE_HAS_RENDER
constexpr bool kBuiltWithWindow = true;
#else
constexpr bool kBuiltWithWindow = false;
#endif

// A virtual X server of the window's size. Mesa, X11 and SDL keep memory at exit, so the leak
// checker is off for the game run under it.
const std::string kUnderXvfb = "xvfb-run -a -s \"-screen 0 " + std::to_string(kWidth) + "x" +
                               std::to_string(kHeight) +
                               "x24\" env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // top row first
  const unsigned char* at(int x, int y) const {
    return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
  }
};

Picture ReadPng(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
  if (!data) return p;
  p.rgb.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
  stbi_image_free(data);
  return p;
}

// The mean colour of the pixels in [x0, x1) x [y0, y1) (rows from the top) that `keep` accepts.
template <class Keep>
std::array<double, 3> Mean(const Picture& p, int x0, int y0, int x1, int y1, Keep keep) {
  std::array<double, 3> sum{};
  double n = 0;
  for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
      if (!keep(x, y)) continue;
      for (int c = 0; c < 3; ++c) sum[static_cast<size_t>(c)] += p.at(x, y)[c];
      ++n;
    }
  for (double& s : sum) s /= std::max(1.0, n);
  return sum;
}

TEST(Screenshot, LevelTwoAtTheFirstStopShowsAWorldAndAVisiblePauseButton) {
  if (!HasXvfb() || !kBuiltWithWindow) GTEST_SKIP() << "needs xvfb-run and a build with the window";
  TempDir dir;
  const auto shot = dir.path() / "level2.png", dump = dir.path() / "level2.json";
  const ProcessResult r =
      RunWrapped(kUnderXvfb, "--level 2 --seconds " + std::string(kShotSeconds) + " --data-dir " +
                                 (dir.path() / "data").string() + " --screenshot " + shot.string() +
                                 " --dump " + dump.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto state = nlohmann::json::parse(ReadFile(dump));
  EXPECT_TRUE(state["player"]["isInCover"]) << "the soldier has not reached his first stop";
  const Picture p = ReadPng(shot);
  ASSERT_EQ(p.width, kWidth);
  ASSERT_EQ(p.height, kHeight);

  // Not blank and not one colour: a drawn world has many.
  std::set<uint32_t> colours;
  for (int y = 0; y < p.height; y += 4)
    for (int x = 0; x < p.width; x += 4) {
      const unsigned char* c = p.at(x, y);
      colours.insert(static_cast<uint32_t>(c[0]) << 16 | static_cast<uint32_t>(c[1]) << 8 | c[2]);
    }
  EXPECT_GT(colours.size(), 50u);

  // The pause button is drawn where the dump says it is: its pixels differ from the frame around.
  nlohmann::json rect;
  for (const auto& o : state["ui"]["active"])
    if (o["path"].get<std::string>().ends_with("/PauseButton")) rect = o["rect"];
  ASSERT_TRUE(rect.is_array()) << "no PauseButton among the active UI objects";
  const int x0 = rect[0].get<int>(), w = rect[2].get<int>(), h = rect[3].get<int>();
  const int y0 = kHeight - rect[1].get<int>() - h;  // the dump's y runs up from the bottom
  const int margin = 12;                            // pixels of the frame around the button
  auto inside = [&](int x, int y) { return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h; };
  const auto in = Mean(p, x0 + 4, y0 + 4, x0 + w - 4, y0 + h - 4, [](int, int) { return true; });
  const auto around = Mean(p, x0 - margin, y0 - margin, x0 + w + margin, y0 + h + margin,
                           [&](int x, int y) { return !inside(x, y); });
  const double difference =
      std::abs(in[0] - around[0]) + std::abs(in[1] - around[1]) + std::abs(in[2] - around[2]);
  EXPECT_GT(difference, 30.0) << "inside " << in[0] << "," << in[1] << "," << in[2] << " around " << around[0]
                              << "," << around[1] << "," << around[2];
}

TEST(Screenshot, WithoutADisplayTheRunStopsAndNamesHeadless) {
  if (!kBuiltWithWindow) GTEST_SKIP() << "built without the window";
  TempDir dir;
  const ProcessResult r = RunWrapped("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                     "--seconds 1 --data-dir " + dir.path().string());
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite")) << "the save is not touched";
}

}  // namespace
}  // namespace gv::test
