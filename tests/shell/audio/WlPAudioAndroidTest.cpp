/*
 * Pins down the native commands that the audio layer sends on Android, as text and in order. Each
 * test acts, steps the engine and reads only the commands added since its last look, which is how
 * the timing of fades is checked step by step. Fades are driven from this side as a series of
 * volume commands, so they advance only while the engine runs. Master volumes, the music and
 * effect switches and the platform decide what is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.hpp"

using vantor::testing::AudioTest;

namespace {

const std::string kTrack = "android.resource://com.willowleap.tilmora/raw/track1";

class WlPAudioAndroidTest : public AudioTest {
 protected:
  WlPAudioAndroidTest() : AudioTest("Android") {}
  // Sets exactly one fade direction. An empty time selects the default length.
  static shell::SoundParams fade(bool in, std::optional<double> time) {
    shell::SoundParams p;
    p.channelType = shell::CHANNEL_MUSIC;
    p.fadeIn = in;
    p.fadeOut = !in;
    p.time = time;
    return p;
  }
  // The calls made since the last look.
  std::vector<std::string> newCalls() {
    // Relies on the log only growing. Clearing it in a test would leave seen_ past the end and
    // make this range invalid.
    std::vector<std::string> fresh(calls().begin() + seen_, calls().end());
    seen_ = calls().size();
    return fresh;
  }
  // The command carries the volume twice, and the fades tested here set both values alike.
  static std::string volume(const std::string& file, const std::string& v) {
    return "audio.setMusicVolume " + file + " " + v + " " + v;
  }

 private:
  size_t seen_ = 0;
};

TEST_F(WlPAudioAndroidTest, InitStartsTheNativePlayer) {
  EXPECT_EQ(newCalls(), std::vector<std::string>{"audio.init 30"});
}

// A step comes every tenth of the fade time, 6 / 10 = 0.6 s or 36 frames, and adds 0.1. The step
// length does not depend on the master, so a target of 0.8 is reached after 7 * 0.6 = 4.2 s, not
// 6.
TEST_F(WlPAudioAndroidTest, FadeInClimbsInWholeTenthsAndStopsAtTheMaster) {
  shell::WlPAudio::setMasterMusicVolume(0.8);
  newCalls();
  shell::WlPAudio::playMusicForAndroid(shell::CHANNEL_MUSIC, kTrack, true, fade(true, 6));
  // The player is loaded at the master volume, so the first step to 0.1 must follow at once,
  // before any frame passes.
  EXPECT_EQ(newCalls(), (std::vector<std::string>{"audio.loadMusic 0 " + kTrack + " true 0.8 0.8",
                                                  volume(kTrack, "0.1")}));
  for (int tenth = 2; tenth <= 8; ++tenth) {
    engine().step(35);
    EXPECT_TRUE(newCalls().empty()) << tenth;
    engine().step(1);  // 0.6 s after the previous step
    EXPECT_EQ(newCalls(), std::vector<std::string>{volume(kTrack, "0." + std::to_string(tenth))});
  }
  runFor(5);
  EXPECT_TRUE(newCalls().empty());  // no step past the target
}

// Starts from the master, not from a player's state: no track was started, yet the first command
// is 0.7. With 2 s the steps are 0.2 s apart, so 0 is reached after 1.4 s, and the stop follows
// one step later at 1.6 s.
TEST_F(WlPAudioAndroidTest, FadeOutLowersEveryTenthOfItsTimeThenStops) {
  shell::WlPAudio::setMasterMusicVolume(0.8);
  newCalls();
  shell::WlPAudio::stopMusicForAndroid(shell::CHANNEL_MUSIC, kTrack, fade(false, 2));
  EXPECT_EQ(newCalls(), std::vector<std::string>{volume(kTrack, "0.7")});
  for (const char* v : {"0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"}) {
    runFor(0.2);
    EXPECT_EQ(newCalls(), std::vector<std::string>{volume(kTrack, v)});
  }
  runFor(0.2);
  EXPECT_EQ(newCalls(), std::vector<std::string>{"audio.stopMusic " + kTrack});
  runFor(2);
  EXPECT_TRUE(newCalls().empty());
}

// Starting a fade out does not cancel a fade in. The fade in still sends its final step to 1 while
// the fade out runs its own course to the stop.
TEST_F(WlPAudioAndroidTest, FadeOutDuringFadeInLeavesItsStepsAndEndsWithAStop) {
  shell::WlPAudio::playMusicForAndroid(shell::CHANNEL_MUSIC, kTrack, true,
                                       fade(true, std::nullopt));
  runFor(0.4);  // default time 2: steps every 0.2 s, now at 0.3
  newCalls();
  shell::WlPAudio::stopMusicForAndroid(shell::CHANNEL_MUSIC, kTrack, fade(false, 1));
  runFor(3);
  auto made = newCalls();
  // Both searches cover the whole list, so the order of the two commands is left open.
  EXPECT_NE(std::find(made.begin(), made.end(), volume(kTrack, "1")), made.end());
  EXPECT_NE(std::find(made.begin(), made.end(), "audio.stopMusic " + kTrack), made.end());
}

TEST_F(WlPAudioAndroidTest, PlayersAreMadeOnceAndFollowTheSwitchAndChannel) {
  shell::WlPAudio::setMasterAmbientVolume(0.3);
  shell::WlPAudio::setMasterMusicVolume(0.6);
  // Channel 1 is ambient and channel 0 is music. Changing a master sends the new volume to its
  // channel even before a player exists.
  EXPECT_EQ(newCalls(),
            (std::vector<std::string>{"audio.init 30", "audio.updateMusicVolume 1 0.3 0.3",
                                      "audio.updateMusicVolume 0 0.6 0.6"}));
  shell::SoundParams plain;
  shell::WlPAudio::playMusicForAndroid(shell::CHANNEL_MUSIC, kTrack, false, plain);
  // The same file again reuses its player, so this sends playMusic instead of a second loadMusic.
  shell::WlPAudio::playMusicForAndroid(shell::CHANNEL_MUSIC, kTrack, false, plain);
  shell::WlPAudio::playMusicForAndroid(shell::CHANNEL_AMBIENT, "wind", true, plain);
  EXPECT_EQ(newCalls(), (std::vector<std::string>{"audio.loadMusic 0 " + kTrack + " false 0.6 0.6",
                                                  "audio.playMusic " + kTrack,
                                                  "audio.loadMusic 1 wind true 0.3 0.3"}));
  // Without a fade the stop goes out immediately.
  shell::WlPAudio::stopMusicForAndroid(shell::CHANNEL_MUSIC, kTrack, plain);
  shell::WlPAudio::pauseAllMusicsForAndroid();
  shell::WlPAudio::resumeAllMusicsForAndroid();
  // Switching music off sends nothing by itself; it makes the resume and the play after it send
  // nothing either, so only three commands remain.
  shell::WlPAudio::enableMusic(false);
  shell::WlPAudio::resumeAllMusicsForAndroid();
  shell::WlPAudio::playMusicForAndroid(shell::CHANNEL_MUSIC, "other", true, plain);
  EXPECT_EQ(newCalls(),
            (std::vector<std::string>{"audio.stopMusic " + kTrack, "audio.pauseAllMusics",
                                      "audio.resumeAllMusics"}));
}

// The result tells callers whether a play was sent: true with effects on, false with them off.
// Changing the effect master sends no command, unlike the music masters; the 0.5 travels with the
// play.
TEST_F(WlPAudioAndroidTest, EffectsPlayFromHandlesAtTheEffectMaster) {
  auto handle = shell::WlPAudio::loadSoundForAndroid("zap.ogg");
  ASSERT_TRUE(handle);
  shell::WlPAudio::setMasterSoundVolume(0.5);
  EXPECT_TRUE(shell::WlPAudio::playSoundForAndroid(*handle, 0));
  shell::WlPAudio::enableSFX(false);
  EXPECT_FALSE(shell::WlPAudio::playSoundForAndroid(*handle, 0));
  EXPECT_EQ(newCalls(),
            (std::vector<std::string>{"audio.init 30", "audio.loadSound audio/zap.ogg true",
                                      "audio.playSound 1 0 0.5"}));
}

TEST_F(WlPAudioAndroidTest, OffAndroidTheLoadersDoNothing) {
  // The fixture has already booted as Android, so the base state must be cleared before booting as
  // another platform.
  base::resetBaseGlobals();
  boot("iOS");
  // Discards what the start and second boot logged, so that the final check sees only the loaders.
  newCalls();
  EXPECT_FALSE(shell::WlPAudio::loadSoundForAndroid("zap.ogg"));
  EXPECT_FALSE(shell::WlPAudio::playSoundForAndroid(1, 0));
  EXPECT_TRUE(newCalls().empty());
}

}  // namespace
