#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/World.hpp"

namespace gv {

class Camera;
class CameraBrain;
class ParentConstraint;
class VirtualCamera;

// The cameras of a world. After every LateUpdate it applies the parent constraints, then moves
// every live virtual camera, then lets each brain blend them onto its camera: so the cameras see
// the targets where this frame's game code left them. Components join while enabled.
class CameraSystem final : public WorldModule {
 public:
  static CameraSystem& Get();  // the current world's

  void Add(Camera* camera);
  void Remove(Camera* camera);
  void Add(VirtualCamera* camera);
  void Remove(VirtualCamera* camera);
  void Add(CameraBrain* brain);
  void Remove(CameraBrain* brain);
  void Add(ParentConstraint* constraint);
  void Remove(ParentConstraint* constraint);

  Camera* mainCamera() const;
  // The enabled virtual camera of the highest priority; of equal priorities the one enabled
  // last. Null when none is enabled.
  VirtualCamera* HighestPriority() const;

  void OnLateUpdate() override;

 private:
  struct Entry {
    VirtualCamera* camera;
    uint64_t activation;  // larger is more recent
  };

  std::vector<Camera*> cameras_;
  std::vector<Entry> virtualCameras_;
  std::vector<CameraBrain*> brains_;
  std::vector<ParentConstraint*> constraints_;
  uint64_t nextActivation_ = 1;
};

}  // namespace gv
