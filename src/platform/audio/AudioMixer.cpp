/*
 * Sums the playing voices into one stereo buffer, each voice keeping its own fractional read
 * position in clip frames. Start, Stop and the setters edit the voice list between mixes. Mix
 * clears the output, lets MixVoice add each voice and drops those that report they are done. The
 * limit is applied after the whole sum, so voices that cancel each other are not clipped one by
 * one.
 */
#include "platform/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace gv {

AudioMixer::Voice* AudioMixer::Find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

void AudioMixer::Start(VoiceId voice, AudioClipRef clip, float gain, bool loop) {
  // A clip without samples keeps its timing in the audio system and is silent here.
  if (!clip || clip->samples.empty() || clip->frequency <= 0 || clip->channels <= 0) return;
  // Keeps each id in the list at most once; starting it again begins at frame 0.
  Stop(voice);
  voices_.push_back({voice, std::move(clip), gain, loop, 0});
}

void AudioMixer::Stop(VoiceId voice) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; }),
                voices_.end());
}

void AudioMixer::SetGain(VoiceId voice, float gain) {
  if (Voice* v = Find(voice)) v->gain = gain;
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

bool AudioMixer::MixVoice(Voice& v, float* out, int frames) const {
  const AudioClip& clip = *v.clip;
  const int channels = clip.channels;
  const auto clipFrames = static_cast<double>(clip.samples.size() / static_cast<size_t>(channels));
  // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device advances by 0.5.
  const double step = static_cast<double>(clip.frequency) / static_cast<double>(outputRate_);
  auto sample = [&](size_t frame, int channel) {
    return clip.samples[frame * static_cast<size_t>(channels) +
                        static_cast<size_t>(std::min(channel, channels - 1))];
  };
  for (int i = 0; i < frames; ++i) {
    if (v.position >= clipFrames) {
      if (!v.loop) return false;
      // Keeps the overshoot so the loop stays in time: position 10.5 in a 10-frame clip resumes at
      // 0.5.
      v.position = std::fmod(v.position, clipFrames);
    }
    const auto f0 = static_cast<size_t>(v.position);
    // After the last frame a loop blends into frame 0, while a one-shot holds its last frame.
    const size_t f1 = f0 + 1 < static_cast<size_t>(clipFrames) ? f0 + 1 : (v.loop ? 0 : f0);
    const auto t = static_cast<float>(v.position - static_cast<double>(f0));
    for (int c = 0; c < 2; ++c) {
      const float s = sample(f0, c) + (sample(f1, c) - sample(f0, c)) * t;
      out[i * 2 + c] += s * v.gain;
    }
    v.position += step;
  }
  return true;
}

void AudioMixer::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  // The index moves on only when the voice stays, since erasing shifts the next one into this
  // slot.
  for (size_t i = 0; i < voices_.size();) {
    if (MixVoice(voices_[i], out, frames)) {
      ++i;
    } else {
      voices_.erase(voices_.begin() + static_cast<long>(i));
    }
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace gv
