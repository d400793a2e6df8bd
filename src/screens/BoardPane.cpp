/*
 * Finds where a list window may stand, using window pixels as the space shared by all layers.
 * boardOnScreen measures the board, paneOf takes off rim and margin, and clampInto cuts a window
 * to the result.
 */
#include "screens/BoardPane.hpp"

#include <algorithm>
#include <cmath>

#include "eng/gfx/Camera.hpp"

namespace screens {

eng::Affine layerToPixels(const eng::Layer& layer) {
  eng::Affine cam;
  if (layer.camera()) {
    if (auto inv = layer.camera()->worldTransform().inverse()) cam = *inv;
  }
  return layer.localTransform() * layer.viewport()->transform() * cam;
}

eng::Vec2 pointOnLayer(const eng::Layer& from, const eng::Layer& to, double x, double y) {
  const eng::Vec2 px = layerToPixels(from).apply(x, y);
  const auto back = layerToPixels(to).inverse();
  // A target transform without an inverse leaves the point in window pixels.
  return back ? back->apply(px.x, px.y) : px;
}

PixelRect boardOnScreen(const eng::Layer& layer, const fl::Sprite& board) {
  const eng::Affine toWindow = layerToPixels(layer);
  const double w = board.getWidth() * std::abs(board.scl().x);
  const double h = board.getHeight() * std::abs(board.scl().y);
  const double x = board.loc().x, y = board.loc().y;
  const eng::Vec2 a = toWindow.apply(x - w / 2, y - h / 2);
  const eng::Vec2 b = toWindow.apply(x + w / 2, y + h / 2);
  // The transform may flip an axis, so the corners are sorted to keep width and height from going
  // negative.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

PixelRect paneOf(const PixelRect& drawn, double margin) {
  // The margin is a share of the width on both axes. A 488 by 450 board with margin 0.01 loses 6 +
  // 4.88 at each side and 20 + 4.88 at top and bottom.
  const double across = drawn.width() * (kBoardRimAcross + margin);
  const double down = drawn.height() * kBoardRimDown + drawn.width() * margin;
  return {drawn.x0 + across, drawn.y0 + down, drawn.x1 - across, drawn.y1 - down};
}

PixelRect clampInto(const PixelRect& window, const PixelRect& pane) {
  PixelRect r{std::max(window.x0, pane.x0), std::max(window.y0, pane.y0),
              std::min(window.x1, pane.x1), std::min(window.y1, pane.y1)};
  // Without overlap the result is empty, not inverted: 0..10 against 20..30 gives 20..20.
  r.x1 = std::max(r.x1, r.x0);
  r.y1 = std::max(r.y1, r.y0);
  return r;
}

}  // namespace screens
