#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gv {

// A sound: its name, its length and, when it has them, its samples (mono or interleaved, -1..1).
// Clips are shared and never change once made: sources and the library hold
// std::shared_ptr<const AudioClip>. A clip without samples still has a length, so timing works
// the same with or without anything to hear.
struct AudioClip {
  std::string name;
  double length = 0;   // seconds
  int frequency = 0;   // samples per second and channel; 0 without samples
  int channels = 1;
  std::vector<float> samples;

  // A clip of `samples` at `frequency` Hz; its length follows from them.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                      int frequency, int channels = 1);
  // A clip of known length and nothing to play (tests, placeholders).
  static std::shared_ptr<const AudioClip> Silent(std::string name, double lengthSeconds);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace gv
