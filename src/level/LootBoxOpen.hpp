#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Vector2.hpp"

namespace gv {

class AudioSource;
class GameplayHandler;
class LevelRewardManager;
class RectTransform;

// The loot box of the briefcase reward screen. Its opening sequence (a CutSceneTimeline on the
// same object, played whenever the box is shown) calls the sound events below and, at its reward
// moment, PlayLootBoxRewards, which reveals the level's items. The level start tells it whether
// it may play its sounds yet: the tutorial's silent warm-up may not.
class LootBoxOpen : public Behaviour {
 public:
  Handle<AudioSource> _audio;
  AudioClipRef Reward1CollectClip, ChestBoxOpenClip, ChestBoxShakeClip, ChestBoxDropClip;
  Handle<GameplayHandler> gameplayHandler;
  Handle<LevelRewardManager> levelRewardManager;
  bool canPlaySoundsNow = false;
  Handle<RectTransform> lid;  // the box's lid, lifted as it opens (for the eye only)

  static constexpr float kSoundVolume = 0.05f;  // stored Sounds at which the box's clips play
  static constexpr float kLidLift = 70;         // reference units
  static constexpr float kLidSeconds = 0.3f;

  // The events an opening may name, each calling the method of that name.
  static std::vector<std::string> EventNames();

  // The reward moment of the opening: sounds allowed from now on, then the items.
  void PlayLootBoxRewards();
  // Shows the level's items (the name is the design's: nothing about them is random).
  void RandomReward();
  void ChestBoxDrop();
  void ChestBoxShake();
  void ChestBoxOpen();
  void PlayRewardGet();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void PlayClip(const AudioClipRef& clip);
  Vector2 lidClosed_;
};

}  // namespace gv
