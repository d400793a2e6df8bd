#include "play/stage/MusicManager.hpp"

#include <memory>
#include <string>

#include "base/WLP.hpp"
#include "play/PlayContext.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "shell/audio/VantorAudio.hpp"

namespace play {

MusicManager& musicManager() {
  return madeOnFirstUse(playContext().musicManager);
}

namespace {

bool inZen() {
  const auto& mode = playContext().flow.gameMode;
  return mode && mode() == vantor::GAME_MODE_ENDLESS;
}

SoundParams track(int number) {
  SoundParams p;
  p.soundFile = "track" + std::to_string(number);
  p.soundExt = WLP::getMusicFormat();
  p.channelType = CHANNEL_MUSIC;
  return p;
}

}  // namespace

void MusicManager::init() {
  trackNumber.reset();
  stopping = false;
}

void MusicManager::start() {
  int next = trackNumber.value_or(inZen() ? 2 : 0) + 1;
  if (next > MUSIC_TRACK_COUNT) next = 1;
  trackNumber = next;
  stopping = false;
  SoundParams p = track(next);
  p.loop = true;
  p.fadeIn = true;
  p.time = MUSIC_FADE_IN_SECONDS;
  vantorAudio().playMusic(p);
}

void MusicManager::stop(double fadeSeconds) {
  if (!trackNumber) return;
  stopping = true;
  SoundParams p = track(*trackNumber);
  p.fadeOut = true;
  p.time = fadeSeconds;
  vantorAudio().stopMusic(p);
}

}  // namespace play
