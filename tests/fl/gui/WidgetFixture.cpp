/*
 * Supplies the widget tests with plain coloured boxes, a booted framework, a layer to draw on and
 * touches that skip the routing and go straight to one target.
 */
#include "WidgetFixture.hpp"

#include "eng/gfx/DrawingDeck.hpp"
#include "fl/core/Make.hpp"

namespace vantor::testing {

// The rectangle is centred on the origin, so a swatch's position is its middle. The callback
// captures by value because it draws after make has returned.
std::shared_ptr<Swatch> Swatch::make(double w, double h, eng::Color color) {
  auto swatch = fl::make<Swatch>();
  auto deck = eng::DrawingDeck::make();
  deck->setRect({-w / 2, -h / 2, w / 2, h / 2});
  deck->setCallback([w, h, color](eng::DrawContext& dc) {
    dc.setPenColor(color);
    dc.fillRect(-w / 2, -h / 2, w / 2, h / 2);
  });
  swatch->setDeck(deck);
  return swatch;
}

void WidgetFixture::SetUp() {
  FlFixture::SetUp();
  boot();
}

std::shared_ptr<fl::Layer> WidgetFixture::addFlLayer() {
  auto layer = fl::make<fl::Layer>();
  // The new layer goes at the end, keeping those already listed.
  auto list = display().renderList();
  list.push_back(layer);
  display().setRenderList(list);
  return layer;
}

bool WidgetFixture::touch(fl::EventDispatcher& target, const char* type, int idx, double x,
                          double y, double moveX, double moveY) {
  fl::RoutedTouchEvent e(type);
  e.idx = idx;
  e.x = x, e.y = y, e.moveX = moveX, e.moveY = moveY;
  target.dispatchEvent(e);
  return e.stoped;
}

}  // namespace vantor::testing
