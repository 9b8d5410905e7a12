#include "enemies/FloatingText.hpp"

#include "enemies/EnemyLevel.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Text.hpp"
#include "player/CharacterActions.hpp"

namespace gv {

void FloatingText::Awake() {
  RegisterMethod("DestroySelf", [this] { GameObject::Destroy(gameObject()); });
}

void FloatingText::Start() {
  timeTemp = Time::time();
  Invoke("DestroySelf", LifeTime);
}

void FloatingText::SetText(const std::string& text) {
  if (textMeshPro) textMeshPro->text = text;
}

void FloatingText::SetColor() {
  if (colors.empty()) return;  // an authored label without colours must not read past its list
  TextColor = colors[0];
  if (textMeshPro) textMeshPro->color = TextColor;
}

void FloatingText::Update() {
  const float now = Time::time();
  // A linear fade to 0 over the last second of its life.
  if (FadeEnd && now >= timeTemp + LifeTime - 1) alpha = timeTemp + LifeTime - now;
  if (textMeshPro) textMeshPro->color = Color(TextColor.r, TextColor.g, TextColor.b, alpha);
  FacePlayer();
}

void FloatingText::FacePlayer() {
  if (!gameplayHandler) return;
  CharacterActions* player = gameplayHandler->Soldier();
  if (player != nullptr) transform()->LookAt(player->transform()->position());
}

}  // namespace gv
