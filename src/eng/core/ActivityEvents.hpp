#pragma once
// The Android activity's start and stop events as the engine reports them: the host calls
// fireStart/fireStop between frames; one listener per event, a new one replaces the old.
#include <functional>

namespace eng {

class ActivityEvents {
 public:
  void setStartListener(std::function<void()> fn) { start_ = std::move(fn); }
  void setStopListener(std::function<void()> fn) { stop_ = std::move(fn); }
  bool hasStartListener() const { return static_cast<bool>(start_); }
  bool hasStopListener() const { return static_cast<bool>(stop_); }
  // Each runs its listener, if one is set.
  void fireStart() const;
  void fireStop() const;
  void clear();

 private:
  std::function<void()> start_;
  std::function<void()> stop_;
};

ActivityEvents& activityEvents();

}  // namespace eng
