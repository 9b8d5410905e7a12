#pragma once

#include <memory>

#include "platform/camera/CameraBody.hpp"
#include "platform/camera/CameraPose.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Transform;

// A camera set-up the brain can show: a body places it relative to `follow`, the aim turns it
// toward `lookAt` (or along the follow target's forward when there is no look-at target). It
// moves its own transform there every frame while enabled, after all LateUpdate work, on game
// time. Without a follow target it stays where its transform is.
class VirtualCamera final : public Behaviour {
 public:
  int priority = 10;  // the brain shows the highest enabled one
  Handle<Transform> follow;
  Handle<Transform> lookAt;
  LensSettings lens;

  VirtualCamera();
  ~VirtualCamera() override;

  // Replaces the body with a new one of type T and returns it for setting up.
  template <class T>
  T* SetBody() {
    auto body = std::make_unique<T>();
    T* raw = body.get();
    body_ = std::move(body);
    snapNext_ = true;
    return raw;
  }
  // The body if it is a T, else null.
  template <class T>
  T* GetBody() const {
    return dynamic_cast<T*>(body_.get());
  }

  const CameraPose& state() const { return state_; }
  // Drops the damping once: the next frame places the camera exactly (a teleported target).
  void SnapNextFrame() { snapNext_ = true; }
  // The follow target jumped by `displacement` (metres, world): the body's damping does not chase
  // the jump, the next frame places the camera exactly. Another transform than the follow target
  // changes nothing.
  void OnTargetObjectWarped(const Transform* target, const Vector3& displacement);
  // Puts the camera at this pose now, so a brain that cuts to it this frame shows it there before
  // its body and aim first move it.
  void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);

  // Called by the camera system once a frame.
  void UpdateCameraState(float deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Quaternion Aim(const Vector3& position) const;

  std::unique_ptr<CameraBody> body_;
  CameraPose state_;
  bool snapNext_ = true;
};

}  // namespace gv
