/*
 * Connects a single object with the current World, which is told of creation, destruction,
 * activation and new behaviours, while the object keeps its own components and active flag. The
 * lookups by name, tag or path walk the world's object list afresh on each call and return only
 * objects active in the hierarchy.
 */
#include "platform/core/GameObject.hpp"

#include "platform/core/Assert.hpp"
#include "platform/core/World.hpp"

namespace gv {

GameObject::GameObject(std::string objectName, Scene* scene) : name(std::move(objectName)), scene_(scene) {
  transform_.gameObject_ = this;
}

GameObject::~GameObject() {
  // Components first: they may still look at their object while they go.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
  return World::current().CreateObject(std::move(name), parent, active);
}

void GameObject::Destroy(Object* object) {
  // With no world there is nothing to destroy, so the request is dropped.
  if (World* w = World::currentOrNull()) w->Destroy(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) { World::current().DontDestroyOnLoad(object); }

void GameObject::SetActive(bool active) {
  // Setting the same value again must not notify the world a second time.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::current().OnActiveChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  GV_ASSERT(!destroyPending(), "component added to an object that is being destroyed");
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  // The version moves before the world hears of the behaviour, so code run by that notice cannot
  // match a lookup cached before the addition.
  NoteComponentsChanged();
  if (auto* b = dynamic_cast<Behaviour*>(raw)) World::current().OnComponentAdded(this, b);
}

namespace {

// For "PausePanel/ResumeButton" the slash is at 10: each root named PausePanel is tried and
// ResumeButton looked up from it. A missing or inactive match does not end the search, because
// several roots may share a name.
GameObject* FindPath(const std::string& path) {
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (GameObject* o : World::current().objects()) {
    if (o->transform()->parent() || o->name != rootName || o->destroyPending()) continue;
    Transform* t = slash == std::string::npos ? o->transform() : o->transform()->Find(path.substr(slash + 1));
    if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
  if (nameOrPath.find('/') != std::string::npos) return FindPath(nameOrPath);
  for (GameObject* o : World::current().objects())
    if (o->name == nameOrPath && o->activeInHierarchy() && !o->destroyPending()) return o;
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* o : World::current().objects())
    if (o->tag == tag && o->activeInHierarchy() && !o->destroyPending()) return o;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> found;
  for (GameObject* o : World::current().objects())
    if (o->tag == tag && o->activeInHierarchy() && !o->destroyPending()) found.push_back(o);
  return found;
}

}  // namespace gv
