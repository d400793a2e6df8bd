#pragma once
// A timer action: ends when its accumulated time reaches the span, or loops.
#include <functional>
#include <memory>

#include "eng/core/Action.hpp"

namespace eng {

class Timer : public Action {
 public:
  enum class Mode { PlayOnce, Loop };
  explicit Timer(double span = 0, Mode mode = Mode::PlayOnce) : span_(span), mode_(mode) {}
  static std::shared_ptr<Timer> make(double span, Mode mode = Mode::PlayOnce) {
    return std::make_shared<Timer>(span, mode);
  }

  void setSpan(double span) { span_ = span; }
  double span() const { return span_; }
  void setMode(Mode mode) { mode_ = mode; }
  Mode mode() const { return mode_; }
  // Called at the end of every loop (loop mode).
  void setOnLoop(std::function<void()> f) { onLoop_ = std::move(f); }
  // Loops completed so far.
  int times() const { return times_; }
  double elapsed() const { return elapsed_; }

 protected:
  void onStart() override {
    elapsed_ = 0;
    times_ = 0;
  }
  bool onUpdate(double dt) override;

 private:
  double span_;
  Mode mode_;
  double elapsed_ = 0;
  int times_ = 0;
  std::function<void()> onLoop_;
};

// Tolerance for comparing accumulated step times with a span: whole steps add up in floating
// point, and 3 steps must count as exactly 0.05 s.
inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace eng
