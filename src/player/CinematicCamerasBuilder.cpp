/*
 * Builds two cinematic camera rigs in code: a bullet camera under its manager, and an action
 * camera that is given a recipe for its bullet rather than a finished one. Build creates each root
 * inactive, copies the tuning, wires the references and activates the root last, so that its
 * components wake with their fields filled. The bullet recipe captures its definition by value,
 * because it can run after Build has returned.
 */
#include "player/CinematicCamerasBuilder.hpp"

#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/OffsetFollow.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/graphics/MeshShape.hpp"
#include "platform/ui/Canvas.hpp"
#include "player/ActionCamBullet.hpp"
#include "player/BulletCamManager.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/TestActionBullet.hpp"

namespace gv {
namespace {

// The position is in the parent's frame, so an anchor made under the bullet moves and turns with
// it.
Transform* Point(const char* name, Transform* parent, const Vector3& local) {
  Transform* t = GameObject::Create(name, parent)->transform();
  t->SetLocalPosition(local);
  return t;
}

// A camera that sits on `follow` at `offset` in its frame, with no lag, and looks at `lookAt`.
VirtualCamera* RidingCamera(GameObject* object, Transform* follow, const Vector3& offset, Transform* lookAt,
                            int priority, float fieldOfView) {
  auto* cam = object->AddComponent<VirtualCamera>();
  auto* body = cam->SetBody<OffsetFollow>();
  body->followOffset = offset;
  body->positionDamping = Vector3::zero;
  body->bindingMode = OffsetFollow::BindingMode::LockToTarget;
  cam->follow = follow;
  cam->lookAt = lookAt;
  cam->priority = priority;
  cam->lens.fieldOfView = fieldOfView;
  return cam;
}

ObjectTemplate ActionBulletTemplate(const CinematicCamerasDef::ActionBullet& def) {
  return [def](Transform* parent) {
    // The root is still inactive when the template returns it, so the caller can place the bullet
    // first and must then activate it.
    GameObject* root = GameObject::Create("ActionBullet", parent, false);
    auto* parts = root->AddComponent<TestActionBullet>();
    Transform* t = root->transform();
    parts->Trail = GameObject::Create("Trail", t);
    // The round itself, its long side along the flight; the unit cylinder stands on its Y axis.
    GameObject* round = GameObject::Create("Round", t);
    round->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    auto* look = round->AddComponent<MeshShape>();
    look->form = MeshShape::Form::Cylinder;
    // The quarter turn about X lays the cylinder's Y axis along the bullet's Z, so Y and Z trade
    // places here. A definition of 0.1, 0.2, 0.6 becomes 0.1, 0.6, 0.2, which puts the 0.6 along
    // the flight.
    look->size = {def.size.x, def.size.z, def.size.y};
    look->color = def.color;
    parts->CamPos = Point("CamPos", t, def.CamPos);
    parts->BulletFocusPos = Point("BulletFocusPos", t, def.BulletFocusPos);
    GameObject* start = GameObject::Create("StartVCam", t);
    RidingCamera(start, parts->CamPos, Vector3::zero, parts->BulletFocusPos, CinematicCamerasBuilder::kStartVCamPriority,
                 def.startFieldOfView);
    parts->StartVCam = start;
    GameObject* closeUp = GameObject::Create("BulletVirtualCam", t);
    // The same offset serves as local position and as follow offset, so the object already stands
    // where its camera body will hold it.
    closeUp->transform()->SetLocalPosition(def.closeUpOffset);
    parts->bulletVirtualCam = RidingCamera(closeUp, t, def.closeUpOffset, parts->BulletFocusPos,
                                           CinematicCamerasBuilder::kCloseUpPriority, def.closeUpFieldOfView);
    return root;
  };
}

}  // namespace

CinematicCamerasBuilder::Cameras CinematicCamerasBuilder::Build(const CinematicCamerasDef& def, PlayerLevel* level,
                                                                MovableCrosshair* crosshair, CameraBrain* brain,
                                                                Canvas* hudCanvas) {
  const CinematicCamerasDef::BulletCam& b = def.bulletCam;
  GameObject* managerObject = GameObject::Create("BulletCamManager", nullptr, false);
  auto* manager = managerObject->AddComponent<BulletCamManager>();
  // Assigns only the BulletCamDef base of the manager, which copies the whole tuning in one step
  // and leaves the manager's other fields alone. The references are set separately below.
  static_cast<BulletCamDef&>(*manager) = b;
  manager->brainCamera = brain;
  manager->movableCrosshair = crosshair;
  auto* cam = GameObject::Create("BulletCam", managerObject->transform())->AddComponent<VirtualCamera>();
  cam->SetBody<OffsetFollow>();
  cam->lens.fieldOfView = b.fieldOfView;
  manager->bulletCam = cam;
  managerObject->SetActive(true);

  const CinematicCamerasDef::ActionCam& a = def.actionCam;
  GameObject* actionObject = GameObject::Create("ActionCamBullet", nullptr, false);
  auto* action = actionObject->AddComponent<ActionCamBullet>();
  // Only the recipe is stored, so Build itself makes no bullet object here.
  action->bulletToInstantiate = ActionBulletTemplate(def.actionBullet);
  static_cast<ActionCamDef&>(*action) = a;
  action->HUDCanvas = hudCanvas;
  action->cameraBrain = brain;
  action->gameplayHandler = level;
  actionObject->SetActive(true);
  return {manager, action};
}

}  // namespace gv
