#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gv {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: the objects its builder made, and those created into it later. Objects kept
// across loads (`GameObject::DontDestroyOnLoad`) sit in the world's "DontDestroyOnLoad" scene.
class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  std::string name_;
  int handle_;
  bool loaded_ = false;
};

// Scenes are C++ builders registered by name; the builder creates the scene's objects and wires
// their references. Loading replaces (single) or adds to (additive) the loaded scenes at the end
// of the frame in which it was asked for, so nothing being iterated changes under a caller.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Returns false (and logs) for a name no builder was registered under.
  static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void UnloadScene(const std::string& name);

  static Scene* GetActiveScene();
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  // Called after each load has been applied (the scene's Awake and OnEnable have run).
  using Listener = std::function<void(Scene&, LoadSceneMode)>;
  static void AddLoadedListener(Listener listener);

  static const Builder* FindBuilder(const std::string& name);
};

}  // namespace gv
