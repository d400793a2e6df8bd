#pragma once
// Timings of a desktop run for the benchmark script (bench/desktop-timings.sh), on only when
// VANTOR_TIMINGS holds the launch time: the frame figures by top scene (see FrameFigures) and the
// menu's first frame after the launch.
#include <optional>
#include <string>

#include "common/FrameFigures.hpp"

class StartTimings {
 public:
  // None when VANTOR_TIMINGS is not set or not a number.
  static std::optional<StartTimings> fromEnvironment();

  // Once a frame's draws are listed, while the game may be read: notes its top scene.
  void frameListed();
  // After that frame was presented, with the batches and triangles it drew (those of the picture
  // it left on screen when it repeated the frame before). The next frame's step may run meanwhile,
  // so the game is not read here.
  void framePresented(int batches, int triangles, bool repeated);
  // Prints the summary.
  void report() const { figures_.report(); }

 private:
  explicit StartTimings(FrameFigures figures) : figures_(std::move(figures)) {}

  FrameFigures figures_;
  std::string listedScene_;     // kept from frame to frame: assigning its name allocates nothing
  bool listedSettled_ = false;  // no transition ran
  bool menuSeen_ = false;
};
