#pragma once
// The desktop sound device: SDL's audio device, mono 16-bit at 44.1 kHz, mixing every playing
// voice in its callback, so any number of effects and music tracks (one fading out, one fading
// in, each streaming from its own decoder) sound at once.
// The program that owns the process hands it to the sound system (SoundSystem::setDeviceOpener).
#include <memory>

#include "eng/audio/SoundBackend.hpp"

namespace eng {

// Opens the audio device; null (logged) when there is none. The device closes with the backend.
std::shared_ptr<SoundBackend> openSdlAudioDevice();

}  // namespace eng
