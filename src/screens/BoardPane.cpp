#include "screens/BoardPane.hpp"

#include <algorithm>
#include <cmath>

#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace screens {

PixelRect boardOnScreen(const eng::Layer& layer, double x, double y, double sx, double sy) {
  const eng::Affine toWindow = layer.localTransform() * layer.viewport()->transform();
  auto board = shell::newSpriteFromSheet("DIALOG-BOARD.png", shell::getDialogAssetId());
  board->setScale(sx, sy);
  const double w = board->getWidth() * std::abs(board->scl().x);
  const double h = board->getHeight() * std::abs(board->scl().y);
  const eng::Vec2 a = toWindow.apply(x - w / 2, y - h / 2);
  const eng::Vec2 b = toWindow.apply(x + w / 2, y + h / 2);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

PixelRect paneOf(const PixelRect& drawn, double margin) {
  const double across = drawn.width() * (kBoardRimAcross + margin);
  const double down = drawn.height() * kBoardRimDown + drawn.width() * margin;
  return {drawn.x0 + across, drawn.y0 + down, drawn.x1 - across, drawn.y1 - down};
}

PixelRect clampInto(const PixelRect& window, const PixelRect& pane) {
  PixelRect r{std::max(window.x0, pane.x0), std::max(window.y0, pane.y0),
              std::min(window.x1, pane.x1), std::min(window.y1, pane.y1)};
  r.x1 = std::max(r.x1, r.x0);
  r.y1 = std::max(r.y1, r.y0);
  return r;
}

}  // namespace screens
