#include "ScreenshotTool.hpp"

#include <cstdlib>
#include <filesystem>

#include "SceneBuilders.hpp"
#include "ScreenshotOptions.hpp"
#include "eng/gfx/Display.hpp"

namespace vantor {
namespace {

// VANTOR_ASSET_DIR when set, else the assets of the build tree the tool was built in.
std::string assetDir() {
  if (const char* dir = std::getenv("VANTOR_ASSET_DIR"); dir && *dir) return dir;
  return VANTOR_BUILD_ASSET_DIR;
}

}  // namespace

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
  const auto builder = scenes.find(o.scene);
  if (builder == scenes.end()) {
    std::string known;
    for (const auto& [name, _] : scenes)
      known += (known.empty() ? "" : ", ") + name;
    err << "screenshot: unknown scene '" << o.scene << "' (known: " << known << ")\n";
    return 2;
  }
  if (o.world.resourceDir.empty()) o.world.resourceDir = assetDir();
  if (!std::filesystem::is_directory(std::filesystem::path(o.world.resourceDir) / "images")) {
    err << "screenshot: no generated assets in " << o.world.resourceDir
        << " (build the assets target)\n";
    return 1;
  }

  HeadlessWorld world(o.world);
  auto scene = builder->second(world);
  world.runFor(o.seconds);
  if (!world.renderToPng(o.out)) {
    err << "screenshot: could not write " << o.out << "\n";
    return 1;
  }
  const auto& display = eng::Display::get();
  out << o.out << " (" << display.width() << "x" << display.height() << ")\n";
  return 0;
}

}  // namespace vantor
