#pragma once
// The generated assets of one game on a headless 768x1024 display, for tests that render the
// board to PNG. VANTOR_SCREENSHOT_DIR keeps the pictures.
#include <memory>
#include <string>

#include "../core/CoreFixture.hpp"
#include "fl/display/Layer.hpp"

namespace vantor::testing {

// True when VANTOR_ASSET_DIR holds the generated images.
bool generatedAssetsPresent();
// Boots the framework for `engineType` ("swap" or "slider") and loads its play-screen atlas.
void startAtlasScreen(const std::string& engineType);
void stopAtlasScreen();
// Renders the display to `name` (kept in VANTOR_SCREENSHOT_DIR, else removed); false on failure.
bool renderScreenshot(const std::string& name);

// A swap board core whose pieces are drawn from the generated play-screen atlas on the one layer
// of the display; skipped without generated assets.
class AtlasBoardScreen : public CoreFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::shared_ptr<fl::Layer> boardLayer;
};

}  // namespace vantor::testing
