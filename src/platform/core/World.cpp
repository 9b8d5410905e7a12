// The world: objects, their lifecycle, the frame, destruction and scene loads.
//
// [SECTION] Construction and the current world
// [SECTION] The frame
// [SECTION] Creation, activation and the lifecycle callbacks
// [SECTION] Destruction
// [SECTION] Scenes
#include "platform/core/World.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/Assert.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/core/WallClock.hpp"

namespace gv {
namespace {
// Set by the constructor and cleared by the destructor; World::current() reads it.
World* g_current = nullptr;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

// [SECTION] Construction and the current world

World::World() {
  GV_ASSERT(g_current == nullptr, "a second World was created while one exists");
  g_current = this;
  // Scene 0 for the whole life of the world. Scene lookups, unloads and single loads rely on it
  // staying at that index.
  auto persistent = std::make_unique<Scene>(kPersistentSceneName, 0);
  persistent->loaded_ = true;
  scenes_.push_back(std::move(persistent));
  // The function captures this world, so the destructor has to take it out of the trace again.
  Trace::SetClock([this](double& t, double& rt) {
    t = clock_.time();
    rt = clock_.unscaledTime();
  });
}

World::~World() {
  // Objects go first, while the modules and the current-world pointer are still there for their
  // OnDisable and OnDestroy callbacks.
  DestroyEverything();
  modules_.clear();
  moduleBySlot_.clear();
  Trace::SetClock(nullptr);
  if (g_current == this) g_current = nullptr;
}

World& World::current() {
  GV_ASSERT(g_current != nullptr, "engine used with no World: create one first (tests: a TestWorld)");
  return *g_current;
}

World* World::currentOrNull() { return g_current; }

// [SECTION] The frame

namespace {

// The first place at or after `i` (below `count`) whose flags, masked by `mask`, equal `want`;
// `count` when there is none. Eight places are tested at once: a byte of the masked word that
// equals `want` is a zero byte of its difference.
size_t NextRunning(const uint8_t* flags, size_t i, size_t count, uint8_t mask, uint8_t want) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const uint64_t masks = kOnes * mask, wants = kOnes * want;
  while (i + 8 <= count) {
    uint64_t word;
    std::memcpy(&word, flags + i, 8);
    const uint64_t diff = (word & masks) ^ wants;
    if (((diff - kOnes) & ~diff & kHighs) != 0) break;  // one of these eight runs
    i += 8;
  }
  while (i < count && (flags[i] & mask) != want) ++i;
  return i;
}

}  // namespace

template <class Fn>
void World::ForEachRunning(uint8_t phase, Fn fn) {
  // Behaviours added during the pass join the next one; destroyed ones stay in the list, and
  // are skipped, until the end of the frame. The callback may grow the lists: index, not reference.
  const size_t count = behaviours_.size();
  const uint8_t mask = phase | kDisabled | kStarted;
  for (size_t i = NextRunning(behaviourFlags_.data(), 0, count, mask, kStarted); i < count;
       i = NextRunning(behaviourFlags_.data(), i + 1, count, mask, kStarted)) {
    Behaviour* b = behaviours_[i];
    if (!b->enableCalled_ || !b->started_ || b->destroyPending()) continue;
    fn(b);
    if (b->emptyPhases_ & phase) behaviourFlags_[i] |= phase;
  }
}

void World::Step(double unscaledDelta) {
  clock_.BeginFrame(unscaledDelta);
  // The calendar moves with the unscaled clock where a run set it (headless: the simulated one).
  WallClock::OnFrame(clock_.unscaledDeltaTime());
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFrameStart();
  RunStarts();
  while (clock_.NextFixedStep()) {
    ForEachRunning(Behaviour::kEmptyFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnFixedStep();
  }
  clock_.EndFixedSteps();
  ForEachRunning(Behaviour::kEmptyUpdate, [](Behaviour* b) { b->Update(); });
  routines_.Tick();
  delayedCalls_.Tick();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnUpdate();
  ForEachRunning(Behaviour::kEmptyLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnLateUpdate();
  EndOfFrame();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->OnEndOfFrame();
}

void World::StepFrames(int frames, double unscaledDelta) {
  for (int i = 0; i < frames; ++i) Step(unscaledDelta);
}

void World::StepSeconds(double seconds, double unscaledDelta) {
  // The slack absorbs rounding: 1 s in frames of 0.1 s sums to just under 1, and would otherwise
  // take an eleventh frame. The delta must be positive, since only advancing time ends the loop.
  const double end = clock_.unscaledTime() + seconds - 1e-9;
  while (clock_.unscaledTime() < end) Step(unscaledDelta);
}

// In the update order, as a walk of every behaviour would start them: one enabled during this pass
// starts in it when its place comes later than the behaviour starting now, and the pass ends at the
// length the order had when it began (what a Start creates starts next frame).
void World::RunStarts() {
  if (startsDue_.empty()) return;
  const auto later = [](const Behaviour* x, const Behaviour* y) { return x->registeredAt_ > y->registeredAt_; };
  std::vector<Behaviour*> due;
  due.swap(startsDue_);
  std::make_heap(due.begin(), due.end(), later);
  const uint32_t count = static_cast<uint32_t>(behaviours_.size());
  uint32_t passed = 0;  // places below this one have had their turn
  std::vector<Behaviour*> nextFrame;
  while (!due.empty() || !startsDue_.empty()) {
    // Enabled by a Start of this pass: joins the walk.
    for (Behaviour* b : startsDue_) {
      due.push_back(b);
      std::push_heap(due.begin(), due.end(), later);
    }
    startsDue_.clear();
    if (due.empty()) break;
    std::pop_heap(due.begin(), due.end(), later);
    Behaviour* b = due.back();
    due.pop_back();
    if (b->started_ || !b->enableCalled_ || b->destroyPending()) continue;
    const uint32_t at = b->registeredAt_;
    if (at >= count || at < passed) {
      nextFrame.push_back(b);
      continue;
    }
    passed = at + 1;
    b->started_ = true;
    behaviourFlags_[at] |= kStarted;  // before Start, which may grow the list
    b->Start();
  }
  startsDue_.insert(startsDue_.end(), nextFrame.begin(), nextFrame.end());
}

void World::EndOfFrame() {
  // Clears the queue before any scene request is applied. The second call also takes what
  // builders, Awake callbacks and load listeners destroyed.
  DestroyPending();
  ApplySceneRequests();
  DestroyPending();  // what the scene loads replaced
}

// [SECTION] Creation, activation and the lifecycle callbacks

GameObject* World::CreateObject(std::string name, Transform* parent, bool active) {
  Scene* scene = parent ? parent->gameObject()->scene() : (building_ ? building_ : activeScene());
  if (!scene) scene = scenes_[0].get();  // no scene loaded yet: keep it rather than lose it
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject* raw = object.get();
  raw->activeSelf_ = active;
  owned_.push_back(std::move(object));
  objectOrder_.push_back(raw);
  static uint64_t creations = 0;  // over every world, so that no two worlds share a stamp
  creationStamp_ = ++creations;
  if (parent) {
    parent->children_.push_back(raw->transform());
    raw->transform()->parent_ = parent;
  }
  raw->activeInHierarchy_ = active && (!parent || parent->gameObject()->activeInHierarchy());
  return raw;
}

void World::OnComponentAdded(GameObject* owner, Behaviour* behaviour) {
  behaviour->registeredAt_ = static_cast<uint32_t>(behaviours_.size());
  behaviours_.push_back(behaviour);
  behaviourFlags_.push_back(kDisabled);
  if (owner->activeInHierarchy()) Wake(behaviour);
}

// Brings a behaviour to its enabled state: Awake once in its life, then OnEnable if it is enabled.
// Inside a batch it is only queued, and the conditions are tested when the batch ends, so one
// deactivated or destroyed meanwhile is passed over.
void World::Wake(Behaviour* b) {
  if (batchDepth_ > 0) {
    heldWakes_.push_back(b);
    return;
  }
  GameObject* o = b->gameObject();
  if (b->destroyPending() || !o->activeInHierarchy()) return;
  if (!b->awoken_) {
    // Set before the callback, so an Awake that toggles its own object does not run a second time.
    b->awoken_ = true;
    b->Awake();
  }
  // Awake may have deactivated the object or disabled the behaviour.
  if (b->enabled_ && !b->enableCalled_ && o->activeInHierarchy() && !b->destroyPending()) {
    // Noted before OnEnable, so a callback that disables the behaviour gets its matching
    // OnDisable.
    NoteEnabled(b, true);
    b->OnEnable();
  }
}

// OnDisable runs only after an OnEnable, so calling this twice, or on a behaviour that never woke,
// does nothing.
void World::Sleep(Behaviour* b) {
  if (b->enableCalled_) {
    NoteEnabled(b, false);
    b->OnDisable();
  }
}

void World::NoteEnabled(Behaviour* b, bool enableCalled) {
  b->enableCalled_ = enableCalled;
  if (enableCalled && !b->started_) startsDue_.push_back(b);
  GV_ASSERT(behaviours_[b->registeredAt_] == b, "a behaviour lost its place in the update order");
  uint8_t& flags = behaviourFlags_[b->registeredAt_];
  flags = enableCalled ? flags & ~kDisabled : flags | kDisabled;
}

void World::EndBatch() {
  GV_ASSERT(batchDepth_ > 0, "World::Batch closed more often than opened");
  // Only the outermost batch releases the queue; at depth 0 Wake() runs the callbacks instead of
  // queueing again.
  if (--batchDepth_ > 0) return;
  // Wakes queued while waking (an Awake that creates objects) run in the same pass.
  for (size_t i = 0; i < heldWakes_.size(); ++i) Wake(heldWakes_[i]);
  heldWakes_.clear();
}

void World::Propagate(GameObject* object, bool parentActive, std::vector<Behaviour*>& woken,
                      std::vector<Behaviour*>& slept) {
  // Active means active itself and under an active parent. When a parent is switched off, a child
  // already off by its own flag stays as it was, and its whole subtree is skipped.
  const bool now = object->activeSelf_ && parentActive;
  if (now == object->activeInHierarchy_) return;  // nothing below changes either
  object->activeInHierarchy_ = now;
  for (const auto& c : object->components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) (now ? woken : slept).push_back(b);
  for (Transform* child : object->transform()->children_) Propagate(child->gameObject(), now, woken, slept);
}

void World::OnActiveChanged(GameObject* object) {
  const Transform* parent = object->transform()->parent();
  const bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
  // First every flag of the subtree, then the callbacks, parents before children: a callback
  // that changes the hierarchy again sees consistent flags and starts its own pass.
  std::vector<Behaviour*> woken, slept;
  Propagate(object, parentActive, woken, slept);
  for (Behaviour* b : slept) {
    if (b->gameObject()->activeInHierarchy()) continue;  // re-activated by an earlier callback
    // Deactivating the object ends the behaviour's routines, before its OnDisable. Delayed calls
    // are not cancelled here.
    routines_.StopAll(b->id());
    Sleep(b);
  }
  for (Behaviour* b : woken) Wake(b);
}

// Disabling alone only calls Sleep(), so this path leaves routines running, unlike deactivation of
// the object. On an inactive object nothing happens now; Wake() reads enabled_ when the object is
// activated.
void World::OnBehaviourEnabledChanged(Behaviour* b) {
  if (!b->gameObject()->activeInHierarchy()) return;
  if (b->enabled_)
    Wake(b);
  else
    Sleep(b);
}

// [SECTION] Destruction

void World::Destroy(Object* object) {
  // Null and repeated calls end here, so an object is queued once.
  if (!object || object->destroyPending_) return;
  if (dynamic_cast<Transform*>(object)) {
    GV_ASSERT(false, "a Transform cannot be destroyed on its own: destroy its GameObject");
    return;
  }
  // Marks at once and frees later: the object drops out of updates and lookups now, but its memory
  // stays valid until DestroyPending().
  object->destroyPending_ = true;
  if (auto* c = dynamic_cast<Component*>(object)) c->gameObject()->NoteComponentsChanged();
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    go->NoteComponentsChanged();
    for (Transform* child : go->transform()->children_) Destroy(child->gameObject());
    // Components are marked but not queued, since they are freed along with their object.
    for (const auto& c : go->components_) c->destroyPending_ = true;
  }
  // Queues the id, not a pointer, because the object may already be gone when its entry is
  // reached.
  destroyQueue_.push_back(object->id());
}

void World::DestroyPending() {
  // OnDestroy may destroy more; keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<ObjectId> queue;
    // Swapped out, so a Destroy() from a callback fills a new queue and not the one being walked.
    queue.swap(destroyQueue_);
    for (ObjectId id : queue) {
      Object* o = Object::Resolve(id);
      if (!o) continue;  // went with its parent
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        GameObject* owner = c->gameObject();
        if (owner->destroyPending()) continue;  // goes with its object
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
          // OnDisable comes first, then routines and delayed calls end, then OnDestroy, which is
          // only for behaviours that had their Awake.
          Sleep(b);
          routines_.StopAll(b->id());
          delayedCalls_.CancelAll(b->id());
          if (b->awoken_) b->OnDestroy();
          // Must precede the erase below, which frees the behaviour that Forget() reads.
          Forget(b);
        }
        std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });
        owner->NoteComponentsChanged();
      }
    }
  }
  ForgetDestroyed();
}

