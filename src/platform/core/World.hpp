#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DelayedCalls.hpp"
#include "platform/core/RoutineScheduler.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeSlot.hpp"

namespace gv {

class Behaviour;
class GameObject;
class Object;
class Transform;

// A part of the engine that takes part in the frame (tweens, physics, UI events, audio ...).
// Modules are created on first use through World::module<T>() and run in creation order
// within each phase.
class WorldModule {
 public:
  virtual ~WorldModule() = default;
  virtual void OnFrameStart() {}   // before Start and FixedUpdate: input and UI events
  virtual void OnFixedStep() {}    // after each FixedUpdate pass: physics
  virtual void OnUpdate() {}       // after Update, routines and delayed calls: tweens
  virtual void OnLateUpdate() {}   // after LateUpdate: cameras, rendering
  virtual void OnEndOfFrame() {}   // after destruction and scene loads
};

// Everything that lives: objects, scenes, the clock and the schedulers. One world exists at a
// time; the engine's static facades (Time, SceneManager, GameObject::Create) reach it through
// World::current(). The order of one frame is documented in docs/architecture.md.
class World {
 public:
  static constexpr double kHeadlessFrame = 1.0 / 60.0;  // seconds

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  // [SECTION] Frames
  void Step(double unscaledDelta = kHeadlessFrame);
  void StepFrames(int frames, double unscaledDelta = kHeadlessFrame);
  // Steps whole frames until `seconds` more of the unscaled clock have passed.
  void StepSeconds(double seconds, double unscaledDelta = kHeadlessFrame);

  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }

  // [SECTION] Objects
  GameObject* CreateObject(std::string name, Transform* parent, bool active);
  void Destroy(Object* object);
  void DontDestroyOnLoad(GameObject* object);
  const std::vector<GameObject*>& objects() const { return objectOrder_; }
  // Changes with every object created, in this world or any other: whoever keeps what they found
  // among the objects knows from it whether a new one may have come since.
  uint64_t creationStamp() const { return creationStamp_; }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // While a batch is open, Awake and OnEnable wait; closing the last batch runs them in
  // creation order for every object active in the hierarchy. Scene builders run inside one, so
  // every object of a scene exists and is wired before the first Awake.
  class Batch {
   public:
    explicit Batch(World& world) : world_(world) { ++world_.batchDepth_; }
    ~Batch() { world_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    World& world_;
  };

  // [SECTION] Scenes
  bool RequestSceneLoad(const std::string& name, LoadSceneMode mode);
  void RequestSceneUnload(const std::string& name);
  Scene* activeScene() const;
  Scene* sceneByName(const std::string& name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  void AddSceneLoadedListener(SceneManager::Listener listener) { sceneListeners_.push_back(std::move(listener)); }

  // [SECTION] Modules
  template <class T>
  T& module();

  // [SECTION] Internal: called by GameObject, Behaviour and Transform
  void OnComponentAdded(GameObject* owner, Behaviour* behaviour);
  void OnActiveChanged(GameObject* object);
  void OnBehaviourEnabledChanged(Behaviour* behaviour);
  void OnParentChanged(GameObject* object) { OnActiveChanged(object); }

 private:
  void EndBatch();
  void Propagate(GameObject* object, bool parentActive, std::vector<Behaviour*>& woken,
                 std::vector<Behaviour*>& slept);
  void Wake(Behaviour* b);
  void Sleep(Behaviour* b);
  void RunStarts();
  template <class Fn>
  void ForEachRunning(uint8_t phase, Fn fn);
  void EndOfFrame();
  void DestroyPending();
  void DestroyNow(GameObject* object);
  void ApplySceneRequests();
  void LoadNow(const std::string& name, LoadSceneMode mode);
  void UnloadNow(Scene* scene);
  void ForgetDestroyed();
  void DestroyEverything();

  Clock clock_;
  RoutineScheduler routines_{clock_};
  DelayedCalls delayedCalls_{clock_};

  std::vector<std::unique_ptr<GameObject>> owned_;  // creation order
  std::vector<GameObject*> objectOrder_;            // the same, for iteration
  bool objectsFreed_ = false;                       // owned_ has gaps that ForgetDestroyed closes
  uint64_t creationStamp_ = 0;
  // The update order, with beside each behaviour what the frame's passes need to know without
  // looking at it (most behaviours sit on inactive objects or leave the callbacks empty): the
  // callbacks its class leaves empty, whether Start has run and whether it is disabled (no
  // OnEnable in force). The flags are a list of their own, a byte a behaviour, so that a pass
  // reads eight of them at a time and steps over the behaviours it skips without visiting them.
  static constexpr uint8_t kStarted = 8;
  static constexpr uint8_t kDisabled = 16;
  void NoteEnabled(Behaviour* b, bool enableCalled);
  void Forget(Behaviour* b);  // leaves the update order (at the end of the frame's destruction)
  std::vector<Behaviour*> behaviours_;  // registration order: the update order; null once destroyed,
                                        // until ForgetDestroyed
  std::vector<uint8_t> behaviourFlags_;  // the same places: Behaviour::kEmpty* bits, kStarted, kDisabled
  // Behaviours enabled since they registered whose Start has not run: the frame's start walks
  // these, not the whole update order. Entries may repeat or have been disabled since.
  std::vector<Behaviour*> startsDue_;
  bool behaviourGaps_ = false;          // some entries are null
  std::vector<ObjectId> destroyQueue_;  // ids: a queued child may go with its parent first
  std::vector<Behaviour*> heldWakes_;
  int batchDepth_ = 0;

  struct SceneRequest {
    std::string name;
    LoadSceneMode mode;
    bool unload;
  };
  std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is DontDestroyOnLoad, never "active"
  std::vector<SceneRequest> sceneRequests_;
  Scene* building_ = nullptr;
  int nextSceneHandle_ = 1;
  std::vector<SceneManager::Listener> sceneListeners_;

  std::vector<std::unique_ptr<WorldModule>> modules_;
  std::vector<WorldModule*> moduleBySlot_;  // by TypeSlot: asked for many times a frame
};

template <class T>
T& World::module() {
  const size_t slot = TypeSlot::Of<T>();
  if (slot < moduleBySlot_.size() && moduleBySlot_[slot]) return *static_cast<T*>(moduleBySlot_[slot]);
  auto created = std::make_unique<T>();
  T* raw = created.get();
  modules_.push_back(std::move(created));
  if (moduleBySlot_.size() <= slot) moduleBySlot_.resize(slot + 1, nullptr);
  moduleBySlot_[slot] = raw;
  return *raw;
}

}  // namespace gv

#include "platform/core/GameObject.hpp"

namespace gv {

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (GameObject* o : objectOrder_) {
    if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
    for (T* t : o->GetComponents<T>()) found.push_back(t);
  }
  return found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (GameObject* o : objectOrder_) {
    if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy())) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace gv
