#pragma once

#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"

namespace gv {

class ActionCamBullet;
class AudioSource;
class BulletCamManager;
class CanvasGroup;
class CharacterActions;
class EffectPool;
class GameObject;
class Image;
class MovableCrosshair;
class RouteStop;
class Text;

// The HUD pieces the soldier shows, hides and writes on, and the tutorial's voice.
struct SoldierHud {
  Handle<Image> HealthBar, HitEffectImage;
  Handle<Text> HealthPercentageText;
  Handle<GameObject> HealEffect, HealthLessThan20, MedkitReloading;
  Handle<Text> RifleAmmoText, ShotgunAmmoText, RPGAmmoText;
  Handle<GameObject> ReloadImageObject;
  Handle<GameObject> AllOtherControls, GrenadeButton, GrenadeOverall, AimAndFireBtn, AimToFireObj, SlotsObject;
  Handle<GameObject> AirstrikeBtn, GrenadeTutorialPanel;
  Handle<GameObject> EndingCutScenePanel, VoiceOvers;
  Handle<CanvasGroup> MainUICanvas, StartingCutsceneCanvas, LastCutsceneRewardPanelCutsceneCanvas;
  std::vector<Handle<GameObject>> CharacterMesh;  // hidden for the final cut scene
  Handle<AudioSource> tutorialAudioSource;
  AudioClipRef SecondAudioClip, ThirdAudioClip;
};

// What the soldier, his route, camera rig and weapons ask of the controller of the level being
// played. The controller implements it and registers itself as `current` when it wakes; every
// caller copes without one (a test world of the soldier alone).
class PlayerLevel {
 public:
  static inline InterfaceHandle<PlayerLevel> current;

  // [SECTION] The level's parts
  virtual CharacterActions* Soldier() const = 0;
  virtual MovableCrosshair* Crosshair() const = 0;
  virtual EffectPool* ImpactEffects() const = 0;
  virtual BulletCamManager* BulletCam() const = 0;
  virtual ActionCamBullet* ActionCam() const = 0;
  virtual GameObject* BrainCamera() const = 0;  // the object of the camera that blends the others
  virtual SoldierHud Hud() const = 0;

  // [SECTION] The route of the level object (none: no stop, index 0, not the tutorial)
  virtual RouteStop* CurrentStop() const = 0;
  virtual int CurrentStopIndex() const = 0;
  virtual bool IsTutorialLevel() const = 0;
  virtual bool IsFinalEnemyAndCoverReached() const = 0;
  // The soldier reached a stop or died: the stop's opponents are handed out again.
  virtual void RenewStopEnemies() = 0;

  // [SECTION] The aim button and the action camera
  virtual bool AimHeld() const = 0;
  virtual void SetAimHeld(bool held) = 0;
  virtual bool IsActionCamLevel() const = 0;
  virtual bool ActionCamRunning() const = 0;
  virtual void SetActionCamRunning(bool running) = 0;
  virtual void AimInAimOut(bool aimin) = 0;

  // [SECTION] The HUD and the level's flow
  virtual void ActivateOrDeactivateUI(bool activate) = 0;
  virtual void ApplyWeaponIconSize(bool isRifle, int index) = 0;
  virtual void UpdateHighlighter(int index) = 0;
  virtual void DeactivateAllHighlighter() = 0;
  virtual void FillReloadImage(float reloadTime) = 0;  // seconds
  virtual void UpdateGrenadeText() = 0;
  virtual void CountMedkitUsed() = 0;
  virtual void CountGrenadeUsed() = 0;
  virtual void OnSoldierDeath() = 0;  // the death wait is over: the defeat screen
  virtual void OnStopReached() = 0;   // the airstrike lesson may open
  virtual void UpdateLastCutsceneCameraUpdate(int _lastCutSceneType) = 0;
  virtual void ShowLastCutScenePanel() = 0;
  virtual void CutsceneRewardUI() = 0;

 protected:
  ~PlayerLevel() = default;
};

}  // namespace gv
