#include "menus/VibrationTest.hpp"

#include <gtest/gtest.h>

#include "menus/VibrationController.hpp"
#include "menus/VibrationManager.hpp"
#include "platform/device/Device.hpp"
#include "platform/core/Log.hpp"
#include "progress/DataSaver.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// A phone's vibrator that writes down what it is asked and refuses effects when told to.
class RecordingVibrator : public Vibrator {
 public:
  bool refuseEffects = false;
  std::vector<std::string> calls;

  bool VibrateOneShot(int64_t ms, int) override {
    calls.push_back("oneShot " + std::to_string(ms));
    return !refuseEffects;
  }
  bool VibrateWaveform(const std::vector<int64_t>& pattern, int repeat) override {
    calls.push_back("waveform " + std::to_string(pattern.size()) + " " + std::to_string(repeat));
    return !refuseEffects;
  }
  void Vibrate(int64_t ms) override { calls.push_back("vibrate " + std::to_string(ms)); }
  void Vibrate(const std::vector<int64_t>& pattern, int repeat) override {
    calls.push_back("pattern " + std::to_string(pattern.size()) + " " + std::to_string(repeat));
  }
  void Cancel() override { calls.push_back("cancel"); }
};

// What a pulse, a pattern and a cancel reach on each kind of device: the newer effects where the
// system has them, the plain calls where it has not or refuses, and off the phone the generic
// pulse only.
TEST(VibrationController, PulsesAndPatternsTakeTheDevicesOwnPathAndFallBack) {
  struct Case {
    const char* device;
    bool android, hasVibrator, api26, refuse;
    std::vector<std::string> calls;
    int genericPulses;
  };
  const std::vector<Case> cases = {
      {"api 26 phone", true, true, true, false, {"oneShot 20", "waveform 4 -1", "cancel"}, 0},
      {"api 26 phone refusing effects", true, true, true, true,
       {"oneShot 20", "vibrate 20", "waveform 4 -1", "pattern 4 -1", "cancel"}, 0},
      {"older phone", true, true, false, false, {"vibrate 20", "pattern 4 -1", "cancel"}, 0},
      {"phone without a vibrator", true, false, true, false, {}, 1},
      {"desktop", false, true, true, false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    GameWorld game;
    RecordingVibrator vibrator;
    vibrator.refuseEffects = c.refuse;
    auto* controller = GameObject::Create("VibrationController")->AddComponent<VibrationController>();
    game.Step();  // its first frame finds no phone here
    controller->isAndroid = c.android;
    controller->vibrator = c.hasVibrator ? &vibrator : nullptr;
    controller->isApiLevel26OrAbove = c.api26;
    controller->VibrateDevice(20);
    controller->VibratePattern({0, 100, 50, 200}, -1);
    controller->CancelVibration();
    EXPECT_EQ(vibrator.calls, c.calls);
    EXPECT_EQ(game.TraceOfKind("vibrate").size(), static_cast<size_t>(c.genericPulses));
  }
}

// Every haptics operation reaches the plugin only while the stored haptics setting is on.
TEST(VibrationManager, ActsOnlyWithHapticsOnAndStartsThePluginWhenMade) {
  for (int heptic : {1, 0}) {
    SCOPED_TRACE(heptic);
    GameWorld game;
    Haptics::ResetForTesting();
    DataSaver::Heptic = heptic;
    GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
    EXPECT_TRUE(Haptics::initialised());
    VibrationManager::Vibrate();
    VibrationManager::Vibrate(30);
    VibrationManager::Vibrate({0, 40}, 0);
    VibrationManager::Vibrate({0, 40}, {0, 255}, -1);
    VibrationManager::SpecialVibrate(SpecialVibrationTypes::Peek);
    VibrationManager::SpecialVibrate(SpecialVibrationTypes::Nope);
    VibrationManager::SpecialVibrate(SpecialVibrationTypes::Pop);
    VibrationManager::StopVibration();
    std::vector<std::string> ops;
    for (const auto& r : game.TraceOfKind("haptics")) ops.push_back(r["op"]);
    const std::vector<std::string> all = {"Init", "Vibrate", "Vibrate", "VibratePattern", "VibratePattern",
                                          "VibratePeek", "VibrateNope", "VibratePop", "Cancel"};
    EXPECT_EQ(ops, heptic == 1 ? all : std::vector<std::string>{"Init"});
  }
}

// The test panel's pattern text: spaces go, commas split, every part a 64-bit integer or the
// whole press fails (logged, nothing played).
TEST(VibrationTestPanel, APatternOfWholeMillisecondsPlaysOnceAndAnythingElseFailsOnlyThePress) {
  struct Case { const char* text; std::optional<std::vector<int64_t>> pattern; };
  const Case cases[] = {
      {"0, 100, 50,200", std::vector<int64_t>{0, 100, 50, 200}},
      {" 250 ", std::vector<int64_t>{250}},
      {"9223372036854775807", std::vector<int64_t>{INT64_MAX}},
      {"100,abc", std::nullopt},
      {"100,,50", std::nullopt},
      {"", std::nullopt},
      {"1.5", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(VibrationTest::ParsePattern(c.text), c.pattern);
  }
  GameWorld game;
  std::string log;
  Log::SetSink([&log](Log::Level, std::string_view line) { (log += line) += "\n"; });
  auto* test = GameObject::Create("VibrationTestPanel")->AddComponent<VibrationTest>();
  test->inputValue = "100,abc";
  test->TapVibratePattern();
  EXPECT_TRUE(game.TraceOfKind("haptics").empty());
  Log::SetSink({});
  EXPECT_NE(log.find("\"100,abc\" is not a pattern"), std::string::npos) << log;
  test->inputValue = "0, 80, 40, 80";
  test->TapVibratePattern();
  const auto played = game.TraceOfKind("haptics");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]["op"], "VibrateAndroid");
  EXPECT_EQ(played[0]["args"].dump(), "[[0,80,40,80],-1]");
}

}  // namespace
}  // namespace gv::test
