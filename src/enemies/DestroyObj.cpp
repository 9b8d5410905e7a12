/*
 * Counts down by frame time and destroys the owner at or below zero.
 */
#include "enemies/DestroyObj.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace gv {

void DestroyObj::Update() {
  timer -= Time::deltaTime();
  if (timer <= 0) GameObject::Destroy(gameObject());
}

}  // namespace gv
