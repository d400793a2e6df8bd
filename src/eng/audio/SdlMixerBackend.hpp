#pragma once
// The desktop sound device: SDL_mixer chunks on mixing channels, so several effects and two music
// tracks (one fading out, one fading in) sound at once. A long track streams through SDL_mixer's
// single music stream while it is free; the track that overlaps it is decoded whole into a chunk.
// The program that owns the process hands it to the sound system (SoundSystem::setDeviceOpener).
#include <memory>

#include "eng/audio/SoundBackend.hpp"

namespace eng {

// Opens the audio device; null (logged) when there is none. The device closes with the backend.
std::shared_ptr<SoundBackend> openSdlMixerBackend();

}  // namespace eng
