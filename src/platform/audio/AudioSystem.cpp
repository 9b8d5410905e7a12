/*
 * Keeps the world's voices, timed by start and end on the unscaled clock, and passes their changes
 * to one process-wide backend. Play works out when a voice ends, and IsPlaying compares that with
 * the clock, so its answer does not wait for OnLateUpdate to remove the voice. SetVolume only
 * stores a value; OnLateUpdate combines it with the listener's volume and sends the result.
 */
#include "platform/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.hpp"
#include "platform/audio/SilentAudioBackend.hpp"

namespace gv {
namespace {

SilentAudioBackend g_silent;
// Never null, so callers need no check: SetBackend puts the silent backend back when given null.
AudioBackend* g_backend = &g_silent;

double Now() { return World::current().clock().unscaledTime(); }

// The unscaled clock is a sum of frame lengths: a voice ends on the frame its length is reached.
constexpr double kTimeEpsilon = 1e-9;  // seconds

// NaN would pass through std::clamp, so non-finite values become 0, infinity included.
float Unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

}  // namespace

AudioSystem& AudioSystem::Get() { return World::current().module<AudioSystem>(); }

void AudioSystem::SetBackend(AudioBackend* backend) { g_backend = backend ? backend : &g_silent; }

AudioBackend& AudioSystem::backend() { return *g_backend; }

AudioSystem::~AudioSystem() {
  // The backend is not owned by the world, so it has to be told that these voices are over.
  for (const Voice& v : voices_) g_backend->Stop(v.id);
}

float AudioSystem::Gain(float volume) { return Unit(volume) * Unit(AudioListener::volume); }

VoiceId AudioSystem::Play(AudioClipRef clip, float volume, bool loop) {
  if (!clip) return 0;
  const double now = Now();
  const double length = std::isfinite(clip->length) ? std::max(clip->length, 0.0) : 0.0;
  // A looping clip of no length would never advance: it plays as silence, and ends at once.
  loop = loop && length > 0;
  // Ids count up from 1, leaving 0 for no voice. A 0.5 s clip started at 10 gets the end 10.5.
  Voice voice{nextId_++, std::move(clip), now, now + length, loop, Unit(volume), Gain(volume)};
  g_backend->Start(voice.id, voice.clip, voice.gain, voice.loop);
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void AudioSystem::Stop(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  g_backend->Stop(it->id);
  voices_.erase(it);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && !Ended(*v, Now());
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = Unit(volume);
}

void AudioSystem::SetLoop(VoiceId voice, bool loop) {
  Voice* v = Find(voice);
  // A voice past its end may still be listed until OnLateUpdate; turning its loop on must not
  // revive it.
  if (!v || v->loop == loop || Ended(*v, Now())) return;
  const double length = v->end - v->start;
  if (loop && length <= 0) return;
  if (!loop) {
    // The end of the pass under way: whole passes since the start, rounded up.
    const double passes = std::max(1.0, std::ceil((Now() - v->start) / length));
    // A 2 s loop started at 10 and released at 15 has run 2.5 passes, so it ends after 3, at 16.
    // The minimum of one pass covers a release at the very start.
    v->end = v->start + passes * length;
  } else {
    v->end = v->start + length;  // the length again; the end is ignored while looping
  }
  v->loop = loop;
  g_backend->SetLoop(v->id, loop);
}

int AudioSystem::playingCount() const {
  const double now = Now();
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return !Ended(v, now); }));
}

void AudioSystem::OnLateUpdate() {
  const double now = Now();
  std::erase_if(voices_, [&](const Voice& v) {
    if (!Ended(v, now)) return false;
    g_backend->Stop(v.id);
    return true;
  });
  // Runs after the removal, so no gain goes to a voice just stopped. Comparing with the last gain
  // sent spares the backend a call per voice and frame.
  for (Voice& v : voices_) {
    const float gain = Gain(v.volume);
    if (gain == v.gain) continue;
    v.gain = gain;
    g_backend->SetGain(v.id, gain);
  }
}

AudioSystem::Voice* AudioSystem::Find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const {
  return const_cast<AudioSystem*>(this)->Find(voice);
}

bool AudioSystem::Ended(const Voice& voice, double now) const {
  // The tolerance absorbs rounding in the summed clock: 0.4999999999 already counts as reaching an
  // end of 0.5, instead of costing another frame.
  return !voice.loop && now + kTimeEpsilon >= voice.end;
}

}  // namespace gv
