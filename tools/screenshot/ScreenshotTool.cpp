#include "ScreenshotTool.hpp"

#include <filesystem>

#include "GameBoot.hpp"
#include "PlaytestTool.hpp"
#include "SceneBuilders.hpp"
#include "ScreenshotOptions.hpp"
#include "eng/gfx/Display.hpp"

namespace vantor {

int runScreenshotTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << SCREENSHOT_USAGE << "\n";
    return 0;
  }
  ParsedOptions parsed = parseScreenshotOptions(args);
  if (!parsed.options) {
    err << "screenshot: " << parsed.error << "\n";
    return 2;
  }
  ScreenshotOptions& o = *parsed.options;
  const auto& scenes = sceneBuilders();
  const auto recipe = scenes.find(o.scene);
  if (recipe == scenes.end()) {
    std::string known;
    for (const auto& [name, _] : scenes)
      known += (known.empty() ? "" : ", ") + name;
    err << "screenshot: unknown scene '" << o.scene << "' (known: " << known << ")\n";
    return 2;
  }
  if (o.world.resourceDir.empty()) o.world.resourceDir = toolAssetDir();
  if (!std::filesystem::is_directory(std::filesystem::path(o.world.resourceDir) / "images")) {
    err << "screenshot: no generated assets in " << o.world.resourceDir
        << " (build the assets target)\n";
    return 1;
  }

  std::unique_ptr<BootedGame> game;
  std::unique_ptr<HeadlessWorld> bareWorld;
  std::shared_ptr<void> keep;
  HeadlessWorld* world = nullptr;
  if (recipe->second.booted) {
    BootOptions boot;
    boot.world = o.world;
    game = std::make_unique<BootedGame>(boot);
    world = &game->world();
    if (std::string error = recipe->second.booted(*game); !error.empty()) {
      err << "screenshot: " << o.scene << ": " << error << "\n";
      return 1;
    }
  } else {
    bareWorld = std::make_unique<HeadlessWorld>(o.world);
    world = bareWorld.get();
    keep = recipe->second.bare(*world);
  }
  world->runFor(o.seconds);
  if (!world->renderToPng(o.out)) {
    err << "screenshot: could not write " << o.out << "\n";
    return 1;
  }
  const auto& display = eng::Display::get();
  out << o.out << " (" << display.width() << "x" << display.height() << ")\n";
  return 0;
}

}  // namespace vantor
