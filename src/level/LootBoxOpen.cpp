/*
 * Ties the loot box's opening events to methods by name, so that a timeline can trigger its
 * sounds, the lid's lift and the reveal of rewards. One table feeds both the name list and the
 * registration, which keeps them in step. Awake must record the lid's closed position before
 * OnEnable or ChestBoxOpen uses it.
 */
#include "level/LootBoxOpen.hpp"

#include <array>
#include <utility>

#include "level/GameplayHandler.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UITweens.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/LevelRewardManager.hpp"

namespace gv {

namespace {

// The opening's events by name: what the box answers, and what content may name.
constexpr std::array<std::pair<const char*, void (LootBoxOpen::*)()>, 5> kEvents{{
    {"PlayLootBoxRewards", &LootBoxOpen::PlayLootBoxRewards},
    {"ChestBoxDrop", &LootBoxOpen::ChestBoxDrop},
    {"ChestBoxShake", &LootBoxOpen::ChestBoxShake},
    {"ChestBoxOpen", &LootBoxOpen::ChestBoxOpen},
    {"PlayRewardGet", &LootBoxOpen::PlayRewardGet},
}};

}  // namespace

std::vector<std::string> LootBoxOpen::EventNames() {
  std::vector<std::string> names;
  for (const auto& [name, method] : kEvents) names.emplace_back(name);
  return names;
}

void LootBoxOpen::Awake() {
  for (const auto& [name, method] : kEvents) RegisterMethod(name, [this, m = method] { (this->*m)(); });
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
  // Without a gameplay handler the rewards are those of level index 0.
  levelRewardManager->ShowRewardsForLevel(gameplayHandler ? gameplayHandler->currentLevelIndex : 0);
}

void LootBoxOpen::ChestBoxDrop() { PlayClip(ChestBoxDropClip); }
void LootBoxOpen::ChestBoxShake() { PlayClip(ChestBoxShakeClip); }

void LootBoxOpen::ChestBoxOpen() {
  PlayClip(ChestBoxOpenClip);
  // The goal is measured from the closed position, not the current one, so repeated openings don't
  // add up: closed at y = 20, the lid settles at 90 after OutBack's brief overshoot.
  if (lid) DOAnchorPosY(lid.get(), lidClosed_.y + kLidLift, kLidSeconds).SetEase(Ease::OutBack).SetTarget(this);
}
void LootBoxOpen::PlayRewardGet() { PlayClip(Reward1CollectClip); }

void LootBoxOpen::PlayClip(const AudioClipRef& clip) {
  // A stored volume of 0.04 keeps the box silent; 0.06 lets it play.
  if (!_audio || !clip || !canPlaySoundsNow || DataSaver::Sounds < kSoundVolume) return;
  _audio->clip = clip;
  _audio->Play();
}

}  // namespace gv
