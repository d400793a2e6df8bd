#pragma once
// Where a clipped list window may stand on a dialog board: the pale pane inside the board's rim,
// in window pixels, shrunk by a margin so text scrolling through the window is cut cleanly
// inside the pane and never on the rim.
#include "eng/gfx/Layer.hpp"

namespace screens {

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

// "DIALOG-BOARD.png" centred at (x, y) with scale (sx, sy) on `layer`, as drawn, in window
// pixels. The layer's own transform counts, its scene's does not: a scene opening with a pop-in
// is scaled down while it is built, and the window must stand where the board stands at rest.
PixelRect boardOnScreen(const eng::Layer& layer, double x, double y, double sx, double sy);
// The pane of a board drawn at `board`, each side moved in by `margin` of the board's width.
PixelRect paneOf(const PixelRect& board, double margin);

// The part of `window` inside `pane`.
PixelRect clampInto(const PixelRect& window, const PixelRect& pane);

}  // namespace screens
