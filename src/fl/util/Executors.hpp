#pragma once
// Calls that run later or every frame, on engine coroutines and timers under the current root:
// they stand still during the whole-game pause. None returns a handle.
#include <functional>
#include <type_traits>
#include <utility>

#include "base/BindArgs.hpp"
#include "eng/core/Coroutine.hpp"

namespace fl::Executors {

// Runs f once per frame until it returns true; the first call is on the coroutine's first run.
void callLoop(std::function<bool()> f);
// Runs f once, on the coroutine's (frame + 1)-th run. A function returning eng::Task becomes the
// coroutine's body there, so it may yield and wait on actions.
void callLaterFrame(int frame, std::function<void()> f);
void callLaterFrameTask(int frame, std::function<eng::Task()> f);
// Runs f once after `time` seconds (a one-shot engine timer).
void callLaterTime(double time, std::function<void()> f);

// Extra arguments are stored with the function and passed at each call.
template <typename F, typename... Args>
requires(sizeof...(Args) > 0) void callLoop(F f, Args... args) {
  callLoop(std::function<bool()>(base::bindArgs(std::move(f), std::move(args)...)));
}

template <typename F, typename... Args>
requires(sizeof...(Args) > 0 ||
         std::is_same_v<std::invoke_result_t<F&>, eng::Task>) void callLaterFrame(int frame, F f,
                                                                                  Args... args) {
  auto call = base::bindArgs(std::move(f), std::move(args)...);
  if constexpr (std::is_same_v<std::invoke_result_t<decltype(call)&>, eng::Task>) {
    callLaterFrameTask(frame, std::move(call));
  } else {
    callLaterFrame(frame, std::function<void()>(std::move(call)));
  }
}

template <typename F, typename... Args>
void callLater(F f, Args... args) {
  callLaterFrame(0, std::move(f), std::move(args)...);
}

template <typename F, typename... Args>
requires(sizeof...(Args) > 0) void callLaterTime(double time, F f, Args... args) {
  callLaterTime(time, std::function<void()>(base::bindArgs(std::move(f), std::move(args)...)));
}

}  // namespace fl::Executors
