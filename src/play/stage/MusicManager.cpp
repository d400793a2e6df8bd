/*
 * Picks the next music track by number and hands it to the audio catalogue as a looping fade-in,
 * or fades the current one out. The stored number links the two: stop() rebuilds the file name
 * that start() played from it.
 */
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

shell::SoundParams track(int number) {
  shell::SoundParams p;
  p.soundFile = "track" + std::to_string(number);
  p.soundExt = base::WLP::getMusicFormat();
  p.channelType = shell::CHANNEL_MUSIC;
  return p;
}

}  // namespace

void MusicManager::init() {
  trackNumber.reset();
  stopping = false;
}

void MusicManager::start() {
  // With no track yet, play begins at 1, or at 3 in zen (2 + 1); after track 3 the number wraps to
  // 1.
  int next = trackNumber.value_or(inZen() ? 2 : 0) + 1;
  if (next > MUSIC_TRACK_COUNT) next = 1;
  trackNumber = next;
  stopping = false;
  shell::SoundParams p = track(next);
  p.loop = true;
  p.fadeIn = true;
  p.time = MUSIC_FADE_IN_SECONDS;
  shell::vantorAudio().playMusic(p);
}

void MusicManager::stop(double fadeSeconds) {
  if (!trackNumber) return;
  stopping = true;
  shell::SoundParams p = track(*trackNumber);
  p.fadeOut = true;
  p.time = fadeSeconds;
  shell::vantorAudio().stopMusic(p);
}

}  // namespace play
