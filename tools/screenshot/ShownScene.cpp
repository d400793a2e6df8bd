/*
 * Brings one scene up by either path, booted game or bare world, then runs the clock on it. Both
 * paths end with world_ pointing at a world owned by this object.
 */
#include "ShownScene.hpp"

#include "SceneBuilders.hpp"

namespace vantor {

ShownScene::ShownScene(const ScreenshotOptions& o, const std::string& scene, std::string& error) {
  const auto& recipe = sceneBuilders().at(scene);
  if (recipe.booted) {
    BootOptions boot;
    boot.world = o.world;
    game_ = std::make_unique<BootedGame>(boot);
    if (std::string e = recipe.booted(*game_); !e.empty()) {
      error = scene + ": " + e;
      // Leaves world_ null although game_ exists; callers take that null as the failure sign, and
      // the clock is not run.
      return;
    }
    world_ = &game_->world();
  } else {
    bareWorld_ = std::make_unique<HeadlessWorld>(o.world);
    // Held as a member because the scene's objects must outlast this constructor.
    keep_ = recipe.bare(*bareWorld_);
    world_ = bareWorld_.get();
  }
  world_->runFor(o.seconds);
}

ShownScene::~ShownScene() {
  keep_.reset();  // what the scene keeps goes before its world
}

std::string deviceName(const WorldOptions& world) {
  return world.osBrand + " " + std::to_string(world.screenWidth) + "x" +
         std::to_string(world.screenHeight);
}

}  // namespace vantor
