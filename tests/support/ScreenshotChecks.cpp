/*
 * Searches rendered pixels for expected colours and keeps pictures for a look. textShowsColours
 * moves the text's bounds into window coordinates and runs anyPixelNear over that box once per
 * colour, so one close pixel is enough for a colour to count as shown.
 */
#include "support/ScreenshotChecks.hpp"

#include <cstdlib>
#include <filesystem>

namespace vantor::testing {

bool anyPixelNear(const eng::headless::SoftwareRenderer& r, eng::Rect box, int red, int green,
                  int blue, int tolerance) {
  // The start is cut to a whole pixel and the far edge is excluded: 10.6 to 12.2 visits 10, 11 and
  // 12. An empty box visits nothing and gives false.
  for (int y = static_cast<int>(box.yMin); y < box.yMax; ++y)
    for (int x = static_cast<int>(box.xMin); x < box.xMax; ++x) {
      uint32_t p = r.pixel(x, y);
      // Red sits in the top byte, and the lowest byte is not compared: 0xFF8000FF reads as 255,
      // 128, 0.
      int pr = p >> 24, pg = (p >> 16) & 255, pb = (p >> 8) & 255;
      // The limit itself is outside: with a tolerance of 40, a channel may differ by 39 at most.
      if (std::abs(pr - red) < tolerance && std::abs(pg - green) < tolerance &&
          std::abs(pb - blue) < tolerance)
        return true;
    }
  return false;
}

::testing::AssertionResult textShowsColours(const eng::headless::SoftwareRenderer& r,
                                            const eng::TextBox& text, double originX,
                                            double originY,
                                            std::initializer_list<SpanColour> colours) {
  const auto bounds = text.getTextBounds();
  if (!bounds) return ::testing::AssertionFailure() << "no character of the text is drawn";
  const eng::Rect onScreen{bounds->xMin + originX, bounds->yMin + originY, bounds->xMax + originX,
                           bounds->yMax + originY};
  std::string missing;
  for (const SpanColour& c : colours)
    if (!anyPixelNear(r, onScreen, c.red, c.green, c.blue))
      missing += std::string(missing.empty() ? "" : ", ") + c.what;
  if (!missing.empty()) return ::testing::AssertionFailure() << "missing in the text: " << missing;
  return ::testing::AssertionSuccess();
}

void keepScreenshot(const std::string& png, const std::string& name) {
  const char* dir = std::getenv("VANTOR_SCREENSHOT_DIR");
  if (png.empty() || !dir || !*dir) return;
  // The folder has to exist already, as copy_file throws when it cannot write. Overwriting lets a
  // second run replace the first one's picture.
  std::filesystem::copy_file(png, std::filesystem::path(dir) / name,
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace vantor::testing
