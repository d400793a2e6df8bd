/*
 * Exercises Sound and SoundSystem at two levels. The SoundTest cases use a recording backend,
 * which logs each call as an event and takes its clip lengths from the test, while engine steps of
 * 1/60 s move time on, so positions and endings are exact. The SoundDevice cases go through the
 * SDL opener and real files, where time is the device's own, and skip or accept silence on a
 * machine without sound. Volume ramps are actions in the engine's tree and so follow its root,
 * unlike the playing sounds themselves.
 */
#include "eng/audio/Sound.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "SoundFixtures.hpp"
#include "eng/audio/RecordingSoundBackend.hpp"
#include "eng/audio/SdlAudioBackend.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "eng/core/Engine.hpp"
#include "eng/core/Log.hpp"

namespace {

using Kind = eng::SoundEvent::Kind;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_shared<eng::RecordingSoundBackend>();
    eng::SoundSystem::start(1, backend_);
    // Clearing after the start leaves the log empty, so the tests can index events from their own
    // first call.
    backend_->clearEvents();
    backend_->setClipLength("fx/zap.wav", 0.5);
    backend_->setClipLength("music/a.mp3", 10);
    backend_->setClipLength("music/b.mp3", 10);
  }
  std::shared_ptr<eng::Sound> loaded(const std::string& path) {
    auto s = eng::Sound::make();
    // A failed load is reported but does not end the test; the sound is returned all the same.
    EXPECT_TRUE(s->load(path));
    return s;
  }
  eng::Engine& engine() { return eng::Engine::get(); }
  std::shared_ptr<eng::RecordingSoundBackend> backend_;
};

TEST_F(SoundTest, PlaysStopsAndRecordsVolumesAndLoops) {
  auto zap = loaded("fx/zap.wav");
  zap->setVolume(0.25);
  zap->play();
  zap->setLooping(true);
  EXPECT_TRUE(zap->isPlaying());
  zap->setVolume(1.5);  // applied clamped
  zap->stop();
  EXPECT_FALSE(zap->isPlaying());
  const auto& e = backend_->events();
  // The volume set before play makes no event of its own: it arrives with Play as 0.25. That
  // leaves Load, Play, Loop, Volume and Stop.
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].kind, Kind::Load);
  EXPECT_EQ(e[1].kind, Kind::Play);
  EXPECT_EQ(e[1].volume, 0.25);
  EXPECT_FALSE(e[1].loop);
  EXPECT_EQ(e[2].kind, Kind::Loop);
  EXPECT_TRUE(e[2].loop);
  EXPECT_EQ(e[3].kind, Kind::Volume);
  EXPECT_EQ(e[3].volume, 1.0);
  EXPECT_EQ(e[4].kind, Kind::Stop);
  EXPECT_EQ(e[4].path, "fx/zap.wav");
  eng::SoundSystem::start(0.5);  // already started: only the overall volume changes
  EXPECT_EQ(backend_->overallVolume(), 0.5);
}

TEST_F(SoundTest, EndsAfterItsLengthUnlessLoopingAndPausesHoldTheirPlace) {
  auto once = loaded("fx/zap.wav");
  auto looped = loaded("fx/zap.wav");
  looped->setLooping(true);
  once->play();
  looped->play();
  engine().step(15);  // 0.25 s
  once->pause();
  // A full second passes here, twice the clip's length, so a pause that let the position run on
  // would end the sound.
  engine().step(60);
  EXPECT_TRUE(once->isPaused());
  EXPECT_NEAR(once->position(), 0.25, 1e-9);
  once->play();
  // Another 0.25 s brings the first sound to its 0.5 s. The looped one has now run 90 steps, 1.5
  // s, which is exactly three passes.
  engine().step(15);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  // Told to stop looping at 1.5 s, it ends with its current pass at 2.0 s.
  looped->setLooping(false);
  // The pass that began at 1.5 s takes 30 steps: after 29 the sound must still play, and the next
  // one ends it.
  engine().step(29);
  EXPECT_TRUE(looped->isPlaying());
  engine().step(1);
  EXPECT_FALSE(looped->isPlaying());
  // A finished sound plays again from the start.
  once->play();
  EXPECT_TRUE(once->isPlaying());
  EXPECT_EQ(once->position(), 0);
}

