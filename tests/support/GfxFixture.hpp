#pragma once
// A temporary folder per test on the fresh state every test starts with, with helpers to record the
// draws of a frame or render it to a PNG file there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "eng/core/Engine.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/gfx/Geometry.hpp"
#include "eng/gfx/Layer.hpp"
#include "eng/gfx/Prop.hpp"
#include "eng/gfx/Texture.hpp"
#include "eng/headless/DrawRecorder.hpp"

namespace vantor::testing {

class GfxFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  eng::Engine& engine() { return eng::Engine::get(); }
  eng::Display& display() { return eng::Display::get(); }
  // A layer of the display's size (world = pixels, origin at the centre) added to the render list.
  std::shared_ptr<eng::Layer> addLayer();
  // A prop showing `picture` over `rect` (model coordinates), added to `layer`.
  static std::shared_ptr<eng::Prop> addSprite(eng::Layer& layer,
                                              std::shared_ptr<eng::Texture> picture,
                                              const eng::Rect& rect);
  // Draws the display once into the recorder and returns it.
  const eng::headless::DrawRecorder& recordFrame();
  // Renders the display to tempDir()/name; returns the path (empty on failure).
  std::string renderToPng(const std::string& name);
  const std::filesystem::path& tempDir() const { return tempDir_; }

 private:
  eng::headless::DrawRecorder recorder_;
  std::filesystem::path tempDir_;
};

// The font every text test uses.
inline const char* kTestFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace vantor::testing
