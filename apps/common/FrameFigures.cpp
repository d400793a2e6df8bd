/*
 * Turns clock readings taken at successive frame() calls into per-name sums, which report() prints
 * as averages. The first call only sets the baseline, so its time, batches and triangles enter no
 * total. A SIGCONT handler shares one flag with frame(), which then leaves out the wall time of
 * the interval the stop fell in.
 */
#include "common/FrameFigures.hpp"

#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Set when the program resumes from a stop.
volatile sig_atomic_t resumed = 0;

void onContinue(int) {
  resumed = 1;
}

double clockMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

std::optional<FrameFigures> FrameFigures::fromEnvironment() {
  const char* text = std::getenv("VANTOR_TIMINGS");
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  const long long ns = std::strtoll(text, &end, 10);
  // Text left after the number, as in "12x", turns the figures off, as do zero and negative
  // values.
  if (*end != '\0' || ns <= 0) return std::nullopt;
  struct sigaction action {};
  action.sa_handler = onContinue;
  // Without SA_RESTART, a system call the signal interrupts could fail with EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGCONT, &action, nullptr);
  return FrameFigures(ns);
}

double FrameFigures::msSinceLaunch() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - launchNs_) / 1e6;
}

void FrameFigures::frame(const std::string& name, int batches, int triangles, bool repeated) {
  if (!firstFrameSeen_) {
    firstFrameSeen_ = true;
    std::fprintf(stderr, "timing first-frame-ms %.1f\n", msSinceLaunch());
  }
  // This clock is the calling thread's, so every call has to come from the main thread.
  const double main = clockMs(CLOCK_THREAD_CPUTIME_ID);
  const double all = clockMs(CLOCK_PROCESS_CPUTIME_ID);
  const double wall = clockMs(CLOCK_MONOTONIC);
  if (lastMainMs_ >= 0) {
    // The map is searched only when the name changes.
    if (!current_ || currentName_ != name) {
      current_ = &totals_[name];
      currentName_ = name;
    }
    Totals& t = *current_;
    ++t.frames;
    t.mainCpuMs += main - lastMainMs_;
    if (repeated) {
      ++t.repeated;
      t.repeatedMainCpuMs += main - lastMainMs_;
    }
    t.allCpuMs += all - lastAllMs_;
    if (!resumed) {
      t.wallMs += wall - lastWallMs_;
      ++t.timedFrames;
    }
    t.batches += batches;
    t.triangles += triangles;
  }
  // Cleared even after the baseline frame, so a stop before it does not cost the next frame its
  // wall time.
  resumed = 0;
  lastMainMs_ = main;
  lastAllMs_ = all;
  lastWallMs_ = wall;
}

void FrameFigures::report() const {
  for (const auto& [name, t] : totals_) {
    if (t.frames == 0) continue;
    std::fprintf(stderr, "timing cpu-per-frame-ms %s %.3f over %ld frames\n", name.c_str(),
                 t.mainCpuMs / t.frames, t.frames);
    std::fprintf(stderr, "timing all-cpu-per-frame-ms %s %.3f\n", name.c_str(),
                 t.allCpuMs / t.frames);
    // Wall time stays 0 when a stop fell in each of the name's frames; the rate is then printed as
    // 0.
    std::fprintf(stderr, "timing fps %s %.1f\n", name.c_str(),
                 t.wallMs > 0 ? t.timedFrames * 1e3 / t.wallMs : 0.0);
    // With 100 frames at 300 ms in all, 40 of them repeated at 20 ms, this gives 280 / 60 = 4.667
    // ms.
    if (t.frames > t.repeated)
      std::fprintf(stderr, "timing cpu-per-drawn-frame-ms %s %.3f\n", name.c_str(),
                   (t.mainCpuMs - t.repeatedMainCpuMs) / double(t.frames - t.repeated));
    std::fprintf(stderr, "timing repeated-frames %s %ld of %ld\n", name.c_str(), t.repeated,
                 t.frames);
    if (t.batches > 0)
      std::fprintf(stderr, "timing draws-per-frame %s %.1f batches %.1f triangles\n", name.c_str(),
                   double(t.batches) / t.frames, double(t.triangles) / t.frames);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB.
  std::fprintf(stderr, "timing peak-rss-mib %.1f\n", usage.ru_maxrss / 1024.0);
}