TEST_F(SoundTest, TwoMusicTracksOverlapDuringACrossFade) {
  auto a = loaded("music/a.mp3");
  auto b = loaded("music/b.mp3");
  a->play();
  b->setVolume(0);
  b->play();
  auto out = a->seekVolume(0, 1, eng::Ease::Linear);
  auto in = b->seekVolume(0.8, 1, eng::Ease::Linear);
  // Half of the one-second ramps: a has gone from 1 to 0.5 and b from 0 to 0.4, half of its target
  // 0.8.
  engine().step(30);
  EXPECT_NEAR(a->volume(), 0.5, 1e-9);
  EXPECT_NEAR(b->volume(), 0.4, 1e-9);
  EXPECT_EQ(backend_->playingPaths().size(), 2u);
  engine().step(30);
  EXPECT_NEAR(a->volume(), 0, 1e-12);
  EXPECT_NEAR(b->volume(), 0.8, 1e-12);
  EXPECT_FALSE(out->isActive());
  EXPECT_FALSE(in->isActive());
}

TEST_F(SoundTest, VolumeRampFreezesWhileTheRootIsSwappedOut) {
  auto music = loaded("music/a.mp3");
  music->play();
  music->setVolume(0);
  music->seekVolume(1, 1, eng::Ease::Linear);
  engine().step(30);
  EXPECT_NEAR(music->volume(), 0.5, 1e-9);
  // Holding the old root keeps its actions alive while another root takes its place; the ramp
  // inside it gets no updates until it is set back.
  auto frozen = engine().root();
  engine().setRoot(eng::ActionGroup::make());  // the whole-game pause
  engine().step(120);
  EXPECT_NEAR(music->volume(), 0.5, 1e-9);
  EXPECT_TRUE(music->isPlaying());  // the sound itself goes on
  engine().setRoot(frozen);
  // The ramp still needs exactly the 30 steps it had left, since the 120 steps under the other
  // root did not count.
  engine().step(30);
  EXPECT_NEAR(music->volume(), 1, 1e-12);
}

TEST_F(SoundTest, RampOfADestroyedSoundDoesNothing) {
  auto music = loaded("music/a.mp3");
  music->play();
  auto ramp = music->seekVolume(0, 1);
  // This drops the last reference held here while the ramp is under way. The ramp must not keep
  // the sound alive, and must cope with its being gone.
  music.reset();
  // At 90 steps the wait is longer than the ramp's 60, so the ramp has to be over by then.
  engine().step(90);
  EXPECT_FALSE(ramp->isActive());
  EXPECT_EQ(backend_->events().back().kind, Kind::Release);  // stopped, then the clip released
}

TEST_F(SoundTest, LoadFailuresAreLoggedAndLeaveASilentSound) {
  eng::LogCapture capture;
  backend_->failLoadsOf("fx/missing.wav");
  auto s = eng::Sound::make();
  EXPECT_FALSE(s->load("fx/missing.wav"));
  // Playing after a failed load is allowed and has no effect, so callers need not check the result
  // of load first.
  s->play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(capture.contains("sound not loaded"));
  // With the system shut down, load fails for a path that would otherwise work, and the log gives
  // a different reason.
  eng::SoundSystem::shutdown();
  auto zap = eng::Sound::make();
  EXPECT_FALSE(zap->load("fx/zap.wav"));
  EXPECT_TRUE(capture.contains("has not started"));
}

TEST(SoundDevice, WithoutADeviceOpenerStartRunsSilent) {
  auto& system = eng::SoundSystem::start(0.4);
  EXPECT_TRUE(system.isSilent());
  // The volume is kept even though nothing can be heard.
  EXPECT_DOUBLE_EQ(system.volume(), 0.4);
}

