// The event system: raycasts, and the pointer events of every finger.
//
// [SECTION] Delivering an event to a handler
// [SECTION] Canvases and raycasts
// [SECTION] Fingers
#include "platform/ui/EventSystem.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasWalker.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/Graphic.hpp"

namespace gv {
namespace {

// [SECTION] Delivering an event to a handler

template <class H>
bool Receives(const Component* c) {
  auto* b = dynamic_cast<const Behaviour*>(c);
  return b && !b->destroyPending() && b->isActiveAndEnabled() && dynamic_cast<const H*>(c);
}

// Calls `call` on every active handler of H on the object; false when it has none.
template <class H, class Call>
bool Execute(GameObject* object, Call call) {
  if (!object || object->destroyPending()) return false;
  std::vector<H*> handlers;  // a handler may add components: call those present now
  for (const auto& c : object->components())
    if (Receives<H>(c.get())) handlers.push_back(dynamic_cast<H*>(c.get()));
  for (H* h : handlers)
    if (Receives<H>(dynamic_cast<Component*>(h))) call(*h);
  return !handlers.empty();
}

// The nearest object, from `object` up through its ancestors, with an active handler of H.
template <class H>
GameObject* HandlerOf(GameObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    GameObject* o = t->gameObject();
    for (const auto& c : o->components())
      if (Receives<H>(c.get())) return o;
  }
  return nullptr;
}

// Sends to the nearest handler of H and gives the object that took it.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call call) {
  GameObject* handler = HandlerOf<H>(object);
  if (handler) Execute<H>(handler, call);
  return handler;
}

bool Lifted(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

EventSystem::EventSystem() { World::current().module<TouchInput>(); }

EventSystem& EventSystem::current() { return World::current().module<EventSystem>(); }

// [SECTION] Canvases and raycasts

void EventSystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), Handle<Canvas>(canvas)) == canvases_.end())
    canvases_.push_back(canvas);
}

void EventSystem::Unregister(Canvas* canvas) { std::erase(canvases_, Handle<Canvas>(canvas)); }

void EventSystem::Register(Graphic* graphic) {
  std::vector<Graphic*>& on = graphics_[graphic->gameObject()];
  if (std::find(on.begin(), on.end(), graphic) == on.end()) on.push_back(graphic);
}

void EventSystem::Unregister(Graphic* graphic) {
  auto it = graphics_.find(graphic->gameObject());
  if (it == graphics_.end()) return;
  std::erase(it->second, graphic);
  if (it->second.empty()) graphics_.erase(it);
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
  std::vector<Canvas*> roots;
  for (const Handle<Canvas>& h : canvases_) {
    Canvas* c = h.get();
    if (c && !c->destroyPending() && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  }
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                              : a->sequence() < b->sequence();
  });
  return roots;
}

