/*
 * Drives shell::WlPAudio through its static functions and checks the sound records it keeps in
 * shellGlobals().audio. A start adds a record, and the next start sweeps out those that have
 * finished; a stop, a delete or a delayed removal takes out a single one. The volume heard is a
 * clamped base volume times the master of the record's channel. Tests set a clip's length on the
 * backend where it matters, start the sound, advance time with runFor, then read the record count,
 * a node's volume or the backend's events.
 */
#include "shell/audio/WlPAudio.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "AudioFixture.hpp"
#include "eng/core/Action.hpp"

using vantor::testing::AudioTest;

namespace {

using Kind = eng::SoundEvent::Kind;

// A silent 8-bit mono WAV of `seconds` at 8000 Hz.
void writeWav(const std::filesystem::path& path, double seconds) {
  // One byte per sample, so this count is also the byte length of the data chunk: 0.1 s gives 800.
  const uint32_t samples = static_cast<uint32_t>(seconds * 8000);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the fmt chunk and 8
  // for the data chunk's header make 36, then the samples.
  u32(36 + samples);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);
  u32(8000);
  // Bytes per second: 8000 samples of one byte on one channel, hence the same number as the sample
  // rate.
  u32(8000);
  u16(1);
  u16(8);
  out << "data";
  u32(samples);
  // 8-bit PCM is unsigned, so silence is the midpoint 0x80; zero bytes would be full negative
  // deflection.
  out << std::string(samples, '\x80');
}

class WlPAudioTest : public AudioTest {
 protected:
  WlPAudioTest() : AudioTest("Linux") {}
  // The id equals the file name, so a test can look a record up by the name it played. Volume,
  // time and the fade flags stay unset, which lets tests check the defaults.
  static shell::SoundParams sound(const std::string& file, int channel = shell::CHANNEL_SFX) {
    shell::SoundParams p;
    p.soundFile = file;
    p.soundId = file;
    p.channelType = channel;
    return p;
  }
  // Counts finished and preloaded records too, not just sounds that can be heard.
  int records() const { return shell::shellGlobals().audio.sounds.length(); }
  // Gives -1 for an unknown id, so a missing record cannot pass for one faded to 0.
  double volumeOf(const std::string& id) {
    auto node = shell::WlPAudio::getSoundNode(id);
    return node ? node->sound->volume() : -1;
  }
};

TEST_F(WlPAudioTest, InitStartsTheSoundSystemOnTheDesktop) {
  EXPECT_NE(eng::SoundSystem::current(), nullptr);
  EXPECT_EQ(backend->overallVolume(), 1);
}

TEST_F(WlPAudioTest, WithoutAnAudioDeviceItRunsSilent) {
  // The running system has to go first, so that init() opens a new one through the opener that
  // finds no device.
  eng::SoundSystem::shutdown();
  eng::SoundSystem::setDeviceOpener([] { return nullptr; });  // the device is not there
  shell::WlPAudio::init();
  ASSERT_NE(eng::SoundSystem::current(), nullptr);
  EXPECT_TRUE(eng::SoundSystem::current()->isSilent());

  // Points the resources at the test's own folder, since the silent system still needs the file: a
  // missing one makes play() fail, and the clip's length decides when the sound ends.
  engine().env().resourceDir = docs.string();
  std::filesystem::create_directories(docs / "audio");
  writeWav(docs / "audio" / "blip.wav", 0.1);
  EXPECT_TRUE(shell::WlPAudio::play(sound("blip.wav")));
  EXPECT_FALSE(shell::WlPAudio::play(sound("missing.wav")));  // not recorded
  EXPECT_EQ(records(), 1);
  runFor(0.2);
  // 0.2 s is past the 0.1 s clip, so this start sweeps the first record before adding its own and
  // the count stays 1.
  shell::WlPAudio::play(sound("blip.wav"));
  EXPECT_EQ(records(), 1);  // the first one ended after its length
}

