/*
 * Plays the loot box's sounds, lifts its lid and asks the reward manager for the level's items.
 * Awake registers the steps by name so that they can be called in sequence, and each sound passes
 * through PlayClip, which holds the shared conditions for playing.
 */
#include "level/LootBoxOpen.hpp"

#include "level/GameplayHandler.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UITweens.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/LevelRewardManager.hpp"

namespace gv {

void LootBoxOpen::Awake() {
  RegisterMethod("PlayLootBoxRewards", [this] { PlayLootBoxRewards(); });
  RegisterMethod("ChestBoxDrop", [this] { ChestBoxDrop(); });
  RegisterMethod("ChestBoxShake", [this] { ChestBoxShake(); });
  RegisterMethod("ChestBoxOpen", [this] { ChestBoxOpen(); });
  RegisterMethod("PlayRewardGet", [this] { PlayRewardGet(); });
  // Both the reset in OnEnable and the lift in ChestBoxOpen start from this position, so it must
  // be read before the lid moves.
  if (lid) lidClosed_ = lid->anchoredPosition();
}

// Shown afresh, the box is closed again.
void LootBoxOpen::OnEnable() {
  if (lid) lid->SetAnchoredPosition(lidClosed_);
}

void LootBoxOpen::PlayLootBoxRewards() {
  canPlaySoundsNow = true;
  RandomReward();
}

void LootBoxOpen::RandomReward() {
  if (!levelRewardManager) return;
  levelRewardManager->ShowRewardsForLevel(gameplayHandler ? gameplayHandler->currentLevelIndex : 0);
}

void LootBoxOpen::ChestBoxDrop() { PlayClip(ChestBoxDropClip); }
void LootBoxOpen::ChestBoxShake() { PlayClip(ChestBoxShakeClip); }

void LootBoxOpen::ChestBoxOpen() {
  PlayClip(ChestBoxOpenClip);
  // The goal is measured from the closed position, so a repeated call does not raise the lid
  // further: closed at 10, it ends at 80.
  if (lid) DOAnchorPosY(lid.get(), lidClosed_.y + kLidLift, kLidSeconds).SetEase(Ease::OutBack).SetTarget(this);
}
void LootBoxOpen::PlayRewardGet() { PlayClip(Reward1CollectClip); }

void LootBoxOpen::PlayClip(const AudioClipRef& clip) {
  // A stored volume of exactly 0.05 still plays.
  if (!_audio || !clip || !canPlaySoundsNow || DataSaver::Sounds < kSoundVolume) return;
  _audio->clip = clip;
  _audio->Play();
}

}  // namespace gv
