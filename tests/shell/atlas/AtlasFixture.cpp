/*
 * Simulates a device and fills a temporary resource folder with atlas images and descriptions, so
 * that tests can load small atlases from disk. SetUp points the engine at that folder, so files
 * written through the helpers are found by their relative names. The two text builders touch no
 * files: rows from frameRow are joined, wrapped by atlasText and then handed to writeResource.
 */
#include "shell/atlas/AtlasFixture.hpp"

#include <fstream>
#include <sstream>
#include <vector>

#include "base/WLP.hpp"
#include "eng/headless/SoftwareRenderer.hpp"

namespace vantor::testing {

void AtlasFixture::SetUp() {
  vantor::testing::GfxFixture::SetUp();  // every layer fresh
  engine().env().resourceDir = tempDir().string();
}

void AtlasFixture::boot(const std::string& os, int w, int h) {
  auto& env = engine().env();
  env.osBrand = os;
  env.screenWidth = w;
  env.screenHeight = h;
  // The profile depends on the brand and screen size, so both must be set before this call.
  base::WLP::init();
}

void AtlasFixture::writeResource(const std::string& relative, const std::string& text) {
  auto path = tempDir() / relative;
  std::filesystem::create_directories(path.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is written out before a
  // load reads it.
  std::ofstream(path, std::ios::binary) << text;
}

void AtlasFixture::writeImage(const std::string& relative, int w, int h) {
  auto path = tempDir() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::vector<uint8_t> pixels;
  for (int i = 0; i < w * h; ++i)
    pixels.insert(pixels.end(), {200, 100, 50, 255});
  // On failure ASSERT_TRUE leaves this helper only; the calling test carries on.
  ASSERT_TRUE(eng::headless::writePng(path.string(), w, h, pixels));
}

std::string atlasText(const std::string& frames) {
  return "return {\n  texture = \"packed.webp\",\n  frames = {\n" + frames + "  },\n}\n";
}

std::string frameRow(const std::string& name, double x, double y, double w, double h, double u0,
                     double v0, double u1, double v1, double sw, double sh, bool rotated) {
  std::ostringstream o;
  // Default stream precision keeps six significant digits, just enough for values such as
  // 0.439453.
  o << "    { name = \"" << name << "\", spriteColorRect = { x = " << x << ", y = " << y
    << ", width = " << w << ", height = " << h << " }, uvRect = { u0 = " << u0 << ", v0 = " << v0
    << ", u1 = " << u1 << ", v1 = " << v1 << " }, spriteSourceSize = { width = " << sw
    << ", height = " << sh << " }, spriteTrimmed = " << (w < sw || h < sh ? "true" : "false")
    << ", textureRotated = " << (rotated ? "true" : "false") << " },\n";
  return o.str();
}

}  // namespace vantor::testing
