// The play screen's head-up display: bars, clock parts, mode labels, messages and buttons.
#include <cmath>

#include "ArtKit.hpp"
#include "FrameArt.hpp"
#include "Palette.hpp"
#include "PieceArt.hpp"
#include "TextRenderer.hpp"
#include "play/hud/ScorePanel.hpp"

namespace assetgen {

using namespace palette;

bool drawHudFrame(Canvas& c, const FrameContext& k) {
  if (k.is("ARCADE-BAR.png")) {
    c.fill(roundRect(k.W / 2, k.H / 2, k.W / 2 - 2, k.H / 2 - 4, k.H / 2 - 4),
           withAlpha(kInk, 0.85), k.box);
    c.fill(outline(roundRect(k.W / 2, k.H / 2, k.W / 2 - 3, k.H / 2 - 5, k.H / 2 - 5), 1.5),
           withAlpha(kRim, 0.8), k.box);
    for (int i = 1; i < 8; ++i)
      c.fill(roundRect(k.W * i / 8, k.H / 2, 1, k.H / 2 - 10, 1), withAlpha(kRim, 0.35), k.box);
    return true;
  }
  // The progress meter: the frame is a rim over the fill (drawn below it), open inside.
  if (k.is("PROGRESS-BAR.png")) {
    c.fill(outline(roundRect(k.W / 2, k.H / 2, k.W / 2 - 4, k.H / 2 - 6, k.H / 2 - 6), 3),
           withAlpha(kInk, 0.9), k.box);
    c.fill(outline(roundRect(k.W / 2, k.H / 2, k.W / 2 - 4, k.H / 2 - 6, k.H / 2 - 6), 1.5), kRim,
           k.box);
    return true;
  }
  if (k.is("PROGRESS-BAR-POINT.png")) {
    c.fill(roundRect(k.W / 2, k.H / 2, k.W / 2 - 1, k.H / 2 - 2, k.H / 2 - 2),
           vertical(shade(kGold, 1.4), shade(kFire, 0.9), 2, k.H - 2), k.box);
    c.fill(roundRect(k.W / 2, k.H / 2 - 4, k.W / 2 - 8, 2, 1), withAlpha(kWhite, 0.45), k.box);
    return true;
  }
  if (k.is("PROGRESS-BAR-POINT-1.png")) {
    c.glow(circle(k.W / 2, k.H / 2, 10), withAlpha(kMagenta, 0.8), 6, k.box);
    c.fill(circle(k.W / 2, k.H / 2, 11), vertical(kWhite, kMagenta, k.H / 2 - 11, k.H / 2 + 11),
           k.box);
    return true;
  }
  // The two bars are one panel 48 high, the score's where its text stands. The slider game writes
  // its level number in dark blue: its level bar is light.
  if (k.is("SCORE-LEVEL-BAR.png") || k.is("LEVEL-BAR.png")) {
    const bool score = k.is("SCORE-LEVEL-BAR.png"), light = k.slider && !score;
    const double cy = k.H / 2 + (score ? 2 * play::scorePanelDrop(k.slider) : 0);
    panel(c, k.W / 2, cy, k.W / 2 - 3, 24, 20, light ? hex(0xc9d6ff) : kPanel);
    return true;
  }
  // The level clock is a half dial: the hand turns about the middle of its bottom edge (in the
  // match game a little below it), sweeping from the left end to the right end.
  const double pivotY = k.H * (k.slider ? 1.0 : 0.5 + 1 / 1.75);
  const double dialR = k.W / 2 - 4;
  auto halfDial = [&](double r) {
    return intersect(circle(k.W / 2, pivotY, r),
                     roundRect(k.W / 2, pivotY / 2, k.W, pivotY / 2, 0));
  };
  if (k.is("CLOCK.png")) {
    c.fill(offset(halfDial(dialR), 2), withAlpha(kInk, 0.7), k.box);
    c.fill(halfDial(dialR), vertical(shade(kPanelLight, 1.3), shade(kPanelLight, 0.6), 0, k.H),
           k.box);
    c.fill(halfDial(dialR - 10), vertical(kNight, kDeep, 10, k.H), k.box);
    for (int i = 0; i <= 12; ++i) {  // ticks from the left end (time 0) to the right end
      const double a = M_PI + i * M_PI / 12;
      const double r0 = i % 3 ? dialR - 20 : dialR - 26;
      c.fill(capsule({k.W / 2 + std::cos(a) * r0, pivotY + std::sin(a) * r0},
                     {k.W / 2 + std::cos(a) * (dialR - 13), pivotY + std::sin(a) * (dialR - 13)},
                     i % 3 ? 1.5 : 2.5),
             i == 12 ? kFire : kWhite, k.box);
    }
    return true;
  }
  if (k.is("CLOCK-NEEDLE.png")) {  // the pointer fills the upper half; its centre is the pivot
    const double mid = k.H / 2;
    Sdf needle = polygon({{k.W / 2, 4}, {k.W / 2 + 4, mid}, {k.W / 2 - 4, mid}});
    c.fill(offset(needle, 1), kInk, k.box);
    c.fill(needle, vertical(kWhite, kGold, 0, mid), k.box);
    c.fill(circle(k.W / 2, mid, 6), kGold, k.box);
    c.fill(circle(k.W / 2, mid, 2.5), kInk, k.box);
    return true;
  }
  if (k.is("CLOCK-BLEND.png")) {  // a glassy shine over the dial; tinted red when time runs out
    c.fill(
        halfDial(dialR - 8),
        [=](double x, double y, double) {
          const double t = std::hypot(x - k.W * 0.38, y - k.H * 0.35) / k.W;
          return withAlpha(kWhite, 0.18 + 0.3 * std::max(0.0, 1 - t * 2.2));
        },
        k.box);
    return true;
  }
  if (k.is("clock-block-1.png")) {  // ice over the clock while time is frozen
    c.fill(
        halfDial(dialR + 2),
        [=](double x, double y, double d) {
          const double n = fbm(x / 14, y / 14, 77, 3);
          return withAlpha(mix(kIce, kWhite, n), d > -4 ? 0.95 : 0.45 + 0.3 * n);
        },
        k.box);
    for (int i = 0; i <= 4; ++i) {
      const double a = M_PI + i * M_PI / 4;
      c.fill(capsule({k.W / 2, pivotY - 4},
                     {k.W / 2 + std::cos(a) * 56, pivotY - 4 + std::sin(a) * 56}, 2.5),
             withAlpha(kWhite, 0.8), k.box);
    }
    return true;
  }
  // The counters' and the zen time's pill: a dark window as high as the zen time's digits, also
  // on the phones' lowered pill; a counter's icon stands on its left end, its number beside.
  if (k.is("CLOCK-SCORE-PANIC.png")) {
    c.fill(roundRect(k.W / 2, k.H / 2 + 2, k.W / 2 - 3, k.H / 2 - 5, k.H / 2 - 5),
           withAlpha(kInk, 0.6), k.box);
    c.fill(roundRect(k.W / 2, k.H / 2, k.W / 2 - 3, k.H / 2 - 5, k.H / 2 - 5),
           vertical(shade(hex(0xc0392b), 1.2), shade(hex(0xc0392b), 0.55), 4, k.H - 4), k.box);
    c.fill(roundRect(k.W / 2, k.H / 2, k.W / 2 - 18, k.H / 2 - 8, k.H / 2 - 8),
           withAlpha(kInk, 0.55), k.box);
    return true;
  }
  if (k.is("ARCADE-MODE.png") || k.is("SCORE-PANIC-MODE.png") || k.is("ZEN-MODE.png")) {
    const char* text = k.is("ARCADE-MODE.png") ? "ARCADE"
                       : k.is("ZEN-MODE.png")  ? "ZEN"
                                               : "SCORE PANIC";
    Rgba col = k.is("ARCADE-MODE.png") ? kCyan : k.is("ZEN-MODE.png") ? kGreen : kFire;
    drawButton(c, k.W, k.H, "", shade(col, 0.7), false);
    drawText(c, text, Face::Title, k.W / 2, k.H / 2 + 1, 38, kWhite, k.W - 24);
    return true;
  }
  if (k.is("STAR.png")) {
    c.glow(star(k.W / 2, k.H / 2 + 1, 18, 8, 5), withAlpha(kGold, 0.7), 3, k.box);
    c.fill(star(k.W / 2, k.H / 2 + 1, 20, 9, 5), vertical(kWhite, kGold, 4, 44), k.box);
    return true;
  }
  // The combo meteor: a glowing head with its flames trailing downward; the game turns it to
  // point its head along its flight and writes the count on the head.
  if (k.is("BUBBLE-COMBO.png")) {
    const double cx = k.W / 2, cy = k.H / 2, r = 34;
    for (int i = 0; i < 3; ++i) {
      const double dx = (i - 1) * 16;
      c.fill(capsule({cx + dx, cy + 8}, {cx + dx * 1.4, k.H - 6}, 9 - 2 * std::abs(i - 1)),
             withAlpha(i == 1 ? kGold : kFire, 0.75), k.box);
    }
    c.glow(circle(cx, cy, r), withAlpha(kFire, 0.8), 8, k.box);
    c.fill(circle(cx, cy, r), vertical(shade(kGold, 1.3), kFire, cy - r, cy + r), k.box);
    c.fill(circle(cx, cy, r - 8), withAlpha(kInk, 0.35), k.box);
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
