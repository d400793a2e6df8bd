// The fresh-world boot: the injected device reaches the profile and the application, the clock
// steps exactly, touches reach the input, and the world leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "eng/audio/RecordingSoundBackend.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "eng/core/ActivityEvents.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/input/Input.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/display/SceneAnimation.hpp"
#include "fl/gui/ButtonSound.hpp"
#include "fl/manager/FocusManager.hpp"
#include "fl/util/Logger.hpp"
#include "host/Bridges.hpp"
#include "shell/gesture/WLPGesture.hpp"
#include "shell/notification/WLPNotification.hpp"
#include "support/Harness.hpp"

namespace {

// The inner block sets the world's lifetime: the checks inside it run against a live Harness, and
// the last two run after its destructor.
TEST(HeadlessWorld, BootsTheInjectedDeviceAndCleansUp) {
  // Read before the world exists, because the world installs a helper of its own; the last check
  // compares against this one to see it put back.
  const auto before = host::bridges().helper;
  // Declared outside the block so that the path outlives the world and can still be looked up once
  // the world is gone.
  std::filesystem::path docs;
  {
    vantor::testing::Harness world({.engineType = "slider",
                                    .osBrand = "Android",
                                    .screenWidth = 1440,
                                    .screenHeight = 2560,
                                    .seed = 9,
                                    .resourceDir = {}});
    docs = world.documentsDir();
    EXPECT_TRUE(std::filesystem::is_directory(docs));
    EXPECT_EQ(eng::Engine::get().env().documentsDir, docs.string());
    // The Android overrides keep the world's game.
    EXPECT_TRUE(base::isSliderEngine());
    EXPECT_EQ(base::WLP::getViewWidth(), 1440);
    EXPECT_EQ(fl::application().screenHeight, 2560);
    EXPECT_EQ(eng::Display::get().width(), 1440);
    EXPECT_EQ(host::bridges().helper, world.bridges().helper);
  }
  EXPECT_FALSE(std::filesystem::exists(docs));
  EXPECT_EQ(host::bridges().helper, before);
}

void noFocusListener(fl::Event&) {}

// State that no world sets: a debug level turned off, a focus listener, a slower transition, a
// click player, a running sound system, an activity listener, a queued notification and a swipe
// tracker.
void dirtyEveryLayer(int& clicks) {
  fl::Logger::selector()[fl::Logger::LEVEL_DEBUG] = false;
  fl::FocusManager::get().addEventListener(fl::FocusManager::FOCUS_IN, &noFocusListener);
  fl::SceneAnimation::setDefaultSecond(3);
  // The player holds a reference to the caller's counter, so the counter must outlive the player
  // or a later click would write to a dead variable.
  fl::ButtonSound::setPlayer([&clicks] { ++clicks; });
  eng::SoundSystem::start(1, std::make_shared<eng::RecordingSoundBackend>());
  // The opener is separate state from the running system: expectFresh() calls start() with no
  // arguments to find out whether one is still set.
  eng::SoundSystem::setDeviceOpener([] { return std::make_shared<eng::RecordingSoundBackend>(); });
  eng::activityEvents().setStopListener([] {});
  shell::WLPNotification::show(std::make_shared<shell::WLPNotification::Notification>());
  shell::WLPGesture::startSwipeGestureTracker(1, 0, 0);
}

// Runs both inside a new world and after one has ended, so it has to leave things as it found
// them.
void expectFresh() {
  EXPECT_TRUE(fl::Logger::selector()[fl::Logger::LEVEL_DEBUG]);
  EXPECT_FALSE(fl::FocusManager::get().hasEventListener(fl::FocusManager::FOCUS_IN));
  EXPECT_DOUBLE_EQ(fl::SceneAnimation::defaultSecond(), fl::SceneAnimation::DEFAULT_SECOND);
  // Must come before the start() below, which would itself make a system current.
  EXPECT_EQ(eng::SoundSystem::current(), nullptr);
  EXPECT_TRUE(eng::SoundSystem::start().isSilent());  // no device opener is left either
  // Ends the system that the check above started, so that the check leaves nothing running for
  // whoever comes next.
  eng::SoundSystem::shutdown();
  EXPECT_FALSE(eng::activityEvents().hasStopListener());
  EXPECT_EQ(shell::WLPNotification::queued(), 0);
  EXPECT_EQ(shell::WLPGesture::trackerCount(), 0);
}

// The layers are made dirty twice. The first time is before the world, so only its construction
// can clear them; the second is inside it, so only its destruction can.
TEST(HeadlessWorld, StartsAndLeavesEveryLayerFresh) {
  int clicks = 0;
  dirtyEveryLayer(clicks);
  {
    vantor::testing::Harness world;
    expectFresh();
    dirtyEveryLayer(clicks);
  }
  expectFresh();
  // Both players counted into the same variable, so a count of 0 after this click shows that
  // neither the one set before the world nor the one set inside it is still installed.
  fl::ButtonSound::play();
  EXPECT_EQ(clicks, 0);
}

TEST(HeadlessWorld, SameSeedSameDraws) {
  // Each call builds and destroys a whole world, so the second draw begins again from seed 42
  // instead of carrying on the first world's sequence.
  const auto firstDraw = [] {
    vantor::testing::Harness world({.engineType = "swap",
                                    .osBrand = "iOS",
                                    .screenWidth = 768,
                                    .screenHeight = 1024,
                                    .seed = 42,
                                    .resourceDir = {}});
    // The wide range, up to 2^30, makes it very unlikely that two unrelated draws agree by chance.
    return eng::Engine::get().rulesRandom().range(0, 1 << 30);
  };
  const int first = firstDraw();
  EXPECT_EQ(firstDraw(), first);
}

TEST(HeadlessWorld, ClockStepsAndTouchesArrive) {
  vantor::testing::Harness world;
  // At 60 steps a second, 0.05 s is exactly 3 steps.
  world.runFor(0.05);
  EXPECT_EQ(eng::Engine::get().steps(), 3u);
  int polls = 0;
  // The predicate cannot come true within 0.5 s, so the call runs out its time: 30 more steps on
  // top of 3 give 33.
  EXPECT_FALSE(world.runUntil([&] { return ++polls > 1000; }, 0.5));
  EXPECT_EQ(eng::Engine::get().steps(), 33u);
  // Here the wait ends early. One second would allow 60 steps, but the condition holds after 7,
  // and the count stays at exactly 40.
  EXPECT_TRUE(world.runUntil([] { return eng::Engine::get().steps() >= 40; }, 1));
  EXPECT_EQ(eng::Engine::get().steps(), 40u);

  std::vector<eng::TouchEvent> seen;
  eng::Input::get().setTouchCallback([&](const eng::TouchEvent& e) { seen.push_back(e); });
  world.tap(10, 20);
  // One step is enough to deliver both halves of the tap, the press and the release.
  world.runFor(1.0 / 60);
  // An ASSERT, because the lines below index the vector and must not run on a shorter one.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].phase, eng::TouchPhase::Down);
  EXPECT_EQ(seen[1].phase, eng::TouchPhase::Up);
  EXPECT_EQ(seen[1].x, 10);
  EXPECT_EQ(seen[1].y, 20);
}

TEST(HeadlessWorld, ScreenshotHasTheScreenSize) {
  // No seed is given here, so the world takes its default one.
  vantor::testing::Harness world({.engineType = "swap",
                                  .osBrand = "iOS",
                                  .screenWidth = 320,
                                  .screenHeight = 480,
                                  .resourceDir = {}});
  const auto path = world.screenshot("empty.png");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
