#pragma once
// A fresh engine, display, input, base context and framework context per test, with a simulated
// device, the application started on it, and small PNG textures written into the temp folder
// (which is also the resource folder).
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"
#include "base/WindowConfig.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "eng/input/Input.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/display/Scene.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "fl/manager/SceneManager.hpp"
#include "support/GfxFixture.hpp"

namespace vantor::testing {

using Rgba = std::array<uint8_t, 4>;

class FlFixture : public vantor::testing::GfxFixture {
 protected:
  void SetUp() override {
    vantor::testing::GfxFixture::SetUp();  // every layer fresh
    engine().env().resourceDir = tempDir().string();
  }

  // Simulates a device, runs the profile and starts the application on it.
  void boot(const std::string& os = "Linux", int w = 0, int h = 0) {
    auto& env = engine().env();
    env.osBrand = os;
    env.screenWidth = w;
    env.screenHeight = h;
    base::WLP::init();
    fl::application().start(base::config());
  }

  // Copies a font file under the resource folder as `name`; returns the name.
  std::string installFont(const std::string& name,
                          const std::string& from = vantor::testing::kTestFontPath) {
    auto path = tempDir() / name;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing);
    return name;
  }

  // A w x h PNG of one colour under the resource folder; returns its name there.
  std::string writePng(const std::string& name, int w, int h, Rgba c = {255, 255, 255, 255}) {
    return writePng(name, w, h, [c](int, int) { return c; });
  }
  template <typename F>
  std::string writePng(const std::string& name, int w, int h, F pixel) {
    auto path = tempDir() / name;
    std::filesystem::create_directories(path.parent_path());
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        Rgba c = pixel(x, y);
        pixels.insert(pixels.end(), c.begin(), c.end());
      }
    }
    EXPECT_TRUE(eng::headless::writePng(path.string(), w, h, pixels));
    return name;
  }
};

}  // namespace vantor::testing
