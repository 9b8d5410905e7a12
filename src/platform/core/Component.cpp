/*
 * Answers from the owning game object without a null check, so gameObject_ must be set before
 * these are called.
 */
#include "platform/core/Component.hpp"

#include "platform/core/GameObject.hpp"

namespace gv {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->tag == tag; }

}  // namespace gv