void World::DestroyNow(GameObject* object) {
  // Callbacks first for the whole subtree, parents before children; then free children first.
  std::vector<GameObject*> subtree{object};
  // The list grows while it is walked, which collects the subtree level by level. The loop goes by
  // index because push_back may move the elements.
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* child : subtree[i]->transform()->children_) subtree.push_back(child->gameObject());
  for (GameObject* o : subtree) {
    for (const auto& c : o->components_) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (!b) continue;
      Sleep(b);
      routines_.StopAll(b->id());
      delayedCalls_.CancelAll(b->id());
      if (b->awoken_) b->OnDestroy();
    }
  }
  // Done after the callbacks, so they still see the hierarchy whole. Only the top needs it, as
  // everything below is freed too.
  object->transform()->Detach();
  for (GameObject* o : subtree)
    for (const auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) Forget(b);
  // Walking the level order backwards frees each child before its parent.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* o = *it;
    auto owned = std::find_if(owned_.begin(), owned_.end(), [o](const auto& p) { return p.get() == o; });
    // Leaves an empty slot, which ForgetDestroyed() removes once the queue is done.
    if (owned != owned_.end()) owned->reset();
    objectsFreed_ = true;
  }
}

void World::Forget(Behaviour* b) {
  GV_ASSERT(behaviours_[b->registeredAt_] == b, "a behaviour lost its place in the update order");
  behaviours_[b->registeredAt_] = nullptr;  // ForgetDestroyed closes the gap
  if (!b->started_) std::erase(startsDue_, b);
  behaviourGaps_ = true;
}

