#include "enemies/Spawner.hpp"

#include <string>

#include "enemies/FloatingText.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Random.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

void Spawner::SpawnText(Transform* enemyHead) {
  if (isCooldown) return;
  ++hitCount;
  if (hitCount > kBurst) return;
  Spawn(enemyHead);
  if (hitCount == kBurst) {
    isCooldown = true;
    StartCoroutine(Cooldown());
  }
}

Routine Spawner::Cooldown() {
  co_await wait(cooldownDuration);
  hitCount = 0;
  isCooldown = false;
}

void Spawner::Spawn(Transform* enemyHead) {
  if (!TextFloat || enemyHead == nullptr) return;
  FloatingText* text = TextFloat();
  if (text == nullptr) return;
  Transform* t = text->transform();
  const Vector3 start = enemyHead->position() + Vector3::up * kRise;
  t->SetPosition(start);
  t->SetRotation(Quaternion::identity);
  text->gameplayHandler = gameplayHandler;
  // 5..19: the upper end is exclusive. Appended rather than concatenated: GCC 12's optimiser warns
  // falsely (-Wrestrict) on a literal + std::string here.
  std::string amount = "+";
  amount += std::to_string(Random::Range(5, 20));
  text->SetText(amount);
  text->SetColor();
  text->gameObject()->SetActive(true);
  const float x = Random::Range(-kSpread, kSpread);
  const float z = Random::Range(-kSpread, kSpread);
  const Vector3 end = start + Vector3(x, 1, z).normalized() * kTravel;
  // The label also destroys itself after its lifetime; destroying an object twice is harmless, and
  // a tween whose target is gone never completes.
  Handle<GameObject> object(text->gameObject());
  Tween::FromTo(start, end, kTravelSeconds, [t](const Vector3& p) { t->SetPosition(p); })
      .SetEase(Ease::OutQuad)
      .SetTarget(text->gameObject())
      .OnComplete([object] {
        if (object) GameObject::Destroy(object.get());
      });
}

}  // namespace gv
