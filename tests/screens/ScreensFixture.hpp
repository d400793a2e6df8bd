#pragma once
// A headless world for the screens: the generated assets, fresh services, effects and play
// contexts, a recording game controller and the dialog scene, which notes what it was opened
// with. Scenes open through the real scene manager; taps go in at a layer's world points.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "RecordingGameHandler.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Scene.hpp"
#include "screens/BoardPane.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "support/Harness.hpp"
#include "support/TestDevice.hpp"

namespace vantor::testing {

// The records the dialog scene opened with, oldest first.
std::vector<std::shared_ptr<shell::DialogParams>>& openedDialogs();

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh world for the device (the earlier one goes first); the menu, help and reward scenes
  // and the stand-in dialog registered.
  void boot(const WorldOptions& options);
  void boot(const std::string& game = "swap", const std::string& os = "iOS", int width = 768,
            int height = 1024);

  // The menu replaces the current scene, as the game controller opens it.
  std::shared_ptr<fl::Scene> openMenu();
  void run(double seconds) { world->runFor(seconds); }
  // A tap at a layer's world point, delivered (down, a step, up, a step).
  void tapAt(const fl::Layer& layer, double x, double y);
  std::string topSceneName() const;
  // Taps the open dialog's button of that frame name.
  void tapDialogButton(const std::string& frame);

  std::unique_ptr<vantor::testing::Harness> world;
  std::shared_ptr<RecordingGameHandler> handler;
};

// The devices the screenshot tests draw on: a tablet, a phone and a 16:9 view.
inline const TestDevice kScreenshotDevices[] = {{.name = "tablet", .width = 768, .height = 1024},
                                                {.name = "phone", .width = 640, .height = 960},
                                                {.name = "wide", .width = 720, .height = 1280}};
using ScreenshotCase = std::tuple<TestDevice, const char*>;  // device, game

// The drawn rectangle of a prop of a layer, in window pixels.
inline screens::PixelRect drawnRect(const eng::Layer& layer, const eng::Prop& prop) {
  const auto b = prop.getBounds();
  const eng::Vec2 a = prop.modelToWorld(b->xMin, b->yMin), c = prop.modelToWorld(b->xMax, b->yMax);
  const eng::Vec2 p = HeadlessWorld::windowPoint(layer, a.x, a.y);
  const eng::Vec2 q = HeadlessWorld::windowPoint(layer, c.x, c.y);
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

// The module of an open scene, as its own type.
template <typename Module>
Module& moduleOf(const std::shared_ptr<fl::Scene>& scene) {
  return dynamic_cast<Module&>(*scene->sceneHandler());
}

}  // namespace vantor::testing
