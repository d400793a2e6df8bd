/*
 * Checks that input events wait in a queue until the engine steps, that motion is merged while it
 * waits, and that SDL events become queued events with tap counts and finger numbers. The
 * fixture's callbacks write touches, pointer moves, buttons and keys into one log, so their order
 * is compared as a list of strings. A test queues events directly or feeds SDL events to an
 * SdlInput, and then steps the engine to have them delivered.
 */
#include "eng/input/Input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core/Engine.hpp"
#include "eng/core/Timer.hpp"
#include "eng/input/SdlInput.hpp"

namespace {

using eng::TouchPhase;

// Records every delivered event as text, with the engine step it arrived in.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& input = eng::Input::get();
    input.setTouchCallback([this](const eng::TouchEvent& t) {
      // The phase's number picks the word, so this list must keep the order of the TouchPhase
      // values.
      const char* phases[] = {"down", "move", "up", "cancel"};
      log_.push_back(std::string(phases[static_cast<int>(t.phase)]) + std::to_string(t.index) +
                     "@" + std::to_string(static_cast<int>(t.x)) + "," +
                     std::to_string(static_cast<int>(t.y)) + "x" + std::to_string(t.tapCount) +
                     " s" + std::to_string(eng::Engine::get().steps()));
    });
    input.setPointerCallback([this](double x, double y) {
      log_.push_back("pointer@" + std::to_string(static_cast<int>(x)) + "," +
                     std::to_string(static_cast<int>(y)));
    });
    input.setButtonCallback([this](bool down) { log_.push_back(down ? "press" : "release"); });
    input.setKeyCallback([this](int code, bool down) {
      log_.push_back("key" + std::to_string(code) + (down ? "+" : "-"));
    });
  }
  eng::Engine& engine() { return eng::Engine::get(); }
  std::vector<std::string> log_;
};

