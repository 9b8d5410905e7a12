/*
 * Dresses a given object as a level box in one call: surface tag and pose, then the collider, then
 * the component that keeps the authored values.
 */
#include "level/GeometryBox.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider.hpp"

namespace gv {

GeometryBox* GeometryBox::AddTo(GameObject* object, const BoxDef& box) {
  object->tag = box.surface;
  object->transform()->SetPosition(box.position);
  object->transform()->SetEulerAngles(box.rotation);
  object->AddComponent<BoxCollider>()->size = box.size;
  auto* component = object->AddComponent<GeometryBox>();
  component->box = box;
  return component;
}

}  // namespace gv