void World::ForgetDestroyed() {
  if (behaviourGaps_) {
    behaviourGaps_ = false;
    size_t kept = 0;
    for (size_t i = 0; i < behaviours_.size(); ++i) {
      if (!behaviours_[i]) continue;
      behaviours_[kept] = behaviours_[i];
      behaviourFlags_[kept] = behaviourFlags_[i];
      behaviours_[kept]->registeredAt_ = static_cast<uint32_t>(kept);
      ++kept;
    }
    behaviours_.resize(kept);
    behaviourFlags_.resize(kept);
  }
  if (!objectsFreed_) return;  // most frames free nothing: no walk of every object
  objectsFreed_ = false;
  std::erase_if(owned_, [](const auto& p) { return !p; });
  objectOrder_.clear();
  for (const auto& o : owned_) objectOrder_.push_back(o.get());
}

void World::DestroyEverything() {
  // Dropped first, so no scene asked for earlier is loaded afterwards.
  sceneRequests_.clear();
  // Roots are enough, since Destroy() goes down to the children. It only marks and queues, so this
  // list does not change during the walk.
  for (GameObject* o : objectOrder_)
    if (!o->transform()->parent()) Destroy(o);
  DestroyPending();
  routines_.StopEverything();
  delayedCalls_.Clear();
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GV_ASSERT(!object->transform()->parent(), "DontDestroyOnLoad takes a root object");
  // The whole subtree moves to scene 0, so each of its objects reports the scene that single loads
  // leave alone.
  std::vector<GameObject*> subtree{object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->scene_ = scenes_[0].get();
    for (Transform* child : subtree[i]->transform()->children_) subtree.push_back(child->gameObject());
  }
}

