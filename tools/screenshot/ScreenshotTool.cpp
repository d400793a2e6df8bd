/*
 * Runs one command: parse, check the scene name, find the assets, then hand over to the audit, the
 * contact sheet or the single picture. Status 2 means the command line was wrong, 1 that the work
 * failed or the audit found something, 0 success.
 */
#include "ScreenshotTool.hpp"

#include <filesystem>

#include "ContactSheet.hpp"
#include "LayoutAudit.hpp"
#include "PlaytestTool.hpp"
#include "SceneBuilders.hpp"
#include "ScreenshotOptions.hpp"
#include "ShownScene.hpp"
#include "eng/gfx/Display.hpp"

namespace vantor {
namespace {

std::vector<std::string> allScenes() {
  std::vector<std::string> names;
  for (const auto& [name, _] : sceneBuilders())
    names.push_back(name);
  return names;
}

// One line per finding of each scene; 1 when there is any or a scene does not come up.
int printAudit(const ScreenshotOptions& o, std::ostream& out, std::ostream& err) {
  int status = 0;
  // One scene becomes a one-element list, so both cases share the loop. Each pass builds a fresh
  // ShownScene and destroys it before the next.
  for (const std::string& scene : o.scene == "all" ? allScenes() : std::vector{o.scene}) {
    std::string error;
    ShownScene shown(o, scene, error);
    if (!shown.world()) {
      err << "screenshot: " << error << "\n";
      // A scene that fails is reported and counted, but the remaining ones are still audited.
      status = 1;
      continue;
    }
    // The audit takes no world: it reads the current display, so `shown` must still be alive here.
    for (const LayoutFinding& f : auditLayout(scene, deviceName(o.world))) {
      out << describe(f) << "\n";
      status = 1;
    }
  }
  return status;
}

int writePicture(const ScreenshotOptions& o, std::ostream& out, std::ostream& err) {
  std::string error;
  ShownScene shown(o, o.scene, error);
  if (!shown.world()) {
    err << "screenshot: " << error << "\n";
    return 1;
  }
  if (!shown.world()->renderToPng(o.out)) {
    err << "screenshot: could not write " << o.out << "\n";
    return 1;
  }
  // The size printed comes from the display, not from the requested screen, as the two can differ.
  const auto& display = eng::Display::get();
  out << o.out << " (" << display.width() << "x" << display.height() << ")\n";
  return 0;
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
  // These modes go through the whole table, so the name is not looked up. "all" without --audit is
  // therefore rejected as an unknown scene.
  const bool everyScene = o.sheet || (o.audit && o.scene == "all");
  // ShownScene looks the name up with at(), which throws on an unknown one; this check turns that
  // into an error line.
  if (!everyScene && scenes.find(o.scene) == scenes.end()) {
    std::string known;
    for (const auto& [name, _] : scenes)
      known += (known.empty() ? "" : ", ") + name;
    err << "screenshot: unknown scene '" << o.scene << "' (known: " << known << ")\n";
    return 2;
  }
  // Filled in before any world is built, since every mode below passes these options on.
  if (o.world.resourceDir.empty()) o.world.resourceDir = toolAssetDir();
  if (!std::filesystem::is_directory(std::filesystem::path(o.world.resourceDir) / "images")) {
    err << "screenshot: no generated assets in " << o.world.resourceDir
        << " (build the assets target)\n";
    return 1;
  }
  if (o.audit) return printAudit(o, out, err);
  if (o.sheet) return writeContactSheet(o, out, err);
  return writePicture(o, out, err);
}

}  // namespace vantor