TEST_F(WlPAudioTest, VolumeIsClampedBaseTimesEffectMaster) {
  shell::WlPAudio::setMasterSoundVolume(0.8);
  auto p = sound("zap.wav");
  // The base is clamped to 1 before the master is applied: 1 x 0.8 = 0.8. Without the clamp it
  // would be 1.2.
  p.volume = 1.5;
  ASSERT_TRUE(shell::WlPAudio::play(p));
  auto node = shell::WlPAudio::getSoundNode("zap.wav");
  ASSERT_TRUE(node);
  EXPECT_EQ(node->baseVolume, 1);
  EXPECT_DOUBLE_EQ(node->sound->volume(), 0.8);
  EXPECT_EQ(backend->events().back().kind, Kind::Play);
  EXPECT_DOUBLE_EQ(backend->events().back().volume, 0.8);
  EXPECT_EQ(backend->events().back().path, "audio/zap.wav");
  EXPECT_EQ(p.volume, 1.5);  // the caller's record is untouched

  shell::WlPAudio::setMasterSoundVolume(1.7);
  EXPECT_EQ(shell::WlPAudio::getMasterSoundVolume(), 1);
}

TEST_F(WlPAudioTest, SwitchedOffChannelStartsNothing) {
  shell::WlPAudio::enableMusic(false);
  EXPECT_FALSE(shell::WlPAudio::isMusicConfigured());
  EXPECT_FALSE(shell::WlPAudio::play(sound("menu.mp3", shell::CHANNEL_MUSIC)));
  EXPECT_FALSE(shell::WlPAudio::fadeIn(sound("menu.mp3", shell::CHANNEL_MUSIC)));
  EXPECT_EQ(records(), 0);
  EXPECT_TRUE(shell::WlPAudio::play(sound("zap.wav")));
  // Switching a channel off refuses new starts but leaves existing records, so the count stays at
  // the one from the first zap.wav.
  shell::WlPAudio::enableSFX(false);
  EXPECT_FALSE(shell::WlPAudio::play(sound("zap.wav")));
  EXPECT_EQ(records(), 1);
}

// Three finished clips side by side would expose a sweep that skips the neighbour of an entry it
// has just removed. The looping sound and the preloaded one that was never played must survive: 5
// records, less 3, plus d.wav make 3, still in starting order.
TEST_F(WlPAudioTest, NextPlayRemovesEveryFinishedRecord) {
  for (const char* f : {"a.wav", "b.wav", "c.wav"}) {
    backend->setClipLength(std::string("audio/") + f, 0.1);
    shell::WlPAudio::play(sound(f));
  }
  auto looping = sound("loop.wav");
  looping.loop = true;
  shell::WlPAudio::play(looping);
  shell::WlPAudio::preloadMusic("menu.mp3");
  EXPECT_EQ(records(), 5);
  runFor(0.5);
  EXPECT_EQ(records(), 5);  // nothing is removed between starts
  shell::WlPAudio::play(sound("d.wav"));
  ASSERT_EQ(records(), 3);
  EXPECT_EQ(shell::shellGlobals().audio.sounds.l[0]->soundId, "loop.wav");
  EXPECT_EQ(shell::shellGlobals().audio.sounds.l[1]->soundId, "menu.mp3");
  EXPECT_EQ(shell::shellGlobals().audio.sounds.l[2]->soundId, "d.wav");
}

TEST_F(WlPAudioTest, StopWithoutFadeRemovesOrKeepsTheRecord) {
  auto tick = sound("tick.wav");
  tick.loop = true;
  shell::WlPAudio::play(tick);
  EXPECT_TRUE(shell::WlPAudio::isPlaying(tick));
  shell::WlPAudio::stopSound(tick);
  EXPECT_FALSE(shell::WlPAudio::isPlaying(tick));
  EXPECT_EQ(records(), 0);

  shell::WlPAudio::play(tick);
  // With keepSound the stop silences the sound but leaves its record in the list.
  tick.keepSound = true;
  shell::WlPAudio::stopSound(tick);
  EXPECT_FALSE(shell::WlPAudio::isPlaying(tick));
  EXPECT_EQ(records(), 1);

  // Unknown ids are no error.
  shell::WlPAudio::stopSound(sound("game-over.wav"));
  shell::WlPAudio::setVolume(sound("game-over.wav"));
  shell::WlPAudio::pauseSound(sound("game-over.wav"));
  shell::WlPAudio::deleteSound("game-over.wav");
  EXPECT_FALSE(shell::WlPAudio::isPlaying(sound("game-over.wav")));
}

