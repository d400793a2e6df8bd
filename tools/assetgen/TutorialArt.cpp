// The tutorial atlas: hint arrows, their parts and the pointing hand.
#include <cmath>

#include "ArtKit.hpp"
#include "FrameArt.hpp"
#include "Palette.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

namespace {
// A hint arrow pointing down, spanning the frame's height; two-headed for a swap. It lies over the
// very pieces it points at, so it is drawn as an outline with a faint fill: the pieces show
// through.
void verticalArrow(Canvas& c, bool twoHeaded) {
  double cx = c.unitsWide() / 2, h = c.unitsHigh();
  Box b = whole(c);
  Sdf shaft = capsule({cx, twoHeaded ? 30.0 : 8.0}, {cx, h - 30}, 7);
  Sdf heads = polygon({{cx, h - 4}, {cx + 24, h - 36}, {cx - 24, h - 36}});
  if (twoHeaded) heads = unite(heads, polygon({{cx, 4}, {cx + 24, 36}, {cx - 24, 36}}));
  Sdf arrow = unite(shaft, offset(heads, 2));
  Sdf rim = [=](double x, double y) { return std::abs(arrow(x, y)) - 2.2; };
  Sdf inkRim = [=](double x, double y) { return std::abs(arrow(x, y)) - 4; };
  c.fill(arrow, withAlpha(kGold, 0.18), b);
  c.fill(inkRim, withAlpha(kInk, 0.8), b);
  c.fill(rim, vertical(kWhite, kGold, 0, h), b);
}

void hand(Canvas& c) {
  Box b = whole(c);
  Sdf palm = roundRect(22, 38, 14, 11, 6);
  Sdf finger = capsule({17, 8}, {17, 32}, 5);
  Sdf knuckles = unite(capsule({26, 26}, {26, 32}, 4.2), capsule({33, 28}, {33, 34}, 3.8));
  Sdf thumb = capsule({8, 32}, {12, 40}, 4);
  Sdf s = unite(unite(palm, finger), unite(knuckles, thumb));
  c.fill(offset(s, 1.6), kInk, b);
  c.fill(s, vertical(kWhite, hex(0xd8dcff), 0, 52), b);
  c.fill(circle(17, 6, 3), withAlpha(kCyan, 0.6), b);
}
}  // namespace

bool drawTutorialFrame(Canvas& c, const FrameContext& k) {
  if (k.name.rfind("TUTORIAL-ARROW-", 0) == 0) {
    // The match game's arrow stands for a swap; the slider game's for a slide one way.
    verticalArrow(c, k.is("TUTORIAL-ARROW-2.png"));
    return true;
  }
  // The slider hint's tail, body and head, pointing down at rest like the tutorial arrows (the
  // game turns them toward the slide); the body runs the whole frame so it stretches seamlessly.
  if (k.is("arrow-1.png") || k.is("arrow-2.png") || k.is("arrow-3.png")) {
    Sdf s = k.is("arrow-1.png")   ? capsule({38, 24}, {38, 78}, 10)
            : k.is("arrow-2.png") ? Sdf([](double x, double) { return std::abs(x - 38) - 10; })
                                  : Sdf(unite(capsule({38, -4}, {38, 40}, 10),
                                              offset(polygon({{38, 72}, {66, 38}, {10, 38}}), 2)));
    c.fill(offset(s, 3), withAlpha(kInk, 0.8), k.box);
    const Paint across = [](double x, double, double) { return mix(kWhite, kGold, (x - 24) / 28); };
    c.fill(s, across, k.box);
    return true;
  }
  if (k.is("touch-hand.png")) {
    hand(c);
    return true;
  }
  if (k.is("Tap-here.png")) {
    drawButton(c, k.W, k.H, "TAP HERE", kMagenta, false);
    return true;
  }
  return false;
}

}  // namespace assetgen
