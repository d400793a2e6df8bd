#include "eng/sdl/Host.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>

#include "eng/gfx/Texture.hpp"
#include "support/GfxFixture.hpp"
#include "support/OffscreenVideo.hpp"

namespace {

// The window's loop on a hidden window: its steps run on a thread of their own, beside the present
// of the frame before, and never beside the caller's other handlers.
class HostTest : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    if (auto why = video_.start(); !why.empty()) GTEST_SKIP() << why;
    if (auto error = host_.open({"host", 48, 32, 48, 32})) GTEST_SKIP() << *error;
    layer_ = addLayer();
  }
  void TearDown() override {
    if (hook_ >= 0) engine().removeStepHook(hook_);
    GfxFixture::TearDown();
  }
  // Each step runs `step` with its number, counted from 1.
  void onStep(std::function<void(int)> step) {
    hook_ = engine().addStepHook([this, step = std::move(step)] { step(++steps_); });
  }
  static void push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }

  vantor::testing::OffscreenVideo video_;  // outlives the host's window
  eng::sdl::Host host_;
  std::shared_ptr<eng::Layer> layer_;
  int hook_ = -1;
  int steps_ = 0;
};

TEST_F(HostTest, StepsRunOnTheirOwnThreadAndNeverBesideTheEventsOrTheReadyFrame) {
  const auto caller = std::this_thread::get_id();
  std::atomic<bool> stepping = false;
  std::atomic<int> overlaps = 0, events = 0, ready = 0, presents = 0;
  std::thread::id steppedOn;
  onStep([&](int n) {
    stepping = true;
    steppedOn = std::this_thread::get_id();
    // Long enough that a handler run beside it would be caught.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    push(n == 12 ? SDL_QUIT : SDL_USEREVENT);
    stepping = false;
  });
  host_.setEventHandler([&](const SDL_Event& e) {
    if (stepping || std::this_thread::get_id() != caller) ++overlaps;
    if (e.type == SDL_USEREVENT) ++events;
  });
  host_.setFrameReadyHandler([&] {
    if (stepping || std::this_thread::get_id() != caller) ++overlaps;
    ++ready;
  });
  // The present handler may run beside the next step, never off the caller's thread, and each
  // presented frame was ready first.
  host_.setPresentHandler([&] {
    if (std::this_thread::get_id() != caller || ++presents > ready) ++overlaps;
  });
  host_.run();
  EXPECT_EQ(steps_, 12);
  EXPECT_NE(steppedOn, caller);
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(events, 11);
  EXPECT_GE(presents, 1);
}

TEST_F(HostTest, AFaultInAStepEndsTheLoopOnTheCallersThread) {
  onStep([](int n) {
    if (n == 3) throw std::runtime_error("the board went missing");
  });
  try {
    host_.run();
    ADD_FAILURE() << "the step's fault was lost";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "the board went missing");
  }
  EXPECT_EQ(steps_, 3);
}

// A frame that lists what the window shows is left standing; a change in the scene, or a window
// event that may have spoilt the picture, has the next frame drawn.
TEST_F(HostTest, AFrameThatRepeatsTheShownOneIsLeftStandingUntilSomethingChanges) {
  // Translucent, so that no write makes it opaque or not and so changes its blend.
  auto picture = eng::Texture::fromPixels(2, 2, std::vector<uint8_t>(16, 128));
  auto prop = addSprite(*layer_, picture, {-10, -10, 10, 10});
  constexpr int kMove = 6, kExpose = 12, kRepaint = 18, kLast = 24;
  const uint32_t window = SDL_GetWindowID(host_.window());
  onStep([&](int n) {
    if (n == kMove) prop->setLoc(3, 0);
    if (n == kRepaint) {
      const uint8_t red[4] = {255, 0, 0, 128};
      picture->writePixels(0, 0, 1, 1, red);
    }
    SDL_Event e{};
    e.type = n == kLast ? SDL_QUIT : SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    if (n == kExpose || n == kLast) SDL_PushEvent(&e);
  });
  // Per frame: the steps taken when it was listed, whether the window had an event of its own since
  // the frame before, and whether the frame was left standing.
  struct Frame {
    int steps = 0;
    bool windowEvent = false, exposed = false;
    std::optional<bool> repeated;  // none for the last, which the quit leaves unpresented
  };
  std::vector<Frame> frames;
  bool windowEvent = false, exposed = false;
  host_.setEventHandler([&](const SDL_Event& e) {
    windowEvent = windowEvent || e.type == SDL_WINDOWEVENT;
    exposed = exposed || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED);
  });
  host_.setFrameReadyHandler([&] {
    frames.push_back(
        {steps_, std::exchange(windowEvent, false), std::exchange(exposed, false), std::nullopt});
  });
  host_.setPresentHandler([&] { frames.back().repeated = host_.lastFrameRepeated(); });
  host_.run();
  ASSERT_GE(frames.size(), 4u);
  const auto changedBy = [&](size_t i) {
    for (int step : {kMove, kRepaint})
      if (frames[i - 1].steps < step && step <= frames[i].steps) return true;
    return false;
  };
  frames.pop_back();
  EXPECT_EQ(frames[0].repeated, false);
  int drawn = 0;
  for (size_t i = 1; i < frames.size(); ++i) {
    ASSERT_TRUE(frames[i].repeated.has_value());
    drawn += !*frames[i].repeated;
    // A frame is drawn for a reason, and every reason draws one.
    if (!*frames[i].repeated) {
      EXPECT_TRUE(changedBy(i) || frames[i].windowEvent) << "frame " << i;
    }
    if (changedBy(i) || frames[i].exposed) {
      EXPECT_FALSE(*frames[i].repeated) << "frame " << i;
    }
  }
  EXPECT_GE(drawn, 3);
  EXPECT_LT(drawn, static_cast<int>(frames.size()) / 2) << "the still frames were drawn again";
}

}  // namespace
