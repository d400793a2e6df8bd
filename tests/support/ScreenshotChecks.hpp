#pragma once
// Checks on rendered pictures shared by the screenshot tests.
#include <string>

#include "eng/gfx/Geometry.hpp"
#include "eng/headless/SoftwareRenderer.hpp"

namespace vantor::testing {

// Whether any pixel of the window box is within `tolerance` of the colour on each channel.
bool anyPixelNear(const eng::headless::SoftwareRenderer& r, eng::Rect box, int red, int green,
                  int blue, int tolerance = 40);

// Copies a written picture into $VANTOR_SCREENSHOT_DIR under `name` when that is set, for a look.
void keepScreenshot(const std::string& png, const std::string& name);

}  // namespace vantor::testing
