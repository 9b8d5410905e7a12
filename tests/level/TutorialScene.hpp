#pragma once

#include <string>
#include <vector>

#include "enemies/FloatingText.hpp"
#include "enemies/Spawner.hpp"
#include "level/ControllerScene.hpp"
#include "level/DummyTarget.hpp"
#include "platform/audio/AudioSource.hpp"
#include "sounds/GameClips.hpp"
#include "platform/tween/TweenAnimation.hpp"

namespace gv::test {

// A tutorial range of stops with `targets[i]` practice targets each, 6 m apart in a row 20 m
// ahead of the stop and facing it; the second stop is the grenade lesson.
inline LevelDef TutorialRange(const std::vector<int>& targets) {
  std::vector<CoverPointDef> stops;
  for (size_t i = 0; i < targets.size(); ++i) {
    CoverPointDef stop = Stop(targets[i], 0);
    for (int k = 0; k < targets[i]; ++k)
      stop.Enemies.push_back({"Target " + std::to_string(i + 1) + "-" + std::to_string(k + 1),
                              Vector3(6.0f * static_cast<float>(k) - 3, 0, 20 + 38.0f * static_cast<float>(i)),
                              Vector3(0, 0, 0)});
    stop.isGrenadeActivationCover = i == 1;
    stops.push_back(stop);
  }
  LevelDef level = Level(stops);
  level.isTutorialLevel = true;
  level.hasBothGuns = false;
  return level;
}

// The controller scene on the tutorial (level index 0, global level 0) with the guidance objects,
// the tutorial's voice source and a floating-text spawner that counts the damage numbers asked.
struct TutorialScene {
  ControllerScene scene;
  Spawner* spawner = nullptr;
  int damageNumbers = 0;

  explicit TutorialScene(const LevelDef& level) {
    DataSaver::currentLevel = 0;
    DataSaver::GlobalLevels = 0;
    scene.beforeStart = [this](ControllerScene& s) {
      GameplayHandler* gh = s.gh;
      gh->GrenadeTutorialPanel = UI::CreateObject("GrenadeTutorialPanel", nullptr, false);
      gh->AimAndFireBtn = UI::CreateObject("AimAndFireBtn");
      gh->tutorialAudioSource = GameObject::Create("tutorialAudioSource")->AddComponent<AudioSource>();
      gh->FirstAudioClip = AudioClip::Silent(GameClips::kTutorialVoice1, 2);
      gh->SecondAudioClip = AudioClip::Silent(GameClips::kTutorialVoice2, 2);
      gh->ThirdAudioClip = AudioClip::Silent(GameClips::kTutorialVoice3, 2);
      spawner = GameObject::Create("FloatingTextSpawner")->AddComponent<Spawner>();
      spawner->TextFloat = [this]() -> FloatingText* {
        ++damageNumbers;
        return nullptr;
      };
      gh->floatingTextSpawner = spawner;
    };
    scene.Build(level);
  }

  DummyTarget* target(int stop, int k) const {
    const auto& listed = scene.stop(stop)->Enemies;
    return static_cast<size_t>(k) < listed.size() && listed[static_cast<size_t>(k)]
               ? listed[static_cast<size_t>(k)]->GetComponent<DummyTarget>()
               : nullptr;
  }
  // A visible round's contact with `dummy`.
  void BulletContact(DummyTarget* dummy) {
    GameObject* round = GameObject::Create("Bullet");
    round->tag = "Bullet";
    Collision contact;
    contact.gameObject = round;
    dummy->OnCollisionEnter(contact);
    GameObject::Destroy(round);
  }
  const AudioClip* voice() const { return scene.gh->tutorialAudioSource->clip.get(); }
};

}  // namespace gv::test
