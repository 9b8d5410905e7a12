#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Anim.hpp"
#include "platform/core/Core.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

// Parses a controller that the test expects to be sound.
inline std::shared_ptr<const AnimatorControllerDef> Controller(const std::string& text) {
  auto result = AnimatorControllerLoader::LoadText(text, "content/animators/test.json");
  if (!result) {
    for (const auto& e : result.errors) ADD_FAILURE() << e.ToString();
    return nullptr;
  }
  return std::make_shared<const AnimatorControllerDef>(std::move(*result.value));
}

// Collects the log lines of a test, and gives the file back at its end.
class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { Log::SetSink({}); }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

// One object with an animator running `text`, in a fresh world.
class AnimatorFixture : public ::testing::Test {
 protected:
  void Load(const std::string& text) {
    object = GameObject::Create("Soldier");
    animator = object->AddComponent<Animator>();
    animator->SetController(Controller(text));
  }
  std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }

  TestWorld world;
  GameObject* object = nullptr;
  Animator* animator = nullptr;
};

}  // namespace gv::test