// [SECTION] Scenes

Scene* World::activeScene() const {
  // The first scene loaded in single mode stays active while others are added to it.
  for (size_t i = 1; i < scenes_.size(); ++i)
    if (scenes_[i]->loaded_) return scenes_[i].get();
  return nullptr;
}

Scene* World::sceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

bool World::RequestSceneLoad(const std::string& name, LoadSceneMode mode) {
  // Checked when asked because LoadNow() uses the builder without testing for null.
  if (!SceneManager::IsRegistered(name)) {
    Log::Error(Cat("scene \"", name, "\" cannot be loaded: no scene of that name exists"));
    return false;
  }
  sceneRequests_.push_back({name, mode, false});
  return true;
}

void World::RequestSceneUnload(const std::string& name) { sceneRequests_.push_back({name, LoadSceneMode::Additive, true}); }

void World::ApplySceneRequests() {
  // Requests made by the builders of this pass wait for the next frame.
  std::vector<SceneRequest> requests;
  requests.swap(sceneRequests_);
  for (const SceneRequest& r : requests) {
    if (r.unload) {
      // A name that is not loaded is ignored, and the persistent scene cannot be unloaded. If a
      // scene is loaded twice, the earlier one goes.
      if (Scene* s = sceneByName(r.name); s && s != scenes_[0].get()) UnloadNow(s);
    } else {
      LoadNow(r.name, r.mode);
    }
  }
}

