#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/math/Color.hpp"

namespace gv {

class EnemyLevel;
class Text;

// A floating damage label over a struck enemy: it lives `LifeTime` seconds, may fade out over
// its last second, and keeps turning to face the player. The hit-text spawner makes and moves it.
class FloatingText : public Behaviour {
 public:
  Handle<Text> textMeshPro;
  float LifeTime = 1;  // seconds of game time until the label is destroyed
  bool FadeEnd = false;
  Color TextColor = Color(1, 1, 1, 1);
  InterfaceHandle<EnemyLevel> gameplayHandler;  // set by the spawner
  float alpha = 1;                              // 0..1
  float timeTemp = 0;                           // game time of the first frame, seconds
  std::vector<Color> colors;

  void SetText(const std::string& text);
  // The label takes the first colour of `colors`; without any it keeps its colour.
  void SetColor();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FacePlayer();
};

}  // namespace gv
