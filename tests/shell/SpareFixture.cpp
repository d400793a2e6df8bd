/*
 * Adds a running application, a label font and a small three-frame atlas to the atlas fixture.
 * SetUp() only installs the recording bridges; a test calls start() itself, with its OS and screen
 * size, before it makes labels or uses the frames.
 */
#include "shell/SpareFixture.hpp"

#include <filesystem>

#include "base/WindowConfig.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/display/TextLabel.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace vantor::testing {

void SpareFixture::SetUp() {
  AtlasFixture::SetUp();
  bridges.install();
}

void SpareFixture::start(const std::string& os, int w, int h) {
  boot(os, w, h);
  fl::application().start(base::config());
  auto font = tempDir() / fl::TextLabel::DEFAULT_FONT;  // labels load it when made
  std::filesystem::create_directories(font.parent_path());
  // Overwriting lets start() run again in the same folder.
  std::filesystem::copy_file(vantor::testing::kTestFontPath, font,
                             std::filesystem::copy_options::overwrite_existing);
  writeImage("ui.png", 64, 64);
  // Texture coordinates are pixels divided by the sheet's 64: TICK starts at 16/64 = 0.25 and ends
  // at 24/64 = 0.375.
  writeResource("ui.txt",
                atlasText(frameRow("BG.png", 0, 0, 32, 16, 0, 0, 0.5, 0.25, 32, 16) +
                          frameRow("ICON.png", 0, 16, 16, 16, 0, 0.25, 0.25, 0.5, 16, 16) +
                          frameRow("TICK.png", 16, 16, 8, 8, 0.25, 0.25, 0.375, 0.375, 8, 8)));
  shell::loadTexturePackerFiles("ui", "ui.png", "ui.txt");
}

}  // namespace vantor::testing
