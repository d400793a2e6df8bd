#include "ArtKit.hpp"

#include <algorithm>
#include <cmath>

#include "Palette.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

Box whole(const Canvas& c) {
  return {0, 0, c.unitsWide(), c.unitsHigh()};
}

Paint vertical(Rgba top, Rgba bottom, double y0, double y1) {
  return [=](double, double y, double) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// A framed panel: dark body, light rim, soft inner top light.
void panel(Canvas& c, double cx, double cy, double hw, double hh, double radius, Rgba body) {
  Box b = whole(c);
  c.fill(roundRect(cx, cy + 2, hw, hh, radius), withAlpha(kInk, 0.6), b);
  c.fill(roundRect(cx, cy, hw, hh, radius),
         vertical(shade(body, 1.25), shade(body, 0.6), cy - hh, cy + hh), b);
  c.fill(outline(roundRect(cx, cy, hw - 2, hh - 2, radius - 2), 1.4), withAlpha(kRim, 0.9), b);
  c.fill(roundRect(cx, cy - hh * 0.45, hw - 6, hh * 0.4, std::max(1.0, radius - 4)),
         withAlpha(kWhite, 0.08), b);
}

void roundButton(Canvas& c, Rgba col, bool pressed, double radius) {
  double r = radius > 0 ? radius : c.unitsWide() / 2 - 3;
  double cx = c.unitsWide() / 2, cy = c.unitsHigh() / 2;
  Box b = whole(c);
  c.fill(circle(cx, cy + 2, r), withAlpha(kInk, 0.6), b);
  Rgba body = pressed ? shade(col, 0.7) : col;
  c.fill(circle(cx, cy, r), vertical(shade(body, 1.3), shade(body, 0.55), cy - r, cy + r), b);
  c.fill(ring(cx, cy, r - 2, 1.4), withAlpha(kRim, pressed ? 0.5 : 0.9), b);
}

void labelButton(Canvas& c, const std::string& text, Rgba col, bool pressed) {
  drawButton(c, c.unitsWide(), c.unitsHigh(), text, col, pressed);
}

void drawButton(Canvas& c, double w, double h, const std::string& label, Rgba col, bool pressed) {
  double cx = w / 2, cy = h / 2, hw = w / 2 - 3, hh = h / 2 - 4;
  Box b = whole(c);
  Rgba body = pressed ? shade(col, 0.7) : col;
  c.fill(roundRect(cx, cy + 3, hw, hh, hh), withAlpha(kInk, 0.6), b);
  c.fill(roundRect(cx, cy + (pressed ? 1 : 0), hw, hh, hh),
         vertical(shade(body, 1.35), shade(body, 0.55), cy - hh, cy + hh), b);
  c.fill(outline(roundRect(cx, cy, hw - 1.5, hh - 1.5, hh - 1.5), 1.3),
         withAlpha(kWhite, pressed ? 0.35 : 0.7), b);
  c.fill(roundRect(cx, cy - hh * 0.45, hw - hh * 0.5, hh * 0.35, hh * 0.35),
         withAlpha(kWhite, pressed ? 0.08 : 0.18), b);
  if (!label.empty())
    drawText(c, label, Face::Title, cx, cy + (pressed ? 2 : 1), h * 0.56, kWhite, w - h * 0.7);
}

void drawComet(Canvas& c, int variant) {
  Box b = whole(c);
  double w = c.unitsWide(), h = c.unitsHigh();
  Rgba col = variant == 1 ? kCyan : variant == 2 ? kGold : kMagenta;
  // Head at the top: the game turns a comet by its path's angle plus 90 degrees, so the frame's
  // top leads and the tail trails below it. The strip ahead of the head stays clear, so a comet
  // waiting just off a tall screen's edge shows nothing.
  Vec head{w / 2, 40};
  auto along = [=](double y) { return std::clamp((h - 4 - y) / (h - 4 - head.y), 0.0, 1.0); };
  Sdf tail = [=](double x, double y) {  // a cone widening toward the head
    double t = along(y);
    return std::max(std::abs(x - head.x) - (2 + 15 * t * t), std::max(head.y - y, y - (h - 4)));
  };
  c.fill(
      tail,
      [=](double, double y, double d) {
        double t = along(y);
        return withAlpha(mix(col, kWhite, t * 0.5), t * 0.8 * std::clamp(-d / 6, 0.0, 1.0));
      },
      b);
  c.glow(circle(head.x, head.y, 10), withAlpha(col, 0.9), 9, b);
  c.fill(circle(head.x, head.y, 12), vertical(kWhite, col, head.y - 12, head.y + 12), b);
}

}  // namespace assetgen
