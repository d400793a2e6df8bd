/*
 * Measures the rate as a difference between two readings of the engine's step count and device
 * time. Starting takes the first reading, and each timer loop takes the next, which then becomes
 * the base for the one after.
 */
#include "flx/util/FpsMonitor.hpp"

#include "eng/core/Engine.hpp"
#include "fl/util/Logger.hpp"

namespace fl {

FpsMonitor::FpsMonitor(double seconds, Callback onFPS)
    : seconds_(seconds),
      onFPS_(std::move(onFPS)),
      timer_(eng::Timer::make(seconds, eng::Timer::Mode::Loop)) {
  // The monitor stops its timer when it goes, so the timer never outlives it.
  timer_->setOnLoop([this] { onTimer(); });
}

FpsMonitor::~FpsMonitor() {
  timer_->setOnLoop(nullptr);
  timer_->stop();
}

FpsMonitor& FpsMonitor::play() {
  auto& engine = eng::Engine::get();
  // Fresh readings here keep the time spent stopped out of the first report.
  lastSteps_ = engine.steps();
  lastDeviceTime_ = engine.deviceTime();
  timer_->start();
  return *this;
}

void FpsMonitor::stop() {
  timer_->stop();
}

double FpsMonitor::measure() {
  auto& engine = eng::Engine::get();
  const uint64_t steps = engine.steps();
  const double now = engine.deviceTime();
  const double span = now - lastDeviceTime_;
  // 30 steps over 0.5 seconds give 60; a span of zero gives 0 instead of a division by zero.
  const double fps = span > 0 ? static_cast<double>(steps - lastSteps_) / span : 0;
  lastSteps_ = steps;
  lastDeviceTime_ = now;
  return fps;
}

void FpsMonitor::onTimer() {
  const double fps = measure();
  Logger::debug("FpsMonitor:onTimer", "FPS:", fps);
  if (onFPS_) onFPS_(fps);
}

}  // namespace fl
