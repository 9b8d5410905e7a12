/*
 * Prepares the process-wide state a game test relies on, then drives the game with injected
 * touches and stepped frames. The constructor installs the save before it loads content and
 * configures the services, and registers the scenes last. Content is loaded only when it is not
 * there already, so later worlds in the same process reuse it.
 */
#include "support/GameWorld.hpp"

#include <gtest/gtest.h>

#include "app/Scenes.hpp"
#include "app/ScriptRunner.hpp"
#include "level/GameContent.hpp"
#include "platform/input/Input.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "platform/ui/UI.hpp"
#include "menus/content/MenuContent.hpp"
#include "services/Services.hpp"

namespace gv::test {

GameWorld::GameWorld() : store_(PrefsStore::OpenInMemory()) {
  Prefs::Install(store_.get());
  if (!GameContent::loaded()) {
    std::vector<std::string> errors;
    EXPECT_TRUE(GameContent::Load(ContentCatalogue::DefaultDirectory(), errors)) << errors.front();
  }
  if (!MenuContent::loaded()) {
    std::vector<std::string> errors;
    EXPECT_TRUE(MenuContent::Load(ContentCatalogue::DefaultDirectory(), errors)) << errors.front();
  }
  ConfigureServices(dataDir_.path(), AdFillMode::Fill);
  Scenes::RegisterAll();
}

GameWorld::~GameWorld() {
  GameObject::Destroy(nullptr);
  // The store is freed after this body ends, so the global pointer to it is cleared first.
  Prefs::Install(nullptr);
}

void GameWorld::Press(const std::string& nameOrPath) {
  GameObject* o = FindScriptObject(nameOrPath);
  ASSERT_NE(o, nullptr) << nameOrPath;
  ASSERT_TRUE(o->activeInHierarchy()) << nameOrPath;
  const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
  Input::InjectDown(99, {r.x + r.width / 2, r.y + r.height / 2});
  Input::InjectUp(99);
  Step(2);
}

bool GameWorld::StepUntilScene(const std::string& scene, double seconds) {
  const double end = Time::unscaledTime() + seconds;
  while (Time::unscaledTime() < end) {
    if (SceneManager::GetSceneByName(scene)) return true;
    Step();
  }
  // The scene may have arrived on the step that used up the time.
  return SceneManager::GetSceneByName(scene) != nullptr;
}

}  // namespace gv::test
