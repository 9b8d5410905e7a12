/*
 * Keeps one process-wide map from clip name to shared clip. Get and Names first make sure the
 * built-in clips are in it; Register does not, so it can run before them.
 */
#include "platform/audio/AudioClips.hpp"

#include <map>

#include "platform/audio/BuiltinClips.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct Library {
  std::map<std::string, AudioClipRef, std::less<>> clips;
  bool builtinsMade = false;
};

// The local static is built on first use, so the library is ready even for calls made during
// static initialisation.
Library& State() {
  static Library library;
  return library;
}

}  // namespace

AudioClipRef AudioClips::Get(std::string_view name) {
  CreateBuiltins();
  const auto& clips = State().clips;
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  Log::Once(Cat("AudioClips.missing.", name), Cat("AudioClips: no clip named '", name, "'"));
  return nullptr;
}

void AudioClips::Register(AudioClipRef clip) {
  if (!clip) return;
  // The move is only a cast until the assignment runs, so the name is still readable as the key.
  State().clips[clip->name] = std::move(clip);
}

void AudioClips::CreateBuiltins() {
  Library& library = State();
  if (library.builtinsMade) return;
  library.builtinsMade = true;
  for (AudioClipRef& clip : BuiltinClips::Make())
    // A clip registered under a built-in's name before start-up is kept: it was chosen on purpose.
    library.clips.try_emplace(clip->name, std::move(clip));
}

std::vector<std::string> AudioClips::Names() {
  CreateBuiltins();
  std::vector<std::string> names;
  for (const auto& [name, clip] : State().clips) names.push_back(name);
  return names;
}

}  // namespace gv