TEST_F(WlPAudioTest, FadeOutRampsAndRemovesItsRecordASecondAfter) {
  backend->setClipLength("audio/track1.mp3", 100);
  auto track = sound("track1.mp3", shell::CHANNEL_MUSIC);
  track.loop = true;
  shell::WlPAudio::play(track);
  // Holding the node keeps the sound readable after its record has left the list.
  auto node = shell::WlPAudio::getSoundNode("track1.mp3");
  track.fadeOut = true;
  shell::WlPAudio::stopSound(track);
  // A fading stop ends the looping at once, while the sound itself plays on through the ramp.
  EXPECT_FALSE(node->sound->isLooping());
  // No time was given, and the ramp takes 5 s; the record goes at 6 s, so at this point it is
  // silent but still listed.
  runFor(5);
  EXPECT_NEAR(node->sound->volume(), 0, 1e-9);
  EXPECT_EQ(records(), 1);
  runFor(1);
  EXPECT_EQ(records(), 0);
  EXPECT_FALSE(node->sound->isPlaying());
}

TEST_F(WlPAudioTest, DelayedRemovalSparesALaterPlayOfTheSameFile) {
  backend->setClipLength("audio/level-clear.wav", 3);
  auto clear = sound("level-clear.wav");
  shell::WlPAudio::play(clear);
  clear.fadeOut = true;
  shell::WlPAudio::stopSound(clear);  // removal armed for 6 s from now
  runFor(4);                          // the sound has ended by itself
  clear.fadeOut = false;
  shell::WlPAudio::play(clear);  // the finished record goes, a new one comes
  ASSERT_EQ(records(), 1);
  auto later = shell::WlPAudio::getSoundNode("level-clear.wav");
  // Now at 4 + 2.5 = 6.5 s, past the removal due at 6 s, yet only 2.5 s into the new 3 s clip. The
  // removal must therefore be tied to the record it was armed for; going by id would cut off the
  // second play.
  runFor(2.5);
  EXPECT_EQ(shell::WlPAudio::getSoundNode("level-clear.wav"), later);
  EXPECT_TRUE(later->sound->isPlaying());
}

TEST_F(WlPAudioTest, MusicFadeInReachesMasterAndFollowsTheSlider) {
  backend->setClipLength("audio/track2.mp3", 100);
  shell::WlPAudio::setMasterMusicVolume(0.8);
  auto track = sound("track2.mp3", shell::CHANNEL_MUSIC);
  track.fadeIn = true;
  track.time = 6;
  track.loop = true;
  ASSERT_TRUE(shell::WlPAudio::fadeIn(track));
  EXPECT_FALSE(track.volume);  // the caller's record is untouched
  EXPECT_EQ(volumeOf("track2.mp3"), 0);
  runFor(3);
  // Halfway through the 6 s only loose bounds are checked, so the shape of the ramp stays open.
  const double midway = volumeOf("track2.mp3");
  EXPECT_GT(midway, 0.1);
  EXPECT_LT(midway, 0.7);
  runFor(3);
  EXPECT_DOUBLE_EQ(volumeOf("track2.mp3"), 0.8);

  shell::WlPAudio::setMasterMusicVolume(0.5);
  EXPECT_DOUBLE_EQ(volumeOf("track2.mp3"), 0.5);
  auto fx = sound("zap.wav");
  shell::WlPAudio::play(fx);
  EXPECT_DOUBLE_EQ(volumeOf("zap.wav"), 1);  // the music master leaves effects alone

  // The same record fades in again to its full volume, not to silence.
  shell::WlPAudio::deleteSound("track2.mp3");
  shell::WlPAudio::fadeIn(track);
  runFor(6);
  EXPECT_DOUBLE_EQ(volumeOf("track2.mp3"), 0.5);
}

