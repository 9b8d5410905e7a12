#pragma once

// The public header of the audio module: clips, the clip library, sources, the listener and the
// backend a front end installs.
#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioClips.hpp"
#include "platform/audio/AudioListener.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
