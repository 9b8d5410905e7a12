/*
 * Keeps the lists of enabled camera components, runs their work each frame and picks the main
 * camera and the winning virtual camera. The lists hold raw pointers, so a component must be
 * removed before it is destroyed.
 */
#include "platform/camera/CameraSystem.hpp"

#include <algorithm>

#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/ParentConstraint.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace gv {

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // A repeated add keeps the item's first place in the list.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Erase(std::vector<T*>& list, T* item) {
  // The rest keep their order, which mainCamera relies on; an absent item changes nothing.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

CameraSystem& CameraSystem::Get() { return World::current().module<CameraSystem>(); }

void CameraSystem::Add(Camera* camera) { AddOnce(cameras_, camera); }
void CameraSystem::Remove(Camera* camera) { Erase(cameras_, camera); }
void CameraSystem::Add(CameraBrain* brain) { AddOnce(brains_, brain); }
void CameraSystem::Remove(CameraBrain* brain) { Erase(brains_, brain); }
void CameraSystem::Add(ParentConstraint* constraint) { AddOnce(constraints_, constraint); }
void CameraSystem::Remove(ParentConstraint* constraint) { Erase(constraints_, constraint); }

void CameraSystem::Add(VirtualCamera* camera) {
  // Removing first keeps one entry per camera and makes a repeated Add count as the most recent
  // activation.
  Remove(camera);
  virtualCameras_.push_back({camera, nextActivation_++});
}

void CameraSystem::Remove(VirtualCamera* camera) {
  std::erase_if(virtualCameras_, [camera](const Entry& e) { return e.camera == camera; });
}

Camera* CameraSystem::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->CompareTag(Camera::kMainCameraTag)) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

VirtualCamera* CameraSystem::HighestPriority() const {
  const Entry* best = nullptr;
  for (const Entry& e : virtualCameras_) {
    // Priority decides before activation: with priorities 10, 10 and 5 and activations 3, 7 and 9,
    // the second entry wins.
    if (!best || e.camera->priority > best->camera->priority ||
        (e.camera->priority == best->camera->priority && e.activation > best->activation))
      best = &e;
  }
  return best ? best->camera : nullptr;
}

void CameraSystem::OnLateUpdate() {
  const float dt = Time::deltaTime();
  // These loops walk the live lists, so the calls must not enable or disable a component of the
  // list being walked.
  for (ParentConstraint* c : constraints_) c->Apply();
  for (const Entry& e : virtualCameras_) e.camera->UpdateCameraState(dt);
  for (CameraBrain* b : brains_) b->ManualUpdate(dt);
}

}  // namespace gv
