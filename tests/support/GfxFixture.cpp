/*
 * Gives a graphics test its own temporary folder and builds small scenes on the shared display.
 * Layers go onto the display's render list and props into a layer; recordFrame and renderToPng
 * then draw whatever that list holds. TearDown removes only the folder, so layers added here stay
 * on the display until something else resets it.
 */
#include "support/GfxFixture.hpp"

#include <random>

#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/Renderer.hpp"
#include "eng/headless/SoftwareRenderer.hpp"

namespace vantor::testing {

void GfxFixture::SetUp() {
  std::random_device rd;
  // Two random numbers keep test processes running side by side out of each other's folder.
  tempDir_ = std::filesystem::temp_directory_path() /
             ("vantor-gfx-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(tempDir_);
}

void GfxFixture::TearDown() {
  std::error_code ec;
  // With an error_code, a file that cannot be deleted does not throw out of TearDown.
  std::filesystem::remove_all(tempDir_, ec);
}

std::shared_ptr<eng::Layer> GfxFixture::addLayer() {
  auto layer = eng::Layer::make();
  layer->setViewport(eng::Viewport::make(display().width(), display().height()));
  // This is a copy of the list, so the new layer takes effect only through setRenderList below.
  auto list = display().renderList();
  list.push_back(layer);
  display().setRenderList(list);
  return layer;
}

std::shared_ptr<eng::Prop> GfxFixture::addSprite(eng::Layer& layer,
                                                 std::shared_ptr<eng::Texture> picture,
                                                 const eng::Rect& rect) {
  auto deck = eng::QuadDeck::make();
  deck->setTexture(std::move(picture));
  deck->setRect(rect);
  auto prop = eng::Prop::make();
  prop->setDeck(deck);
  layer.insertProp(prop);
  return prop;
}

const eng::headless::DrawRecorder& GfxFixture::recordFrame() {
  eng::renderFrame(display(), recorder_);
  return recorder_;
}

std::string GfxFixture::renderToPng(const std::string& name) {
  auto path = (tempDir_ / name).string();
  return eng::headless::renderToPng(display(), path) ? path : std::string();
}

}  // namespace vantor::testing
