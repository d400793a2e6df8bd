/*
 * Boots the global engine and game contexts for one described device, then drives them in whole
 * simulation steps. The constructor resets all state, fills in the environment, applies the build
 * settings and starts the application, in that order; the destructor resets again and restores the
 * earlier host bridges. Touches are only queued, so a caller has to step the engine before the
 * game can react to them.
 */
#include "HeadlessWorld.hpp"

#include "ResetAllContexts.hpp"

#include <random>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "eng/input/Input.hpp"
#include "eng/io/Paths.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"

namespace vantor {
namespace {

std::filesystem::path makeTempDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("vantor-world-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path keptDir(const std::filesystem::path& dir) {
  // With an error code a failure does not throw; the path is returned either way.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

void queueTouch(eng::TouchPhase phase, double x, double y, int finger) {
  eng::Input::get().queue(eng::TouchEvent{phase, finger, x, y, 1});
}

}  // namespace

HeadlessWorld::HeadlessWorld(const WorldOptions& options, const std::filesystem::path& documentsDir)
    : options_(options),
      documentsDir_(documentsDir.empty() ? makeTempDir() : keptDir(documentsDir)),
      keepDocuments_(!documentsDir.empty()),
      previousBridges_(host::bridges()) {
  // This puts desktop bridges in force, which is why previousBridges_ is filled earlier, in the
  // initialiser list.
  resetAllContexts();
  eng::seedRandom(options.seed);
  auto& env = eng::Engine::get().env();
  // Starting from defaults keeps values of an earlier world out of the fields not set below.
  env = eng::Environment{};
  env.osBrand = options.osBrand;
  env.screenWidth = options.screenWidth;
  env.screenHeight = options.screenHeight;
  env.documentsDir = documentsDir_.string();
  env.resourceDir = options.resourceDir.empty() ? eng::defaultResourceDir() : options.resourceDir;
  if (env.resourceDir.back() != '/') env.resourceDir += '/';

  // The entry's order: build settings, the device profile, then the Android overrides (which an
  // Android package carries for its own game).
  base::buildSettings().ENGINE_TYPE = options.engineType;
  if (options.osBrand == "Android")
    base::buildSettings().OVERRIDE_ANDROID_ENGINE_TYPE = options.engineType;
  base::WLP::init();
  base::takeAndroidOverrides();

  // After the reset, which would replace them, and before the start, so that calls made while
  // starting are recorded too.
  bridges_.install();
  fl::application().start(base::config());
}

HeadlessWorld::~HeadlessWorld() {
  // Every layer's state goes (scenes before the display that draws them); the bridges in force
  // before come back.
  resetAllContexts();
  host::setBridges(previousBridges_);
  if (keepDocuments_) return;
  // Errors are dropped here, as a destructor must not throw; a folder that cannot be removed stays
  // behind.
  std::error_code ec;
  std::filesystem::remove_all(documentsDir_, ec);
}

void HeadlessWorld::runFor(double seconds) {
  // Adding 0.5 before the cut rounds to the nearest step: with a step of 1/60, 0.1 seconds gives
  // 6. Less than half a step does nothing.
  const int steps = static_cast<int>(seconds / eng::Engine::kStep + 0.5);
  if (steps > 0) eng::Engine::get().step(steps);
}

bool HeadlessWorld::runUntil(const std::function<bool()>& done, double limit) {
  const int steps = static_cast<int>(limit / eng::Engine::kStep + 0.5);
  for (int i = 0; i < steps; ++i) {
    if (done()) return true;
    eng::Engine::get().step();
  }
  // Looks once more after the last step; with a limit of 0 this is the only check.
  return done();
}

void HeadlessWorld::touchDown(double x, double y, int finger) {
  queueTouch(eng::TouchPhase::Down, x, y, finger);
}

void HeadlessWorld::touchMove(double x, double y, int finger) {
  queueTouch(eng::TouchPhase::Move, x, y, finger);
}

void HeadlessWorld::touchUp(double x, double y, int finger) {
  queueTouch(eng::TouchPhase::Up, x, y, finger);
}

// The step in between lets the game see the press before the release is queued. The release itself
// waits for the caller's next step, so check the effect of a tap only after that.
void HeadlessWorld::tap(double x, double y, int finger) {
  touchDown(x, y, finger);
  eng::Engine::get().step();
  touchUp(x, y, finger);
}

eng::Vec2 HeadlessWorld::windowPoint(const eng::Layer& layer, double x, double y) {
  return layer.worldToWnd(x, y);
}

bool HeadlessWorld::renderToPng(const std::string& path) const {
  return eng::headless::renderToPng(eng::Display::get(), path);
}

}  // namespace vantor
