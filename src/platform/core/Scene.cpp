/*
 * Answers scene questions for game code and passes loads and unloads to the current World, which
 * queues them until the end of the frame. The only state kept here is the table of builders, which
 * belongs to the process and so outlives a World. A name must be registered before it is loaded:
 * the World checks the table when asked and fetches the builder when it applies the request.
 */
#include "platform/core/Scene.hpp"

#include <map>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"

namespace gv {
namespace {
// Built on first use, so a Register call made during static initialisation finds the map ready.
std::map<std::string, SceneManager::Builder>& Builders() {
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (GameObject* o : World::current().objects())
    if (o->scene() == this && !o->transform()->parent() && !o->destroyPending()) roots.push_back(o);
  return roots;
}

// A second registration under the same name replaces the first.
void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) != 0; }
const SceneManager::Builder* SceneManager::FindBuilder(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return World::current().RequestSceneLoad(name, mode);
}
void SceneManager::UnloadScene(const std::string& name) { World::current().RequestSceneUnload(name); }
Scene* SceneManager::GetActiveScene() { return World::current().activeScene(); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return World::current().sceneByName(name); }

// Scene 0 of the world is the keep-across-loads scene; counting and indexing skip it, as the
// loaded scenes are what callers ask about.
int SceneManager::sceneCount() { return static_cast<int>(World::current().scenes().size()) - 1; }
Scene* SceneManager::GetSceneAt(int index) {
  const auto& scenes = World::current().scenes();
  // With three scenes in the world, indices 0 and 1 give scenes 1 and 2, and index 2 gives null.
  if (index < 0 || index + 1 >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<size_t>(index) + 1].get();
}
void SceneManager::AddLoadedListener(Listener listener) { World::current().AddSceneLoadedListener(std::move(listener)); }

}  // namespace gv
