#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Core.hpp"

namespace gv::test {

// The headless test world: a fresh World for one test, frames of 1/60 s, and the trace
// records of the test kept in memory.
class TestWorld {
 public:
  TestWorld();
  ~TestWorld();

  World& world() { return world_; }
  void Step(int frames = 1) { world_.StepFrames(frames); }
  void StepSeconds(double seconds) { world_.StepSeconds(seconds); }

  const std::vector<nlohmann::ordered_json>& trace() const { return trace_; }
  std::vector<nlohmann::ordered_json> TraceOfKind(const std::string& kind) const;

 private:
  World world_;
  std::vector<nlohmann::ordered_json> trace_;
};

// Records lifecycle calls into a shared list as "name:Callback".
class Recorder : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  bool recordFrames = true;  // FixedUpdate, Update and LateUpdate too

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { if (recordFrames) Note("FixedUpdate"); }
  void Update() override { if (recordFrames) Note("Update"); }
  void LateUpdate() override { if (recordFrames) Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(name() + ":" + what);
  }
};

}  // namespace gv::test
