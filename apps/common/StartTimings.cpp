#include "common/StartTimings.hpp"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "fl/manager/SceneManager.hpp"
#include "shell/app/SceneNames.hpp"

namespace {

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

std::optional<StartTimings> StartTimings::fromEnvironment() {
  const char* text = std::getenv("VANTOR_TIMINGS");
  if (!text || !*text) return std::nullopt;
  char* end = nullptr;
  const long long ns = std::strtoll(text, &end, 10);
  if (*end != '\0' || ns <= 0) return std::nullopt;
  return StartTimings(ns);
}

double StartTimings::msSinceLaunch() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - launchNs_) / 1e6;
}

void StartTimings::framePresented() {
  if (!firstFrameSeen_) {
    firstFrameSeen_ = true;
    std::fprintf(stderr, "timing first-frame-ms %.1f\n", msSinceLaunch());
  }
  auto& scenes = fl::SceneManager::get();
  auto top = scenes.getCurrentScene();
  const std::string name = top && top->getName() ? *top->getName() : "none";
  if (!menuSeen_ && name == shell::MENU_SCENE && !scenes.isTransitioning()) {
    menuSeen_ = true;
    std::fprintf(stderr, "timing menu-frame-ms %.1f\n", msSinceLaunch());
  }
  const double cpu = threadCpuMs();
  if (lastCpuMs_ >= 0) {
    SceneFrames& s = scenes_[name];
    ++s.frames;
    s.cpuMs += cpu - lastCpuMs_;
  }
  lastCpuMs_ = cpu;
}

void StartTimings::report() const {
  for (const auto& [name, s] : scenes_)
    if (s.frames > 0)
      std::fprintf(stderr, "timing cpu-per-frame-ms %s %.3f over %ld frames\n", name.c_str(),
                   s.cpuMs / s.frames, s.frames);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::fprintf(stderr, "timing peak-rss-mib %.1f\n", usage.ru_maxrss / 1024.0);
}