TEST_F(InputTest, QueuedEventsArriveInOrderAtTheStartOfTheNextStep) {
  auto& input = eng::Input::get();
  input.queue(eng::TouchEvent{TouchPhase::Down, 1, 10, 20, 1});
  input.queue(eng::KeyEvent{eng::kKeyEscape, true});
  input.queue(eng::TouchEvent{TouchPhase::Up, 1, 10, 20, 1});
  EXPECT_TRUE(log_.empty());
  bool seenBeforeUpdate = false;
  // A timer of zero length completes during the step's update; finding three entries in the log by
  // then shows that input goes out first.
  auto probe = eng::Timer::make(0);
  probe->setOnComplete([&] { seenBeforeUpdate = log_.size() == 3; });
  probe->start();
  engine().step();
  EXPECT_TRUE(seenBeforeUpdate);
  // The step counter still reads 0 during the first step, as it rises only after the events have
  // gone out.
  EXPECT_EQ(log_, (std::vector<std::string>{"down1@10,20x1 s0", "key27+", "up1@10,20x1 s0"}));
  engine().step();
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(InputTest, MotionOfOneFingerIsCoalescedWithinAStep) {
  auto& input = eng::Input::get();
  input.queue(eng::TouchEvent{TouchPhase::Down, 1, 0, 0, 1});
  input.queue(eng::TouchEvent{TouchPhase::Move, 1, 1, 1, 1});
  input.queue(eng::TouchEvent{TouchPhase::Move, 2, 5, 5, 1});
  input.queue(eng::PointerEvent{1, 1});
  input.queue(eng::TouchEvent{TouchPhase::Move, 1, 2, 2, 1});
  input.queue(eng::PointerEvent{2, 2});
  input.queue(eng::TouchEvent{TouchPhase::Move, 1, 3, 3, 1});
  input.queue(eng::TouchEvent{TouchPhase::Up, 1, 3, 3, 1});
  input.queue(eng::TouchEvent{TouchPhase::Move, 1, 9, 9, 1});  // after the up: kept
  // Nine events leave six. A newer motion drops the waiting one of the same finger, or of the
  // pointer, and goes to the end of the queue, which is why finger 2 at 5,5 comes before finger 1
  // at 3,3. The up is a barrier: the move after it is not merged with the one before.
  EXPECT_EQ(input.queued(), 6u);
  engine().step();
  EXPECT_EQ(log_, (std::vector<std::string>{"down1@0,0x1 s0", "move2@5,5x1 s0", "pointer@2,2",
                                            "move1@3,3x1 s0", "up1@3,3x1 s0", "move1@9,9x1 s0"}));
}

SDL_Event mouseButton(bool down, int x, int y) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST_F(InputTest, DesktopSynthesizesTapCountsOnTheDeviceClock) {
  double now = 0;
  engine().setDeviceClock([&] { return now; });
  eng::SdlInput sdl;
  // Events are sent at twice the table's x, so the distances hold only if they are measured after
  // this mapping.
  sdl.setMouseMapping([](double x, double y) { return eng::SdlInput::Point{x / 2, y / 2}; });
  EXPECT_TRUE(eng::Input::get().hasPointer());
  struct Tap {
    double at;
    int x;
    int expected;
  };
  // Missing either limit starts the count again at 1. From 0.4 to 0.8 the place is the same but
  // 0.4 s have passed; from 0.8 to 1.0 the time is short enough but the distance is 60 px. The
  // next tap is measured from the new place and gives 2.
  const Tap taps[] = {
      {0.0, 100, 1}, {0.2, 110, 2},  // within 0.3 s and 20 px (logical pixels)
      {0.4, 120, 3}, {0.8, 120, 1},  // too late
      {1.0, 180, 1},                 // too far
      {1.2, 180, 2},
  };
  for (const auto& tap : taps) {
    now = tap.at;
    sdl.handle(mouseButton(true, tap.x * 2, 40));
    now += 0.05;
    sdl.handle(mouseButton(false, tap.x * 2, 40));
    log_.clear();
    engine().step();
    // A click logs press, down, release and up, so the touch entries are at 1 and 3.
    ASSERT_EQ(log_.size(), 4u);
    EXPECT_EQ(log_[1], "down1@" + std::to_string(tap.x) + ",20x" + std::to_string(tap.expected) +
                           " s" + std::to_string(engine().steps() - 1))
        << tap.at;
    EXPECT_EQ(log_[3].substr(0, 2), "up");
  }
}

TEST_F(InputTest, DesktopNumbersFingersFromOneBesideTheMouse) {
  eng::SdlInput sdl;
  // SDL gives finger positions as fractions of the window, so 0.1 becomes 10 here.
  sdl.setFingerMapping([](double x, double y) { return eng::SdlInput::Point{x * 100, y * 100}; });
  sdl.handle(mouseButton(true, 5, 5));
  sdl.handle(finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));  // 1 is the mouse's
  sdl.handle(finger(SDL_FINGERDOWN, 78, 0.2f, 0.2f));
  sdl.handle(finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f));  // never went down: ignored
  sdl.handle(finger(SDL_FINGERUP, 77, 0.1f, 0.1f));
  sdl.handle(mouseButton(false, 5, 5));
  // Finger 77 has freed 2 and the mouse has freed 1, so both are open and the lower one is taken.
  sdl.handle(finger(SDL_FINGERDOWN, 79, 0.3f, 0.3f));  // lowest free index again
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  sdl.handle(key);
  key.key.repeat = 1;
  sdl.handle(key);  // repeats are not new presses
  engine().step();
  EXPECT_EQ(log_, (std::vector<std::string>{"press", "down1@5,5x1 s0", "down2@10,10x1 s0",
                                            "down3@20,20x1 s0", "up2@10,10x1 s0", "release",
                                            "up1@5,5x1 s0", "down1@30,30x1 s0", "key27+"}));
}

}  // namespace