TEST_F(WlPAudioTest, FadesFreezeDuringTheWholeGamePause) {
  backend->setClipLength("audio/track3.mp3", 100);
  auto track = sound("track3.mp3", shell::CHANNEL_MUSIC);
  track.time = 6;
  track.loop = true;
  shell::WlPAudio::fadeIn(track);
  runFor(3);
  const double before = volumeOf("track3.mp3");

  // Fades run as actions under the engine's root. Swapping in an empty group stops them, and
  // holding the old root lets them continue where they stood.
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  runFor(10);
  EXPECT_EQ(volumeOf("track3.mp3"), before);
  // Prepares the caller's copy for the stop further down. The fade already running keeps its own 6
  // s: 3 before the pause and 3 after.
  track.fadeOut = true;
  track.time = 2;
  engine().setRoot(frozen);
  runFor(3);
  EXPECT_DOUBLE_EQ(volumeOf("track3.mp3"), 1);

  // The delayed removal freezes too.
  shell::WlPAudio::stopSound(track);
  // With a 2 s fade the removal is due after 3 s. Two run here, the 5 under the empty root do not
  // count, and the last second below completes them.
  runFor(2);
  frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  runFor(5);
  EXPECT_EQ(records(), 1);
  engine().setRoot(frozen);
  runFor(1);
  EXPECT_EQ(records(), 0);
}

TEST_F(WlPAudioTest, SetVolumeUsesTheRecordsChannelMaster) {
  shell::WlPAudio::setMasterSoundVolume(0.5);
  shell::WlPAudio::setMasterMusicVolume(0.25);
  auto track = sound("menu.mp3", shell::CHANNEL_MUSIC);
  track.loop = true;
  shell::WlPAudio::play(track);
  auto p = sound("menu.mp3");  // the channel given here does not matter
  p.volume = 0.8;
  shell::WlPAudio::setVolume(p);
  // 0.8 x the music master 0.25 = 0.2; the effects master would have given 0.4.
  EXPECT_DOUBLE_EQ(volumeOf("menu.mp3"), 0.2);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getSoundNode("menu.mp3")->baseVolume, 0.8);
}

TEST_F(WlPAudioTest, PauseResumeAndCachedStarts) {
  backend->setClipLength("audio/menu.mp3", 100);
  shell::WlPAudio::preloadMusic("menu.mp3");
  auto node = shell::WlPAudio::getSoundNode("menu.mp3");
  shell::WlPAudio::setMasterMusicVolume(0.5);
  EXPECT_EQ(node->sound->volume(), 1);  // not played yet: the master waits
  auto p = sound("menu.mp3", shell::CHANNEL_MUSIC);
  // Lets play() take up the preloaded record instead of adding a second, so `node` remains the one
  // that sounds. Its volume becomes 0.6 x 0.5 = 0.3, the waiting master now applied.
  p.checkCache = true;
  p.volume = 0.6;
  shell::WlPAudio::play(p);
  EXPECT_EQ(records(), 1);
  EXPECT_TRUE(node->isPlayed);
  EXPECT_DOUBLE_EQ(node->sound->volume(), 0.3);

  shell::WlPAudio::pauseSound(p);
  shell::WlPAudio::play(sound("zap.wav"));  // a paused sound is not finished
  EXPECT_EQ(records(), 2);
  shell::WlPAudio::resumeSound(p);
  EXPECT_TRUE(node->sound->isPlaying());

  // Without a record, resume starts the file faded in.
  backend->setClipLength("audio/track1.mp3", 100);
  shell::WlPAudio::resumeSound(sound("track1.mp3", shell::CHANNEL_MUSIC));
  EXPECT_EQ(volumeOf("track1.mp3"), 0);
  runFor(5);
  EXPECT_DOUBLE_EQ(volumeOf("track1.mp3"), 0.5);
}

}  // namespace