void World::UnloadNow(Scene* scene) {
  for (GameObject* o : objectOrder_)
    if (o->scene_ == scene && !o->transform()->parent()) Destroy(o);
  // The objects must be gone before the Scene is freed, because they point to it.
  DestroyPending();
  std::erase_if(scenes_, [scene](const auto& s) { return s.get() == scene; });
}

void World::LoadNow(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    for (GameObject* o : objectOrder_)
      if (o->scene_ != scenes_[0].get() && !o->transform()->parent()) Destroy(o);
    DestroyPending();
    // Keeps only scene 0; its objects were left out of the destruction above.
    scenes_.resize(1);
  }
  scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
  Scene* scene = scenes_.back().get();
  scene->loaded_ = true;
  Trace::Record({{"kind", "scene"}, {"name", name}, {"mode", mode == LoadSceneMode::Single ? "single" : "additive"}});
  {
    // Holds back Awake and OnEnable until the builder has returned, so the callbacks find all
    // references wired.
    Batch batch(*this);
    Scene* previous = building_;
    building_ = scene;
    (*SceneManager::FindBuilder(name))();
    // Restored before the batch closes, so with no outer build a root object created in an Awake
    // goes to the active scene, which after an additive load may be another one.
    building_ = previous;
  }
  for (size_t i = 0; i < sceneListeners_.size(); ++i) sceneListeners_[i](*scene, mode);
}

}  // namespace gv
