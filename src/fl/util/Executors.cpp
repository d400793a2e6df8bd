/*
 * Defers work through engine coroutines and timers. callLaterFrame wraps a plain function as a
 * task for callLaterFrameTask, whose coroutine counts down its runs before the body starts.
 */
#include "fl/util/Executors.hpp"

#include <memory>

#include "eng/core/Timer.hpp"

namespace fl::Executors {
namespace {

// A coroutine whose body starts only after it has yielded `frames` runs.
class DelayedCoroutine : public eng::Coroutine {
 public:
  DelayedCoroutine(int frames, Body body) : Coroutine(std::move(body)), frames_(frames) {}

 protected:
  bool onUpdate(double dt) override {
    // With frames_ at 2, the first two runs only count down and the third enters the body; zero or
    // less enters it at once.
    if (frames_ > 0) {
      --frames_;
      return false;
    }
    return Coroutine::onUpdate(dt);
  }

 private:
  int frames_;
};

}  // namespace

void callLoop(std::function<bool()> f) {
  // f lives in the closure, not in the coroutine frame, so the closure must outlive every
  // suspension.
  eng::Coroutine::run([f = std::move(f)]() -> eng::Task {
    while (!f())
      co_await eng::nextFrame();
  });
}

void callLaterFrameTask(int frame, std::function<eng::Task()> f) {
  auto co = std::make_shared<DelayedCoroutine>(frame, std::move(f));
  co->start();
}

void callLaterFrame(int frame, std::function<void()> f) {
  callLaterFrameTask(frame, [f = std::move(f)]() -> eng::Task {
    f();
    co_return;
  });
}

void callLaterTime(double time, std::function<void()> f) {
  auto timer = eng::Timer::make(time);
  timer->setOnStop(std::move(f));
  timer->start();
}

}  // namespace fl::Executors
