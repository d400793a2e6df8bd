// The play screen's head-up display: bars, clock parts, mode labels, messages and buttons.
#include <cmath>

#include "ArtKit.hpp"
#include "FrameArt.hpp"
#include "Palette.hpp"
#include "PieceArt.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

bool drawHudFrame(Canvas& c, const FrameContext& k) {
  if (k.is("ARCADE-BAR.png") || k.is("PROGRESS-BAR.png")) {
    c.fill(roundRect(k.W / 2, k.H / 2, k.W / 2 - 2, k.H / 2 - 4, k.H / 2 - 4),
           withAlpha(kInk, 0.85), k.box);
    c.fill(outline(roundRect(k.W / 2, k.H / 2, k.W / 2 - 3, k.H / 2 - 5, k.H / 2 - 5), 1.5),
           withAlpha(kRim, 0.8), k.box);
    if (k.is("ARCADE-BAR.png"))
      for (int i = 1; i < 8; ++i)
        c.fill(roundRect(k.W * i / 8, k.H / 2, 1, k.H / 2 - 10, 1), withAlpha(kRim, 0.35), k.box);
    return true;
  }
  if (k.is("PROGRESS-BAR-POINT.png") || k.is("PROGRESS-BAR-POINT-1.png")) {
    Rgba col = k.is("PROGRESS-BAR-POINT.png") ? kGold : kMagenta;
    c.glow(circle(k.W / 2, k.H / 2, 10), withAlpha(col, 0.8), 6, k.box);
    c.fill(circle(k.W / 2, k.H / 2, 11), vertical(kWhite, col, 9, 31), k.box);
    return true;
  }
  if (k.is("SCORE-LEVEL-BAR.png") || k.is("LEVEL-BAR.png")) {
    panel(c, k.W / 2, k.H / 2, k.W / 2 - 3, k.H / 2 - 5, 24, kPanel);
    return true;
  }
  if (k.is("CLOCK.png") || k.is("CLOCK-SCORE-PANIC.png")) {
    Rgba col = k.is("CLOCK.png") ? kPanelLight : hex(0xc0392b);
    double r = k.W / 2 - 6;
    c.fill(circle(k.W / 2, k.H / 2 + 3, r), withAlpha(kInk, 0.6), k.box);
    c.fill(circle(k.W / 2, k.H / 2, r), vertical(shade(col, 1.3), shade(col, 0.5), 6, k.H - 6),
           k.box);
    c.fill(circle(k.W / 2, k.H / 2, r - 12), vertical(kNight, kDeep, 18, k.H - 18), k.box);
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      double r0 = i % 3 ? r - 22 : r - 28;
      c.fill(capsule({k.W / 2 + std::cos(a) * r0, k.H / 2 + std::sin(a) * r0},
                     {k.W / 2 + std::cos(a) * (r - 16), k.H / 2 + std::sin(a) * (r - 16)},
                     i % 3 ? 1.5 : 2.5),
             kWhite, k.box);
    }
    return true;
  }
  if (k.is("CLOCK-NEEDLE.png")) {
    Sdf needle = polygon({{k.W / 2, 2}, {k.W / 2 + 5, k.H - 10}, {k.W / 2 - 5, k.H - 10}});
    c.fill(offset(needle, 1), kInk, k.box);
    c.fill(needle, vertical(kWhite, kGold, 0, k.H), k.box);
    c.fill(circle(k.W / 2, k.H - 8, 6), kGold, k.box);
    return true;
  }
  if (k.is("CLOCK-BLEND.png")) {
    c.fill(
        circle(k.W / 2, k.H / 2, k.W / 2 - 18),
        [=](double x, double y, double) {
          double t = std::hypot(x - k.W * 0.35, y - k.H * 0.3) / k.W;
          return withAlpha(kWhite, 0.35 * std::max(0.0, 1 - t * 2));
        },
        k.box);
    return true;
  }
  if (k.is("clock-block-1.png")) {  // ice over the clock while time is frozen
    c.fill(
        circle(k.W / 2, k.H / 2, k.W / 2 - 4),
        [=](double x, double y, double d) {
          double n = fbm(x / 14, y / 14, 77, 3);
          return withAlpha(mix(kIce, kWhite, n), d > -4 ? 0.95 : 0.45 + 0.3 * n);
        },
        k.box);
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      c.fill(capsule({k.W / 2, k.H / 2}, {k.W / 2 + std::cos(a) * 50, k.H / 2 + std::sin(a) * 50},
                     2.5),
             withAlpha(kWhite, 0.8), k.box);
    }
    return true;
  }
  if (k.is("ARCADE-MODE.png") || k.is("SCORE-PANIC-MODE.png") || k.is("ZEN-MODE.png")) {
    const char* text = k.is("ARCADE-MODE.png") ? "ARCADE"
                       : k.is("ZEN-MODE.png")  ? "ZEN"
                                               : "SCORE PANIC";
    Rgba col = k.is("ARCADE-MODE.png") ? kCyan : k.is("ZEN-MODE.png") ? kGreen : kFire;
    drawButton(c, k.W, k.H, "", shade(col, 0.7), false);
    drawText(c, text, Face::Title, k.W / 2, k.H / 2 + 1, 38, kWhite, k.W - 40);
    return true;
  }
  if (k.is("STAR.png")) {
    c.glow(star(k.W / 2, k.H / 2 + 1, 18, 8, 5), withAlpha(kGold, 0.7), 3, k.box);
    c.fill(star(k.W / 2, k.H / 2 + 1, 20, 9, 5), vertical(kWhite, kGold, 4, 44), k.box);
    return true;
  }
  if (k.is("BUBBLE-COMBO.png")) {
    Sdf bubble = unite(
        roundRect(k.W / 2, k.H / 2 - 6, k.W / 2 - 6, k.H / 2 - 18, 34),
        polygon({{k.W / 2 - 20, k.H - 26}, {k.W / 2 + 10, k.H - 26}, {k.W / 2 - 28, k.H - 4}}));
    c.fill(offset(bubble, 2), kInk, k.box);
    c.fill(bubble, vertical(kWhite, kIce, 0, k.H), k.box);
    return true;
  }
  if (k.is("message-bar.png")) {
    c.fill(
        roundRect(k.W / 2, k.H / 2, k.W / 2 - 4, k.H / 2 - 8, 30),
        [=](double x, double, double) {
          double t = std::abs(x - k.W / 2) / (k.W / 2);
          return withAlpha(mix(kViolet, kNight, t), 0.9 * (1 - t * t * 0.6));
        },
        k.box);
    c.fill(roundRect(k.W / 2, 10, k.W / 2 - 40, 1.5, 1), withAlpha(k.accent, 0.8), k.box);
    c.fill(roundRect(k.W / 2, k.H - 10, k.W / 2 - 40, 1.5, 1), withAlpha(k.accent, 0.8), k.box);
    return true;
  }
  if (k.name.rfind("PAUSE-BUTTON", 0) == 0) {
    roundButton(c, hex(0x6a4fd0), k.pressed);
    c.fill(roundRect(k.W / 2 - 9, k.H / 2, 5, 16, 2), kWhite, k.box);
    c.fill(roundRect(k.W / 2 + 9, k.H / 2, 5, 16, 2), kWhite, k.box);
    return true;
  }
  if (k.name.rfind("PLAY_SCREEN_HELP_BUTTON", 0) == 0) {
    roundButton(c, hex(0x3a6fd8), k.pressed);
    drawText(c, "?", Face::Rounded, k.W / 2, k.H / 2, 52, kWhite, k.W);
    return true;
  }
  if (k.name.rfind("PLAY_SCREEN_HINT_BUTTON", 0) == 0) {  // a light bulb
    roundButton(c, hex(0x2fae6a), k.pressed);
    c.glow(circle(k.W / 2, k.H / 2 - 6, 13), withAlpha(kGold, 0.6), 5, k.box);
    c.fill(circle(k.W / 2, k.H / 2 - 6, 14), kGold, k.box);
    c.fill(roundRect(k.W / 2, k.H / 2 + 12, 7, 6, 2), hex(0xd0d6e8), k.box);
    return true;
  }
  if (k.name.rfind("ROTATE-BUTTON", 0) == 0) {
    Canvas icon(scaledSize(76, c.scale()), scaledSize(76, c.scale()), c.scale());
    drawSpecial(icon, "ROTATE.png");
    int off = (c.width() - icon.width()) / 2;
    c.blit(icon, off, off + (k.pressed ? 1 : 0),
           k.pressed ? Rgba{0.7f, 0.7f, 0.7f, 1} : Rgba{1, 1, 1, 1});
    return true;
  }

  return false;
}

}  // namespace assetgen
