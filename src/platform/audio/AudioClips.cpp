/*
 * Keeps one process-wide map from clip name to shared clip, which Register fills and Get reads.
 */
#include "platform/audio/AudioClips.hpp"

#include <map>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Library {
  // The transparent std::less<> lets Get search by string_view without building a string; the
  // map's order is what sorts Names.
  std::map<std::string, AudioClipRef, std::less<>> clips;
};

Library& State() {
  static Library library;
  return library;
}

}  // namespace

AudioClipRef AudioClips::Get(std::string_view name) {
  const auto& clips = State().clips;
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  Log::Once(Cat("AudioClips.missing.", name), Cat("AudioClips: no clip named '", name, "'"));
  return nullptr;
}

void AudioClips::Register(AudioClipRef clip) {
  if (!clip) return;
  State().clips[clip->name] = std::move(clip);
}

std::vector<std::string> AudioClips::Names() {
  std::vector<std::string> names;
  for (const auto& [name, clip] : State().clips) names.push_back(name);
  return names;
}

}  // namespace gv