TEST(SoundDevice, DefaultStartNeverFailsAndTheDevicePlaysEffects) {
  eng::SoundSystem::setDeviceOpener(eng::openSdlAudioDevice);
  const auto wav = soundtest::tempPath("effect.wav");
  soundtest::writeFile(wav, soundtest::wavBytes(soundtest::ramp(22050), 22050));
  auto& system = eng::SoundSystem::start(0.7);  // the SDL device, or silence without one
  auto s = eng::Sound::make();
  ASSERT_TRUE(s->load(wav));
  // 22050 frames at 22050 Hz last one second, and this must hold for the silent backend as well as
  // for a device.
  EXPECT_NEAR(s->length(), 1.0, 0.01);
  s->play();
  EXPECT_TRUE(s->isPlaying());
  s->setLooping(true);
  EXPECT_TRUE(s->isPlaying());
  s->setVolume(0.3);
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(s->load(wav + ".absent"));
  // The checks pass with or without a device, so the output tells which of the two was tested.
  if (system.isSilent()) std::printf("sound device: silent\n");
  std::filesystem::remove(wav);
}

// Each long track streams from its own decoder, so the two of a cross-fade both stream.
TEST(SoundDevice, TwoLongTracksStreamAtOnceAndAPauseHoldsThePlace) {
  const auto track1 = soundtest::assetPath("audio/track1.mp3");
  const auto track2 = soundtest::assetPath("audio/track2.mp3");
  if (track1.empty() || track2.empty()) GTEST_SKIP() << "no generated assets";
  eng::SoundSystem::setDeviceOpener(eng::openSdlAudioDevice);
  auto& system = eng::SoundSystem::start(0.7);
  if (system.isSilent()) GTEST_SKIP() << "no sound device";
  auto first = eng::Sound::make(), second = eng::Sound::make();
  ASSERT_TRUE(first->load(track1));
  ASSERT_TRUE(second->load(track2));
  EXPECT_GT(first->length(), 15);
  first->play();
  first->setLooping(true);
  second->play();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());
  first->pause();
  EXPECT_TRUE(first->isPaused());
  const double at = first->position();
  std::this_thread::sleep_for(
      std::chrono::milliseconds(60));  // the device mixes on; a paused voice stays where it is
  // Exact equality is intended: even one buffer mixed during the sleep would move the position.
  EXPECT_EQ(first->position(), at);
  first->play();
  EXPECT_TRUE(first->isPlaying()) << "resumed";
  first->setVolume(0.2);
  EXPECT_LT(first->position(), first->length());
  first->stop();
  EXPECT_FALSE(first->isPlaying());
  // Stopping one track must leave the other playing, since each has its own voice.
  EXPECT_TRUE(second->isPlaying());
  first->play();
  EXPECT_TRUE(first->isPlaying());
  first->stop();
  second->stop();
  EXPECT_FALSE(second->isPlaying());
}

TEST(SoundDevice, ADamagedFileIsLoggedOnceAndPlaysNothing) {
  eng::SoundSystem::setDeviceOpener(eng::openSdlAudioDevice);
  auto& system = eng::SoundSystem::start(1);
  if (system.isSilent()) GTEST_SKIP() << "no sound device";
  const auto noise = soundtest::tempPath("noise.mp3");
  soundtest::writeFile(noise, std::string(3000, '\x55'));
  eng::LogCapture capture;
  auto s = eng::Sound::make();
  ASSERT_TRUE(s->load(noise));  // there to read; what it holds is known on first use
  EXPECT_EQ(s->length(), 0);
  // The second call tries the broken file again, to show that the failure is remembered and not
  // logged twice.
  s->play();
  s->play();
  EXPECT_FALSE(s->isPlaying());
  size_t logged = 0;
  for (const auto& line : capture.lines())
    logged += line.find("could not load sound") == 0;
  EXPECT_EQ(logged, 1u);
  std::filesystem::remove(noise);
}

}  // namespace