void EventSystem::CollectHit(Canvas* canvas, const UINode& node, Vector2 screenPoint,
                             std::vector<RaycastResult>& hits) const {
  if (!node.group.blocksRaycasts || !node.Visible(screenPoint)) return;
  auto on = graphics_.find(node.object);
  if (on == graphics_.end()) return;
  bool inside = false, tested = false;
  for (Graphic* g : on->second) {
    if (!g->raycastTarget || g->destroyPending()) continue;
    if (!tested) {
      Vector2 local;
      inside = RectTransform::ScreenToLocalThrough(node.toScreen, screenPoint, local) &&
               node.localRect.Contains(local);
      tested = true;
    }
    if (!inside) return;
    hits.push_back({node.object, g, canvas, canvas->sortingOrder, node.depth, screenPoint});
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<RaycastResult> hits;  // bottom first, in drawing order
  for (Canvas* canvas : CanvasesInDrawOrder())
    CanvasWalker::Walk(*canvas, [&](const UINode& node) { CollectHit(canvas, node, screenPoint, hits); });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

RaycastResult EventSystem::Top(Vector2 screenPoint) const {
  std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  for (const PointerEventData& p : pointers_)
    if (p.pointerId == fingerId) return p.pointerCurrentRaycast.isValid();
  return false;
}

// [SECTION] Fingers

PointerEventData* EventSystem::Find(int fingerId) {
  for (PointerEventData& p : pointers_)
    if (p.pointerId == fingerId) return &p;
  return nullptr;
}

void EventSystem::OnFrameStart() {
  // A copy: the touches do not change within a frame, but handlers may inject the next ones.
  const std::vector<Touch> touches = World::current().module<TouchInput>().touches();
  // The frame's walk brings every rect in step with its layout. The first finger held still or
  // moving (a finger held on a button, most frames of a fight) is looked up under on the same
  // walk: no handler runs before its turn, so a walk of its own would meet the same nodes.
  const bool firstMoves = !touches.empty() && touches[0].phase != TouchPhase::Began && !Lifted(touches[0].phase);
  std::vector<RaycastResult> firstHits;
  for (Canvas* canvas : CanvasesInDrawOrder())
    CanvasWalker::Walk(*canvas, [&](const UINode& node) {
      if (firstMoves) CollectHit(canvas, node, touches[0].position, firstHits);
    });
  for (size_t i = 0; i < touches.size(); ++i) {
    const Touch& t = touches[i];
    if (t.phase == TouchPhase::Began) {
      Press(t);
    } else if (Lifted(t.phase)) {
      Release(t, t.phase == TouchPhase::Canceled);
    } else if (i == 0) {
      Move(t, firstHits.empty() ? RaycastResult{} : firstHits.back());
    } else {
      Move(t, Top(t.position));
    }
  }
  // A finger the input no longer knows (its world's input was replaced) lets go without a click.
  std::erase_if(pointers_, [&](const PointerEventData& p) {
    return std::none_of(touches.begin(), touches.end(),
                        [&](const Touch& t) { return t.fingerId == p.pointerId; });
  });
}

void EventSystem::Press(const Touch& touch) {
  if (Find(touch.fingerId)) Release(touch, true);  // a finger pressed twice lets the first press go
  PointerEventData& p = pointers_.emplace_back();
  p.pointerId = touch.fingerId;
  p.position = p.pressPosition = touch.position;
  p.pointerCurrentRaycast = p.pointerPressRaycast = Top(touch.position);
  p.eligibleForClick = true;
  GameObject* target = p.pointerCurrentRaycast.gameObject.get();
  if (!target) return;
  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  p.pointerClick = HandlerOf<IPointerClickHandler>(target);
  // An object that only clicks takes the press as well.
  p.pointerPress = pressed ? pressed : p.pointerClick.get();
  p.pointerDrag = HandlerOf<IDragHandler>(target);
  Execute<IInitializePotentialDragHandler>(
      p.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(const Touch& touch, const RaycastResult& top) {
  PointerEventData* found = Find(touch.fingerId);
  if (!found) return;
  PointerEventData& p = *found;
  p.delta = touch.deltaPosition;
  p.position = touch.position;
  p.pointerCurrentRaycast = top;
  GameObject* drag = p.pointerDrag.get();
  if (!drag || p.delta == Vector2::zero) return;
  if (!p.dragging) {
    const float moved = (p.position - p.pressPosition).magnitude();
    if (p.useDragThreshold && moved < kDragThreshold) return;
    p.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
  }
  // A drag taken by another object (a scroll view under a button) ends the press without a click.
  if (p.pointerPress && p.pointerPress.get() != drag) {
    Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.pointerClick = nullptr;
  }
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(const Touch& touch, bool canceled) {
  PointerEventData* found = Find(touch.fingerId);
  if (!found) return;
  PointerEventData& p = *found;
  p.position = touch.position;
  p.delta = touch.deltaPosition;
  p.pointerCurrentRaycast = Top(touch.position);
  Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  GameObject* clicked = p.pointerClick.get();
  GameObject* clickHandler = HandlerOf<IPointerClickHandler>(p.pointerCurrentRaycast.gameObject.get());
  if (!canceled && p.eligibleForClick && clicked && clickHandler == clicked)
    Execute<IPointerClickHandler>(clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  if (p.dragging) Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  p.dragging = false;
  const int finger = touch.fingerId;
  std::erase_if(pointers_, [finger](const PointerEventData& e) { return e.pointerId == finger; });
}

}  // namespace gv
