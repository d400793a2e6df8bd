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

namespace vantor::testing {

struct HudDevice {
  std::string engineType = "swap";
  int width = 768;
  int height = 1024;
  std::string osBrand = "iOS";
};

class HudWorld {
 public:
  explicit HudWorld(const HudDevice& device = {});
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
