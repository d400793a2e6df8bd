/*
 * Exercises the game's named sounds on two paths. On iOS each sound becomes a record with a volume
 * and a state, checked through the records and the backend's play events; on Android the same
 * calls turn into native bridge commands, checked as text. Repeated effects pass through time
 * gates, so these tests step the engine between calls to open or hold them. Music is described by
 * a parameter record that callers reuse, which must come back unchanged.
 */
#include "shell/audio/VantorAudio.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "AudioFixture.hpp"
#include "base/BuildSettings.hpp"

using vantor::testing::AudioTest;

namespace {

using Kind = eng::SoundEvent::Kind;

class VantorAudioTest : public AudioTest {
 protected:
  VantorAudioTest() : AudioTest("iOS") {}
  // Leaves the time unset without a fade, so a plain track does not carry a fade length of 0.
  static shell::SoundParams track(const std::string& name, bool fade, double time = 0) {
    shell::SoundParams p;
    p.soundFile = name;
    p.soundExt = ".mp3";
    p.channelType = shell::CHANNEL_MUSIC;
    p.loop = true;
    p.fadeIn = fade;
    p.fadeOut = fade;
    if (fade) p.time = time;
    return p;
  }
  // Counts the sound records held now, not plays: stopping a sound removes its record but not its
  // earlier play event.
  int records() const { return shell::shellGlobals().audio.sounds.length(); }
};

// The engine steps after calls 4 and 8 only, so the burst spans two frames, 2/60 = 0.033 s. Two
// more frames bring the total to 0.067 s, by which time the gate has opened.
TEST_F(VantorAudioTest, PieceDropGatePlaysOnceWithinItsSpan) {
  for (int i = 0; i < 10; ++i) {
    shell::vantorAudio().playPieceDropSound();
    if (i % 4 == 3) engine().step();  // ten calls over 0.033 s
  }
  EXPECT_EQ(plays("piece-drop.wav"), 1);
  engine().step(2);  // 0.067 s after the first
  shell::vantorAudio().playPieceDropSound();
  EXPECT_EQ(plays("piece-drop.wav"), 2);
}

// The interval is given by the caller. With 0.17, a call at 0.1 s is dropped and one at 0.2 s
// plays, so the dropped call does not restart the wait.
TEST_F(VantorAudioTest, IntervalGatesArePerSound) {
  shell::vantorAudio().playZapSound(1, 0.17);
  runFor(0.1);
  shell::vantorAudio().playZapSound(1, 0.17);
  EXPECT_EQ(plays("zap.wav"), 1);
  runFor(0.1);
  shell::vantorAudio().playZapSound(1, 0.17);
  EXPECT_EQ(plays("zap.wav"), 2);

  runFor(1);
  // An interval of 0 leaves the gate open, so both calls play in the same frame and the total goes
  // from 2 to 4.
  shell::vantorAudio().playZapSound(1, 0);
  shell::vantorAudio().playZapSound(1, 0);
  EXPECT_EQ(plays("zap.wav"), 4);

  // The board blast plays although the bolt's gate is shut, while the second bolt is dropped: each
  // sound waits on its own gate.
  shell::vantorAudio().playShootBoltSound(1, 0.5);
  shell::vantorAudio().playBoardBlastSound(1, 0.5);
  shell::vantorAudio().playShootBoltSound(1, 0.5);
  EXPECT_EQ(plays("shoot-bolt.wav"), 1);
  EXPECT_EQ(plays("board-blast.wav"), 1);

  // A call with effects off closes the gate all the same.
  shell::WlPAudio::enableSFX(false);
  shell::vantorAudio().playPieceDropSound();
  shell::WlPAudio::enableSFX(true);
  shell::vantorAudio().playPieceDropSound();
  EXPECT_EQ(plays("piece-drop.wav"), 0);
}

// Gates are timed by actions under the engine's root, not by a clock. With an empty root swapped
// in, a full second passes without opening the 0.17 s gate; once the old root is back, 0.2 s is
// enough.
TEST_F(VantorAudioTest, GatesFreezeWithTheWholeGamePause) {
  shell::vantorAudio().playZapSound(1, 0.17);
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());
  runFor(1);
  shell::vantorAudio().playZapSound(1, 0.17);
  EXPECT_EQ(plays("zap.wav"), 1);
  engine().setRoot(frozen);
  runFor(0.2);
  shell::vantorAudio().playZapSound(1, 0.17);
  EXPECT_EQ(plays("zap.wav"), 2);
}

