/*
 * Checks how scenes replace or join each other, using objects that log their own Awake and
 * OnDestroy. Scenes registers three builders by name; LoadScene only queues a request, and the
 * next Step carries it out. Probe::log is a static pointer to the test's own vector and has to be
 * set before a Probe wakes, because Awake uses it without a null check.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

class Probe : public Behaviour {
 public:
  static inline std::vector<std::string>* log = nullptr;
  std::string peer;  // wired by the builder before Awake

 protected:
  void Awake() override { log->push_back(name() + " awake, peer " + (GameObject::Find(peer) ? "found" : "missing")); }
  void OnDestroy() override {
    if (log) log->push_back(name() + " destroyed");
  }
};

void Scenes() {
  SceneManager::Register("Menu", [] {
    // The peer named here is created on the next line, yet Awake finds it: Awake runs after the
    // whole builder has finished.
    GameObject::Create("MenuRoot")->AddComponent<Probe>()->peer = "MenuCamera";
    GameObject::Create("MenuCamera");
  });
  SceneManager::Register("Level", [] { GameObject::Create("LevelRoot")->AddComponent<Probe>()->peer = "MenuRoot"; });
  SceneManager::Register("Controller", [] {
    GameObject::Create("Hud")->AddComponent<Probe>()->peer = "LevelRoot";
  });
}

TEST(Scene, SingleReplacesAdditiveAddsPersistentObjectsSurvive) {
  std::vector<std::string> log;
  TestWorld tw;
  Probe::log = &log;
  Scenes();
  GameObject* services = GameObject::Create("Services");
  GameObject::DontDestroyOnLoad(services);

  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr) << "loads at the end of the frame";
  tw.Step();
  SceneManager::LoadScene("Level");
  tw.Step();
  SceneManager::LoadScene("Controller", LoadSceneMode::Additive);
  tw.Step();

  // LevelRoot misses MenuRoot because the old scene is destroyed before the new one wakes; Hud
  // finds LevelRoot because an additive load keeps it.
  EXPECT_EQ(log, (std::vector<std::string>{"MenuRoot awake, peer found", "MenuRoot destroyed",
                                           "LevelRoot awake, peer missing", "Hud awake, peer found"}));
  // Level and Controller count; the persistent object adds no scene of its own.
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
  EXPECT_NE(GameObject::Find("Services"), nullptr);
  ASSERT_EQ(tw.TraceOfKind("scene").size(), 3u);
  // Three steps at 60 frames a second give 3 / 60 = 0.05 s.
  EXPECT_EQ(tw.TraceOfKind("scene")[2].dump(), R"({"t":0.05,"rt":0.05,"kind":"scene","name":"Controller","mode":"additive"})");
  Probe::log = nullptr;  // the world's own end is not part of this story
}

TEST(Scene, UnknownSceneIsRefusedAndNothingChanges) {
  TestWorld tw;
  EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
  tw.Step();
  EXPECT_EQ(SceneManager::sceneCount(), 0);
  EXPECT_TRUE(tw.TraceOfKind("scene").empty());
}

}  // namespace
}  // namespace gv::test
