#pragma once
// Frame figures by a name (the top scene, or one for a program with no scenes), for the desktop
// timing script, on only when VANTOR_TIMINGS holds the launch time (nanoseconds since the epoch,
// `date +%s%N`): the first presented frame after the launch; per frame the main thread's CPU time,
// the whole process's CPU time (every thread, the renderer's included), the frame rate over the
// time spent there and, where the caller counts them, the batches and triangles it drew; and at the
// end the peak resident memory. Depends on nothing but the C library, so a bare SDL program prints
// the same lines as the game. Lines go to standard error.
// The script lets two programs take turns by stopping one (SIGSTOP) while the other runs: a frame
// the program was stopped in counts its CPU time (none accrues while stopped) but not its wall
// time, which the stop would stretch, so the frame rate is that of the frames shown running.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class FrameFigures {
 public:
  // None when VANTOR_TIMINGS is not set or not a number.
  static std::optional<FrameFigures> fromEnvironment();
  FrameFigures(FrameFigures&&) = default;
  FrameFigures& operator=(FrameFigures&&) = default;
  double msSinceLaunch() const;

  // After each presented frame, under the name the frame belongs to, with what it drew when
  // counted. A repeated frame left the last picture on screen rather than drawing it again: it
  // counts as a frame shown, and its cost is also reported apart.
  void frame(const std::string& name, int batches = 0, int triangles = 0, bool repeated = false);
  // One line per name, then the peak resident memory.
  void report() const;

 private:
  explicit FrameFigures(int64_t launchNs) : launchNs_(launchNs) {}

  struct Totals {
    long frames = 0;
    double mainCpuMs = 0;
    double allCpuMs = 0;
    double wallMs = 0;
    long timedFrames = 0;  // the frames the wall time is of (none the program was stopped in)
    long repeated = 0;
    double repeatedMainCpuMs = 0;
    long batches = 0, triangles = 0;
  };
  int64_t launchNs_;
  bool firstFrameSeen_ = false;
  double lastMainMs_ = -1, lastAllMs_ = -1, lastWallMs_ = -1;
  std::map<std::string, Totals> totals_;
  // The last frame's totals (a name stays for many frames); the map's nodes stay where they are.
  Totals* current_ = nullptr;
  std::string currentName_;
};
