/*
 * Shows the level object picked by the testing settings or the saved progress, then stacks the
 * shared controller scene on the environment.
 */
#include "level/AdditiveSceneLoader.hpp"

#include "level/LevelsHandler.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void AdditiveSceneLoader::Start() {
  LoadLevel(testingPurpose.isTesting ? testingPurpose.TestingLevelIndex : DataSaver::currentLevel);
  LoadSceneAdditively(kControllerScene);
}

void AdditiveSceneLoader::LoadLevel(int levelIndex) {
  // With three entries, indices 0 to 2 pass; 3 or -1 only logs, and Start still adds the
  // controller scene.
  if (levelIndex < 0 || levelIndex >= static_cast<int>(Levels.size())) {
    Log::Warning(Cat("level index ", levelIndex, " has no level object in this environment; none is shown"));
    return;
  }
  if (LevelsHandler* level = Levels[static_cast<size_t>(levelIndex)]) level->gameObject()->SetActive(true);
}

void AdditiveSceneLoader::LoadSceneAdditively(const std::string& sceneName) {
  SceneManager::LoadScene(sceneName, LoadSceneMode::Additive);
}

}  // namespace gv
