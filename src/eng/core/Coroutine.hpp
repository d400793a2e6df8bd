#pragma once
// Coroutines as actions: a C++20 task resumed once per step. `co_await nextFrame()` yields to the
// next step, `co_await waitFor(action)` until the action is no longer busy, `co_await
// waitSeconds(s)` for s seconds of this coroutine's (throttled, pausable) time.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "eng/core/Action.hpp"

namespace eng {

class Task {
 public:
  struct promise_type {
    std::exception_ptr error;
    std::shared_ptr<Action> waiting;
    double waitSeconds = -1;
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Task& operator=(Task&& o) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();
  Handle handle() const { return handle_; }

 private:
  Handle handle_ = nullptr;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle) const noexcept {}
  void await_resume() const noexcept {}
};
inline NextFrame nextFrame() {
  return {};
}

struct WaitFor {
  std::shared_ptr<Action> action;
  bool await_ready() const noexcept { return !action || !action->isBusy(); }
  void await_suspend(Task::Handle h) const noexcept { h.promise().waiting = action; }
  void await_resume() const noexcept {}
};
inline WaitFor waitFor(std::shared_ptr<Action> action) {
  return {std::move(action)};
}

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0; }
  void await_suspend(Task::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(double seconds) {
  return {seconds};
}

class Coroutine : public Action {
 public:
  using Body = std::function<Task()>;
  explicit Coroutine(Body body) : body_(std::move(body)) {}
  // Makes a coroutine and starts it under `parent` (the current root when none).
  static std::shared_ptr<Coroutine> run(Body body,
                                        const std::shared_ptr<ActionGroup>& parent = nullptr);
  // Runs a started coroutine's body up to its first yield now rather than on the next step; it then
  // resumes once per step as usual. Nothing once the body has begun.
  void resumeNow();

 protected:
  void onStart() override;
  bool onUpdate(double dt) override;
  void onEnd(bool natural) override;

 private:
  Body body_;
  Task task_;
  bool created_ = false;
  bool resuming_ = false;  // a body that stops its own coroutine must not free its running frame
  double waited_ = 0;
};

}  // namespace eng