TEST_F(VantorAudioTest, EffectsPlayTheirFileAtTheirVolume) {
  shell::WlPAudio::setMasterSoundVolume(0.5);
  shell::vantorAudio().playLevelClearSound();
  shell::vantorAudio().playButtonSound();
  const auto& e = backend->events();
  ASSERT_GE(e.size(), 2u);
  auto node = shell::WlPAudio::getSoundNode("level-clear.wav");
  ASSERT_TRUE(node);
  // The effect's own volume of 0.7 times the master of 0.5.
  EXPECT_DOUBLE_EQ(node->sound->volume(), 0.35);
  EXPECT_EQ(plays("hit-button.wav"), 1);
}

// A repeated call while the tick is running changes the volume of the one record instead of
// starting another. The volume is the argument times the master: 0.5 * 0.8 = 0.4, and 0.3 * 0.8 =
// 0.24 after the restart.
TEST_F(VantorAudioTest, CountdownSwellsStopsAndStartsAfresh) {
  shell::WlPAudio::setMasterSoundVolume(0.8);
  shell::vantorAudio().playCountdownSound(0.2);
  shell::vantorAudio().playCountdownSound(0.5);
  ASSERT_EQ(records(), 1);
  auto tick = shell::WlPAudio::getSoundNode("countdown-timer-tick.wav");
  EXPECT_TRUE(tick->sound->isLooping());
  EXPECT_DOUBLE_EQ(tick->sound->volume(), 0.4);
  EXPECT_EQ(plays("countdown-timer-tick.wav"), 1);

  shell::vantorAudio().stopCountdownSound();
  // Stopping must drop the record, so that the next call starts a new play rather than adjusting a
  // stopped sound.
  EXPECT_EQ(records(), 0);
  shell::SoundParams id;
  id.soundId = "countdown-timer-tick.wav";
  EXPECT_FALSE(shell::WlPAudio::isPlaying(id));
  shell::vantorAudio().playCountdownSound(0.3);
  EXPECT_EQ(plays("countdown-timer-tick.wav"), 2);
  EXPECT_DOUBLE_EQ(shell::WlPAudio::getSoundNode(id.soundId)->sound->volume(), 0.24);
}

TEST_F(VantorAudioTest, MusicStartsAndStopsWithoutChangingTheTrackRecord) {
  // Clips of 100 s outlast every wait in this test, so no track runs out during a fade.
  backend->setClipLength("audio/menu.mp3", 100);
  backend->setClipLength("audio/track1.mp3", 100);
  shell::WlPAudio::setMasterMusicVolume(0.6);
  const shell::SoundParams menu = track("menu", false);
  shell::vantorAudio().playMusic(menu);
  EXPECT_EQ(menu.soundFile, "menu");
  auto node = shell::WlPAudio::getSoundNode("menu.mp3");
  ASSERT_TRUE(node);
  EXPECT_TRUE(node->sound->isLooping());
  EXPECT_DOUBLE_EQ(node->sound->volume(), 0.6);
  shell::vantorAudio().stopMusic(menu);
  EXPECT_EQ(records(), 0);

  // One record reused for every level, as the music rotation does.
  const shell::SoundParams play = track("track1", true, 6);
  // The second round shows that the first left the shared record intact. The 6 s fade in ends at
  // the master of 0.6, and the 2 s fade out has removed the sound record by the 3 s mark.
  for (int level = 0; level < 2; ++level) {
    shell::vantorAudio().playMusic(play);
    runFor(6);
    ASSERT_TRUE(shell::WlPAudio::getSoundNode("track1.mp3")) << level;
    EXPECT_DOUBLE_EQ(shell::WlPAudio::getSoundNode("track1.mp3")->sound->volume(), 0.6) << level;
    // Works on a copy, so the shorter fade out does not alter the time used for the next level's
    // fade in.
    shell::SoundParams stop = play;
    stop.time = 2;
    shell::vantorAudio().stopMusic(stop);
    runFor(3);
    EXPECT_EQ(records(), 0) << level;
  }
  EXPECT_EQ(plays("track1.mp3"), 2);
  // A doubled extension would mean that the full file name had been written back into the reused
  // record.
  EXPECT_EQ(plays("track1.mp3.mp3"), 0);

  shell::WlPAudio::enableMusic(false);
  // With music switched off no record is made at all, so nothing is left to start when it is
  // switched on again.
  shell::vantorAudio().playMusic(menu);
  EXPECT_EQ(records(), 0);
  shell::vantorAudio().stopMusic(menu);  // nothing playing: no error
}

