#pragma once

#include <string>
#include <vector>

#include "progress/TestingPurpose.hpp"
#include "platform/core/Core.hpp"

namespace gv {

class LevelsHandler;

// Lives in each gameplay environment scene: activates the level object of the current level and
// adds the shared gameplay controller scene on top.
class AdditiveSceneLoader : public Behaviour {
 public:
  static constexpr const char* kControllerScene = "Gunvale Controller";
  static inline Handle<AdditiveSceneLoader> Instance;

  std::vector<Handle<LevelsHandler>> Levels;  // index = level index
  TestingPurpose testingPurpose;

  void LoadLevel(int levelIndex);
  void LoadSceneAdditively(const std::string& sceneName);

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
};

}  // namespace gv
