#pragma once
// Reports the frame rate at a fixed interval: a looping engine timer that, at every interval,
// logs the rate and hands it to a callback. The rate is the engine's fixed steps run per second of
// device time since the previous report, so a stalled loop shows as a lower figure.
#include <cstdint>
#include <functional>
#include <memory>

#include "eng/core/Timer.hpp"

namespace fl {

class FpsMonitor {
 public:
  using Callback = std::function<void(double fps)>;
  // A stopped monitor.
  FpsMonitor(double seconds, Callback onFPS = nullptr);
  ~FpsMonitor();
  FpsMonitor(const FpsMonitor&) = delete;
  FpsMonitor& operator=(const FpsMonitor&) = delete;

  // Starts the timer under the current root; returns the monitor.
  FpsMonitor& play();
  void stop();
  bool isPlaying() const { return timer_->isActive(); }

 private:
  void onTimer();
  double measure();

  double seconds_;
  Callback onFPS_;
  std::shared_ptr<eng::Timer> timer_;
  uint64_t lastSteps_ = 0;
  double lastDeviceTime_ = 0;
};

}  // namespace fl
