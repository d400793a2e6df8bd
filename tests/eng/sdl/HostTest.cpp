#include "eng/sdl/Host.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <stdexcept>
#include <thread>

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
    addLayer();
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

}  // namespace
