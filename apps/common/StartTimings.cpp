#include "common/StartTimings.hpp"

#include <cstdio>

#include "fl/manager/SceneManager.hpp"
#include "shell/app/SceneNames.hpp"

std::optional<StartTimings> StartTimings::fromEnvironment() {
  auto figures = FrameFigures::fromEnvironment();
  if (!figures) return std::nullopt;
  return StartTimings(std::move(*figures));
}

void StartTimings::framePresented(int batches, int triangles) {
  auto& scenes = fl::SceneManager::get();
  auto top = scenes.getCurrentScene();
  static const std::string kNone = "none";
  // By reference: a copy of the name would be the heap's, every frame.
  const std::string& name = top && top->getName() ? *top->getName() : kNone;
  figures_.frame(name, batches, triangles);
  if (!menuSeen_ && name == shell::MENU_SCENE && !scenes.isTransitioning()) {
    menuSeen_ = true;
    std::fprintf(stderr, "timing menu-frame-ms %.1f\n", figures_.msSinceLaunch());
  }
}
