/*
 * Checks that the sound manager gives one shared sound per file and leaves a running sound system
 * alone. The fixture starts a system at volume 0.7 on a recording backend and writes one sound
 * file. The tests request that file by different paths and settings, then compare the returned
 * pointers, the sound's state and the cache size.
 */
#include <gtest/gtest.h>

#include "eng/audio/RecordingSoundBackend.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "flx/FlxFixture.hpp"
#include "flx/manager/SoundManager.hpp"

namespace {

class SoundManagerTest : public vantor::testing::FlxFixture {
 protected:
  void SetUp() override {
    vantor::testing::FlxFixture::SetUp();
    backend_ = std::make_shared<eng::RecordingSoundBackend>(
        eng::RecordingSoundBackend::Options{.requireFiles = true});
    eng::SoundSystem::start(0.7, backend_);
    // The content is not valid audio, so these tests rely on a backend that does not decode what
    // it loads.
    writeText("sounds/pop.wav", "not really a wave");
  }
  std::shared_ptr<eng::RecordingSoundBackend> backend_;
};

TEST_F(SoundManagerTest, OneFileGivesOneSharedSound) {
  auto& manager = fl::soundManager();
  EXPECT_FALSE(manager.initialized());
  auto first = manager.getSound("sounds/pop.wav", 0.3);
  EXPECT_TRUE(manager.initialized());
  EXPECT_EQ(eng::SoundSystem::current()->volume(), 0.7);  // a running system is left as it is
  auto second = manager.getSound("sounds/pop.wav", 0.9);
  EXPECT_EQ(first, second);
  EXPECT_DOUBLE_EQ(first->volume(), 0.9);  // the later volume holds for both
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FALSE(first->isLooping());
}

TEST_F(SoundManagerTest, SearchPathsResolveToTheSameCacheEntry) {
  fl::resourceManager().addPath("sounds");
  auto bySearch = fl::soundManager().getSound("pop.wav");
  EXPECT_EQ(fl::soundManager().getSound("sounds/pop.wav"), bySearch);
  EXPECT_DOUBLE_EQ(bySearch->volume(), 1);
  EXPECT_EQ(fl::soundManager().size(), 1u);
}

TEST_F(SoundManagerTest, LoopingStaysOnOnceRequested) {
  auto& manager = fl::soundManager();
  auto looping = manager.getSound("sounds/pop.wav", std::nullopt, true);
  // An explicit false does not undo the earlier true, while the new volume does take effect on the
  // shared sound.
  auto later = manager.getSound("sounds/pop.wav", 0.5, false);
  EXPECT_EQ(looping, later);
  EXPECT_TRUE(later->isLooping());
  EXPECT_DOUBLE_EQ(later->volume(), 0.5);
}

TEST_F(SoundManagerTest, MissingAndUnloadableFilesFailAndCacheNothing) {
  try {
    fl::soundManager().getSound("sounds/none.wav");
    FAIL();
  } catch (const fl::ProgrammingError& e) {
    EXPECT_STREQ(e.what(), "File not found error!");
  }
  // This file exists, so the failure comes from loading it and not from looking it up, as it did
  // above.
  backend_->failLoadsOf(fl::diskPath("sounds/pop.wav"));
  EXPECT_THROW(fl::soundManager().getSound("sounds/pop.wav"), fl::ProgrammingError);
  EXPECT_EQ(fl::soundManager().size(), 0u);
}

TEST_F(SoundManagerTest, InitializeStartsTheSoundSystemOnce) {
  // SetUp has already started a system; without this shutdown, initialize would have nothing to
  // start.
  eng::SoundSystem::shutdown();
  auto& manager = fl::soundManager();
  manager.initialize();
  ASSERT_TRUE(eng::SoundSystem::current());
  auto* system = eng::SoundSystem::current();
  manager.initialize();
  EXPECT_EQ(eng::SoundSystem::current(), system);
}

}  // namespace
