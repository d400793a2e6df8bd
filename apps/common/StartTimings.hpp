#pragma once
// Timings of a desktop run for the benchmark script (bench/desktop-timings.sh), on only when
// VANTOR_TIMINGS holds the launch time: the frame figures by top scene (see FrameFigures) and the
// menu's first frame after the launch.
#include <optional>

#include "common/FrameFigures.hpp"

class StartTimings {
 public:
  // None when VANTOR_TIMINGS is not set or not a number.
  static std::optional<StartTimings> fromEnvironment();

  // After each presented frame, with the batches and triangles it drew.
  void framePresented(int batches, int triangles);
  // Prints the summary.
  void report() const { figures_.report(); }

 private:
  explicit StartTimings(FrameFigures figures) : figures_(std::move(figures)) {}

  FrameFigures figures_;
  bool menuSeen_ = false;
};
