#pragma once

#include <string>

#include "player/content/PlayerContent.hpp"

namespace gv {

class Camera;
class CamFollow;
class CharacterActions;
class GameObject;
class VirtualCamera;

// What the gameplay scene wires to the rest of the level.
struct Soldier {
  CharacterActions* actions = nullptr;
  CamFollow* camFollow = nullptr;
  VirtualCamera* virtualCamera = nullptr;
  Camera* mainCamera = nullptr;
  GameObject* brainCamera = nullptr;  // the main camera's object, with the blending brain
  GameObject* body = nullptr;         // the soldier's model, hidden in the final cut scene
};

// Builds the player's soldier and the gameplay camera rig, active, at the origin:
//   Player            tagged "Player": capsule collider, Animator (soldier controller),
//                     CharacterActions, PathFollower, PlayerAttachmentManager
//     Body            the model (CharacterActions::character); its gear pieces are children
//     Rig             the aim and IK weights (Rig, SpineAim, RightHandAim, LeftHandIK)
//     <gun name> ...  every rifle and shotgun of the catalogues and the launcher (Weapon), shown
//                     when drawn; the holstered copies are children of Body, hung on Port1/Port2.
//                     A slot gun has its MagDropPoint (a falling DroppedMag at each reload) and
//                     its BulletShell particles; the launcher its LoadedRocket (shown while
//                     loaded) and throws away a falling DroppedLauncher
//     LauncherCarried, LauncherOnShoulder   the launcher's placements, carried and firing
//     Knife           shown in final cut scenes
//     Footsteps, JumpSound, SlideSound, SlideParticles, DeathSound (his grunts and death cry)
//   CameraTarget      follows the soldier (ParentConstraint) and turns smoothly (CameraTargetSmoother)
//     CameraRecoil    the guns' cameraTransform: their recoil kicks it
//   GameplayVirtualCamera   over the shoulder of CameraRecoil (ThirdPersonFollow)
//   CameraRig         CamFollow
//   Main Camera       Camera tagged "MainCamera" and the CameraBrain
// He wears the look of the equipped character (the stored `SelectedCharacter`, bounds-checked).
Soldier BuildSoldier(const PlayerContent& content);

// The soldier as a showcase: his figure alone (the animator that poses him and the character's
// look), facing +Z at the origin, without guns, route, camera, sounds or collider;
// the window draws it exactly as it draws him in a level. For the menu's profile panel.
GameObject* BuildSoldierFigure(const PlayerContent& content, const CharacterLook& look, const std::string& name);

// Dresses a figure in a character's look: a Renderer whose material slots are, in order, the
// clothes, the gear, the skin and the headgear (the window's figures read them so).
void ApplyCharacterLook(GameObject* figure, const CharacterLook& look);

}  // namespace gv
