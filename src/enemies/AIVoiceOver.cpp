#include "enemies/AIVoiceOver.hpp"

#include <algorithm>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/math/Random.hpp"

namespace gv {

void AIVoiceOver::OnEnable() { OnMatchStart(); }

void AIVoiceOver::OnMatchStart() {
  if (loop_ && IsRunning(loop_)) StopCoroutine(loop_);
  loop_ = StartCoroutine(VoiceLoop());
}

void AIVoiceOver::OnRoundEnd() {
  if (loop_) StopCoroutine(loop_);
  loop_ = {};
}

Routine AIVoiceOver::VoiceLoop() {
  for (;;) {
    delay = static_cast<float>(Random::Range(kMinDelay, kMaxDelay + 1));
    co_await wait(delay);
    if (!gameObject()->activeInHierarchy()) co_return;
    PlayVoice();
  }
}

// Forgets the used voices once all but the last three have sounded, then draws until an unused
// one comes up (child 0 if none does in kDraws tries).
int AIVoiceOver::ChooseIndex(int childCount) {
  if (static_cast<int>(usedIndex.size()) > childCount - 3) usedIndex.clear();
  for (int i = 0; i < kDraws; ++i) {
    const int index = Random::Range(0, childCount);
    if (std::find(usedIndex.begin(), usedIndex.end(), index) != usedIndex.end()) continue;
    usedIndex.push_back(index);
    return index;
  }
  return 0;
}

bool AIVoiceOver::PlayVoice() {
  const int childCount = transform()->childCount();
  if (childCount <= 0) return false;  // nothing to draw from
  currentIndex = ChooseIndex(childCount);
  AudioSource* source = transform()->GetChild(currentIndex)->gameObject()->GetComponent<AudioSource>();
  if (!source) return false;
  source->Play();
  return true;
}

}  // namespace gv
