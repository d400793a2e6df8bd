#pragma once
// Checks on rendered pictures shared by the screenshot tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "eng/gfx/Geometry.hpp"
#include "eng/gfx/TextBox.hpp"
#include "eng/headless/SoftwareRenderer.hpp"

namespace vantor::testing {

// Whether any pixel of the window box is within `tolerance` of the colour on each channel.
bool anyPixelNear(const eng::headless::SoftwareRenderer& r, eng::Rect box, int red, int green,
                  int blue, int tolerance = 40);

// A colour a span of text is drawn in, and what a failure calls it.
struct SpanColour {
  const char* what;
  int red, green, blue;
};

// Passes when each colour shows among the drawn characters of `text`, whose origin lies at window
// (originX, originY); a failure names every colour missing, or says that no character is drawn.
::testing::AssertionResult textShowsColours(const eng::headless::SoftwareRenderer& r,
                                            const eng::TextBox& text, double originX,
                                            double originY,
                                            std::initializer_list<SpanColour> colours);

// Copies a written picture into $VANTOR_SCREENSHOT_DIR under `name` when that is set, for a look.
void keepScreenshot(const std::string& png, const std::string& name);

}  // namespace vantor::testing
