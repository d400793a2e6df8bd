/*
 * Renders the scenes one after another and copies each into its cell of one large RGBA buffer,
 * which is written as a PNG at the end. The cell follows from the scene's place in the table, so a
 * failed scene leaves a gap and does not shift the others. One failure makes the exit status 1,
 * but the sheet is still written.
 */
#include "ContactSheet.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "SceneBuilders.hpp"
#include "ShownScene.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"

namespace vantor {
namespace {

constexpr int kTileHeight = 480, kGap = 8, kColumns = 5;

struct Sheet {
  int width, height;
  std::vector<uint8_t> rgba;
  // Takes a colour packed as red, green, blue, alpha from the top byte down and stores it opaque:
  // 0x11223344 becomes 0x11, 0x22, 0x33, 255. The point must lie on the sheet.
  void put(int x, int y, uint32_t c) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c >> 24, p[1] = c >> 16, p[2] = c >> 8, p[3] = 255;
  }
};

// The display drawn into the tile at (x0, y0), nearest pixel.
void drawTile(Sheet& sheet, int x0, int y0, int tileWidth) {
  const eng::Display& display = eng::Display::get();
  eng::headless::SoftwareRenderer renderer(display.width(), display.height());
  if (!renderer.ok()) return;
  renderer.render(display);
  // One step serves both directions, which keeps the proportions. At a height of 1024 it is about
  // 2.13, so tile row 479 reads display row 1021.
  const double step = static_cast<double>(display.height()) / kTileHeight;
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < tileWidth; ++x)
      sheet.put(x0 + x, y0 + y,
                renderer.pixel(static_cast<int>(x * step), static_cast<int>(y * step)));
}

}  // namespace

int writeContactSheet(const ScreenshotOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<std::string> scenes;
  for (const auto& [name, _] : sceneBuilders())
    scenes.push_back(name);
  const double aspect =
      static_cast<double>(options.world.screenWidth) / std::max(1, options.world.screenHeight);
  // A 768x1024 screen gives a tile 360 wide; very narrow shapes still get one pixel.
  const int tileWidth = std::max(1, static_cast<int>(kTileHeight * aspect));
  const int columns = std::min<int>(kColumns, static_cast<int>(scenes.size()));
  // Rounds up, so a partly filled last row counts: 13 scenes in 5 columns need 3 rows.
  const int rows = (static_cast<int>(scenes.size()) + columns - 1) / columns;
  Sheet sheet{columns * (tileWidth + kGap) + kGap, rows * (kTileHeight + kGap) + kGap, {}};
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 40);
  int status = 0;
  for (size_t i = 0; i < scenes.size(); ++i) {
    ScreenshotOptions o = options;
    std::string error;
    // Lives for one turn of the loop, so each scene is torn down before the next is built on the
    // shared display.
    ShownScene shown(o, scenes[i], error);
    out << scenes[i] << (i + 1 < scenes.size() ? ", " : "\n");
    if (!shown.world()) {
      err << "screenshot: " << error << "\n";
      status = 1;
      continue;
    }
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    drawTile(sheet, kGap + col * (tileWidth + kGap), kGap + row * (kTileHeight + kGap), tileWidth);
  }
  if (!eng::headless::writePng(options.out, sheet.width, sheet.height, sheet.rgba)) {
    err << "screenshot: could not write " << options.out << "\n";
    return 1;
  }
  out << options.out << " (" << sheet.width << "x" << sheet.height << ")\n";
  return status;
}

}  // namespace vantor
