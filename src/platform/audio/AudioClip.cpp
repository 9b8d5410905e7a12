/*
 * Builds shared clips either from sample data or from a bare length, raising out-of-range input to
 * the nearest usable value.
 */
#include "platform/audio/AudioClip.hpp"

#include <algorithm>

namespace gv {

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples,
                                                        int frequency, int channels) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->frequency = std::max(frequency, 1);
  clip->channels = std::max(channels, 1);
  // Whole-number division leaves out a trailing partial frame: 5 samples in 2 channels at 2 Hz
  // last 1 second.
  clip->length = static_cast<double>(samples.size() / clip->channels) / clip->frequency;
  clip->samples = std::move(samples);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, double lengthSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = std::max(lengthSeconds, 0.0);
  return clip;
}

}  // namespace gv
