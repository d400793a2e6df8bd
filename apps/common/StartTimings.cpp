/*
 * Holds the top scene's name from a frame's listing to its presentation, where the figures are
 * charged to it, so frameListed() has to come first.
 */
#include "common/StartTimings.hpp"

#include <cstdio>

#include "fl/manager/SceneManager.hpp"
#include "shell/app/SceneNames.hpp"

std::optional<StartTimings> StartTimings::fromEnvironment() {
  auto figures = FrameFigures::fromEnvironment();
  if (!figures) return std::nullopt;
  return StartTimings(std::move(*figures));
}

void StartTimings::frameListed() {
  auto& scenes = fl::SceneManager::get();
  auto top = scenes.getCurrentScene();
  listedScene_.assign(top && top->getName() ? *top->getName() : std::string_view("none"));
  listedSettled_ = !scenes.isTransitioning();
}

void StartTimings::framePresented(int batches, int triangles, bool repeated) {
  figures_.frame(listedScene_, batches, triangles, repeated);
  // Printed once, for the first menu frame listed with no transition running.
  if (!menuSeen_ && listedScene_ == shell::MENU_SCENE && listedSettled_) {
    menuSeen_ = true;
    std::fprintf(stderr, "timing menu-frame-ms %.1f\n", figures_.msSinceLaunch());
  }
}
