#pragma once
// A headless world for one game and device with the play screen's layers made by hand, in the
// play scene's drawing order, and a fresh play context; the HUD's calls are made as the level
// manager makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/GameMode.hpp"
#include "fl/display/Layer.hpp"
#include "support/Harness.hpp"
#include "support/TestDevice.hpp"

namespace vantor::testing {

class HudWorld {
 public:
  explicit HudWorld(const TestDevice& device = {}, std::string engineType = "swap");
  ~HudWorld();

  // Background, board (scaled as the play scene scales it), HUD, control and tutorial layers,
  // drawn in that order; the board's layers share nothing yet.
  void makeLayers();
  // The HUD set up over the layers, as the game controller sets it up.
  void initHud(base::GameMode mode);
  void run(double seconds) { world.runFor(seconds); }

  vantor::testing::Harness world;
  std::shared_ptr<fl::Layer> background, board, hud, control, tutorial;
};

// The board layer's scale on the device class.
double playBoardScale();

}  // namespace vantor::testing
