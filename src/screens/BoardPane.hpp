#pragma once
// Where a clipped list window may stand on a dialog board: the pale pane inside the board's rim,
// in window pixels, shrunk by a margin so text scrolling through the window is cut cleanly
// inside the pane and never on the rim.
#include "eng/gfx/Layer.hpp"
#include "fl/display/Sprite.hpp"

namespace screens {

// World to window pixels through the layer's own transform, viewport and camera, leaving out the
// scene it hangs on: every layer of the scene shares that, and while the scene pops in it is
// scaled to nothing (a window must stand where the board stands at rest).
eng::Affine layerToPixels(const eng::Layer& layer);
// A world point of one layer in another's world, through both layers' own transforms.
eng::Vec2 pointOnLayer(const eng::Layer& from, const eng::Layer& to, double x, double y);

struct PixelRect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  bool operator==(const PixelRect&) const = default;
};

// The board art's rim (the asset generator's dialog board) as fractions of its frame: its sides
// and its top and bottom. They follow that art.
inline constexpr double kBoardRimAcross = 6.0 / 488;
inline constexpr double kBoardRimDown = 20.0 / 450;

// The board sprite on `layer` as drawn at rest, in window pixels (see layerToPixels).
PixelRect boardOnScreen(const eng::Layer& layer, const fl::Sprite& board);
// The pane of a board drawn at `board`, each side moved in by `margin` of the board's width.
PixelRect paneOf(const PixelRect& board, double margin);

// The part of `window` inside `pane`.
PixelRect clampInto(const PixelRect& window, const PixelRect& pane);

}  // namespace screens
