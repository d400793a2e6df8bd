#pragma once
// Timings of a desktop run for the benchmark script (bench/desktop-timings.sh), on only when
// VANTOR_TIMINGS holds the launch time (nanoseconds since the epoch, `date +%s%N`): the first
// presented frame and the menu's first frame after the launch, and at the end the main thread's
// CPU time per frame by top scene and the peak resident memory. Lines go to standard error.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class StartTimings {
 public:
  // None when VANTOR_TIMINGS is not set or not a number.
  static std::optional<StartTimings> fromEnvironment();

  // After each presented frame.
  void framePresented();
  // Prints the summary.
  void report() const;

 private:
  explicit StartTimings(int64_t launchNs) : launchNs_(launchNs) {}
  double msSinceLaunch() const;

  struct SceneFrames {
    long frames = 0;
    double cpuMs = 0;
  };
  int64_t launchNs_;
  bool firstFrameSeen_ = false;
  bool menuSeen_ = false;
  double lastCpuMs_ = -1;
  std::map<std::string, SceneFrames> scenes_;
};