TEST_F(VantorAudioTest, PauseAndResumeMusicByTrackName) {
  backend->setClipLength("audio/track2.mp3", 100);
  shell::vantorAudio().resumeMusic(track("track2", false));  // not loaded: starts faded in
  auto node = shell::WlPAudio::getSoundNode("track2.mp3");
  ASSERT_TRUE(node);
  shell::vantorAudio().pauseMusic(track("track2", false));
  EXPECT_TRUE(node->sound->isPaused());
  shell::vantorAudio().resumeMusic(track("track2", false));
  EXPECT_TRUE(node->sound->isPlaying());
  // Pausing and resuming act on the record found by track name, so the second resume continues it
  // instead of adding another.
  EXPECT_EQ(records(), 1);
}

// Loads the effects on top of the audio start. The fixture clears the backend's events but not the
// bridge log, so the log still begins with the start call.
class VantorAudioAndroidTest : public AudioTest {
 protected:
  VantorAudioAndroidTest() : AudioTest("Android") {}
  void SetUp() override {
    AudioTest::SetUp();
    shell::vantorAudio().loadSoundForAndroids();
  }
};

TEST_F(VantorAudioAndroidTest, EffectsLoadOnceAndPlayFromTheirHandles) {
  // One start call followed by 25 loads, so the position in the log equals the handle: board-blast
  // is 1 and stone-destroy is 25.
  ASSERT_EQ(calls().size(), 26u);
  EXPECT_EQ(calls()[1], "audio.loadSound audio/board-blast.ogg true");
  EXPECT_EQ(calls()[25], "audio.loadSound audio/stone-destroy.ogg true");
  bridges.log->clear();
  shell::WlPAudio::setMasterSoundVolume(0.5);
  // The handle path ignores an effect's own volume: level clear plays at 0.5 here, where the
  // record path gives 0.35. The countdown's 0.2 and 0.9 are ignored likewise, each call plays
  // once, and stopping it sends no command.
  shell::vantorAudio().playLevelClearSound();    // handle 5, at the effect master alone
  shell::vantorAudio().playCountdownSound(0.2);  // handle 2, once a call
  shell::vantorAudio().playCountdownSound(0.9);
  shell::vantorAudio().stopCountdownSound();
  shell::vantorAudio().playComboSound();  // no handle on Android
  shell::vantorAudio().playTimeUpSound();
  EXPECT_EQ(calls(), (std::vector<std::string>{"audio.playSound 5 0 0.5", "audio.playSound 2 0 0.5",
                                               "audio.playSound 2 0 0.5"}));
  EXPECT_EQ(shell::shellGlobals().audio.sounds.length(), 0);
}

// Raw resources are addressed by name without an extension, so ".ogg" must not reach the native
// player. Resuming sends playMusic with the same path, and all four commands must use an identical
// string to reach one player.
TEST_F(VantorAudioAndroidTest, MusicPlaysFromRawResourcesWithoutExtension) {
  bridges.log->clear();
  shell::SoundParams p;
  p.soundFile = "track2";
  p.soundExt = ".ogg";
  p.channelType = shell::CHANNEL_MUSIC;
  p.loop = true;
  shell::vantorAudio().playMusic(p);
  shell::vantorAudio().pauseMusic(p);
  shell::vantorAudio().resumeMusic(p);
  shell::vantorAudio().stopMusic(p);
  const std::string raw = "android.resource://com.willowleap.tilmora/raw/track2";
  EXPECT_EQ(calls(), (std::vector<std::string>{"audio.loadMusic 0 " + raw + " true 1 1",
                                               "audio.pauseMusic " + raw, "audio.playMusic " + raw,
                                               "audio.stopMusic " + raw}));
}

// The package part of the path follows the engine type, so a "slider" build addresses its own
// resources. The shell globals are reset before the type is changed.
TEST_F(VantorAudioAndroidTest, EachGameHasItsOwnApplicationId) {
  EXPECT_EQ(shell::ANDROID_RES_RAW_PATH(), "android.resource://com.willowleap.tilmora/raw/");
  shell::resetShellGlobals();
  base::buildSettings().ENGINE_TYPE = "slider";
  EXPECT_EQ(shell::ANDROID_RES_RAW_PATH(), "android.resource://com.willowleap.drivona/raw/");
}

}  // namespace
