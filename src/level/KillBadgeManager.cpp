#include "level/KillBadgeManager.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Random.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace gv {

const std::vector<std::string>& KillBadgeManager::KillMessages() {
  static const std::vector<std::string> messages{
      "Headshot!",   "Obliterated!", "Annihilated!", "Destroyed!",   "Demolished!", "Crushed!",
      "Wasted!",     "Eliminated!",  "Target Down!", "You Got Him!", "Nice Shot!",  "Wasted!",
      "Bullseye!",   "Done!",        "Destroyed!",   "Annihilated!", "Obliterated!", "Defeated!",
      "Neutralized!", "Blasted!",    "Terminated!",  "Finished!"};
  return messages;
}

KillBadgeManager::KillBadgeManager() : killMessages(KillMessages()) {}

// The wait of displayTime is made per badge from the current value, so there is nothing to prepare.
void KillBadgeManager::Start() {}

void KillBadgeManager::ShowKillBadge(bool headshot) {
  // A badge on screen stays as it is: the request is neither queued nor replaces it.
  if (isDisplaying || badgeSprites.empty()) return;
  if (badgeRoutine) StopCoroutine(badgeRoutine);
  badgeRoutine = StartCoroutine(DisplayBadge(headshot));
}

void KillBadgeManager::ShowRandomKillMessage(bool headshot) {
  if (!killMessageText || killMessages.empty()) return;
  size_t index = headshot ? 0 : static_cast<size_t>(Random::Range(1, 6));  // 1..5
  if (index >= killMessages.size()) index = 0;
  killMessageText->text = killMessages[index];
}

Routine KillBadgeManager::DisplayBadge(bool headshot) {
  isDisplaying = true;
  ShowRandomKillMessage(headshot);
  if (badgeImage) {
    // A list of one sprite shows it for every kill.
    const size_t sprite = headshot || badgeSprites.size() < 2 ? 0 : 1;
    badgeImage->sprite = badgeSprites[sprite];
    badgeImage->transform()->SetLocalScale(Scale);
    badgeImage->gameObject()->SetActive(true);
  }
  if (BadgeSound) {
    if (BadgeSound->isPlaying()) BadgeSound->Stop();
    BadgeSound->Play();
  }
  if (badgeImage)
    DOPunchScale(badgeImage->transform(), punchScale, kPunchSeconds, kPunchVibrato, kPunchElasticity);
  co_await wait(displayTime);
  // Cleared before the hide, which ends this routine if the badge is on this very object.
  isDisplaying = false;
  if (badgeImage) badgeImage->gameObject()->SetActive(false);
}

}  // namespace gv
