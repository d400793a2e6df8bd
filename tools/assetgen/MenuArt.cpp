// The menu atlas: the title art, the mode discs and buttons, the round buttons and the halo.
#include <cmath>

#include "ArtKit.hpp"
#include "FrameArt.hpp"
#include "Palette.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

namespace {
// Sizes and offsets grow with s about the given centre, but the corner radii stay fixed. At s =
// 1.4 the cup's top edge is 44.8 units wide.
void trophy(Canvas& c, double cx, double cy, double s) {
  Box b = whole(c);
  c.fill(polygon({{cx - 16 * s, cy - 18 * s},
                  {cx + 16 * s, cy - 18 * s},
                  {cx + 10 * s, cy + 2 * s},
                  {cx - 10 * s, cy + 2 * s}}),
         kGold, b);
  c.fill(ring(cx - 16 * s, cy - 10 * s, 6 * s, 2 * s), kGold, b);
  c.fill(ring(cx + 16 * s, cy - 10 * s, 6 * s, 2 * s), kGold, b);
  c.fill(roundRect(cx, cy + 8 * s, 3 * s, 7 * s, 1), kGold, b);
  c.fill(roundRect(cx, cy + 17 * s, 12 * s, 3.5 * s, 1.5), kGold, b);
}

void gear(Canvas& c, double cx, double cy, double r, Rgba col) {
  Sdf teeth = [=](double x, double y) {
    // The cosine of eight times the angle peaks eight times per turn, giving eight teeth. The 0.2
    // threshold makes each tooth slightly narrower than its gap.
    double a = std::atan2(y - cy, x - cx);
    double rr = std::hypot(x - cx, y - cy);
    double wave = std::cos(a * 8) > 0.2 ? r : r * 0.78;
    return rr - wave;
  };
  // The circle at 0.8 r lies just above the gaps' 0.78 r, so it sets their floor. For r = 32 the
  // teeth reach 32, the body 25.6 and the hole 11.2.
  c.fill(subtract(unite(teeth, circle(cx, cy, r * 0.8)), circle(cx, cy, r * 0.35)), col, whole(c));
}

void disc(Canvas& c, Rgba col, uint32_t seed) {
  // The 12 units left around the disc hold its glow.
  double cx = c.unitsWide() / 2, cy = c.unitsHigh() / 2, r = cx - 12;
  Box b = whole(c);
  c.glow(circle(cx, cy, r), withAlpha(col, 0.55), 10, b);
  c.fill(
      circle(cx, cy, r),
      [=](double x, double y, double d) {
        double n = fbm(x / 40, y / 40, seed, 4);
        // Shading runs from a light spot up and left of the centre. The farthest edge point
        // reaches t of about 0.82, so the dark side keeps some of the disc's colour.
        double t = std::hypot(x - (cx - r * 0.4), y - (cy - r * 0.4)) / (r * 1.9);
        Rgba base = mix(shade(col, 1.1 + 0.3 * n), shade(kNight, 0.8), t);
        // Distance is negative inside, so this brightens the last 4 units before the edge: 0.3 of
        // the way at d = -2, 0.6 at the edge itself.
        if (d > -4) base = mix(base, shade(col, 1.4), (d + 4) / 4 * 0.6);
        return base;
      },
      b);
}
}  // namespace

// Exact names are compared with is(); a prefix test covers a button's normal and pressed pictures
// together, with k.pressed telling them apart.
bool drawMenuFrame(Canvas& c, const FrameContext& k) {
  if (k.is("DRIVONA-TEXT.png")) {  // the title over a tilted orbit with a small moon
    auto orbit = [=](double x, double y) {
      // Subtracting 0.12 dx tilts the ellipse, lowering its right end by 36 units and raising its
      // left end as much.
      double dx = x - k.W / 2, dy = (y - k.H / 2 - 10) - dx * 0.12;
      // The distance is scaled by the short axis, so the line reaches 3 units to each side at top
      // and bottom but about 13 at the two ends.
      return std::abs(std::hypot(dx / 300, dy / 70) - 1) * 70 - 3;
    };
    c.fill(
        orbit,
        [=](double x, double, double) {
          // Opacity rises from 0.25 at the frame's sides to 0.85 in the middle.
          return withAlpha(mix(k.accent, kWhite, 0.3),
                           0.25 + 0.6 * std::sin(std::clamp(x / k.W, 0.0, 1.0) * M_PI));
        },
        k.box);
    c.glow(circle(k.W / 2 + 262, k.H / 2 + 36, 10), withAlpha(k.accent, 0.8), 8, k.box);
    c.fill(circle(k.W / 2 + 262, k.H / 2 + 36, 11),
           vertical(kWhite, k.accent, k.H / 2 + 25, k.H / 2 + 47), k.box);
    const char* title = k.slider ? "DRIVONA" : "TILMORA";
    // The darker copy, 6 units lower, must come first so that the white title covers it and leaves
    // a lower edge showing.
    drawText(c, title, Face::Title, k.W / 2, k.H / 2 + 6, 176, shade(k.accent, 0.6), k.W - 40,
             false);
    drawText(c, title, Face::Title, k.W / 2, k.H / 2, 176, kWhite, k.W - 40);
    return true;
  }
  if (k.is("ARCADE.png")) {
    disc(c, kCyan, 11);
    return true;
  }
  if (k.is("SCORE-PANIC.png")) {
    disc(c, kFire, 12);
    return true;
  }
  if (k.is("zen-1.png")) {
    disc(c, kGreen, 13);
    return true;
  }
  if (k.is("zen-2.png")) {
    disc(c, hex(0x6ad8b0), 14);
    return true;
  }
  if (k.is("zen-3.png")) {
    disc(c, hex(0x8a7aff), 15);
    return true;
  }
  // A label plate across the middle of the mode's disc, which shows above and below it.
  auto modeButton = [&](const std::string& label, Rgba col) {
    // Pressing darkens the plate, dims its rim and lowers the label by 2 units; the plate itself
    // stays in place.
    double cx = k.W / 2, cy = k.H / 2 + 12;
    c.fill(roundRect(cx, cy + 4, 134, 58, 40), withAlpha(kInk, 0.5), k.box);
    c.fill(roundRect(cx - 3, cy, 131, 55, 40),
           vertical(withAlpha(shade(col, k.pressed ? 0.9 : 1.2), 0.9),
                    withAlpha(shade(col, 0.4), 0.9), cy - 55, cy + 55),
           k.box);
    c.fill(outline(roundRect(cx - 3, cy, 129, 53, 38), 2), withAlpha(kWhite, k.pressed ? 0.4 : 0.8),
           k.box);
    drawText(c, label, Face::Title, cx - 3, cy + (k.pressed ? 2 : 0), 60, kWhite, 240);
  };
  if (k.name.rfind("ARCADE-BUTTON", 0) == 0) {
    modeButton("ARCADE", kCyan);
    return true;
  }
  if (k.name.rfind("SCORE-PANIC-BUTTON", 0) == 0) {
    modeButton("SCORE PANIC", kFire);
    return true;
  }
  if (k.name.rfind("zen-text-", 0) == 0) {
    double cx = k.W / 2, cy = k.H / 2 + 12;
    // The down state comes from the frame's number here, not from k.pressed.
    bool down = k.is("zen-text-2.png");
    drawText(c, "ZEN", Face::Title, cx, cy + (down ? 3 : 0), 110, down ? kIce : kWhite, 230);
    return true;
  }
  // The three lower buttons leave the outer part of their frame to the spreading rings behind
  // them, which grow to 70 units from their centre.
  constexpr double kLowerButtonRadius = 44;
  if (k.name.rfind("LEADER-BOARD-BUTTON", 0) == 0) {
    roundButton(c, hex(0x6a4fd0), k.pressed, kLowerButtonRadius);
    trophy(c, k.W / 2, k.H / 2 - 2, 1.4);
    return true;
  }
  if (k.name.rfind("OPTIONS-BUTTON", 0) == 0) {
    roundButton(c, hex(0x3a6fd8), k.pressed, kLowerButtonRadius);
    gear(c, k.W / 2, k.H / 2, 32, kWhite);
    return true;
  }
  if (k.name.rfind("CREDITS-BUTTON", 0) == 0) {
    roundButton(c, hex(0x2fae6a), k.pressed, kLowerButtonRadius);
    c.fill(circle(k.W / 2, k.H / 2 - 22, 7), kWhite, k.box);
    c.fill(roundRect(k.W / 2, k.H / 2 + 10, 6, 20, 3), kWhite, k.box);
    return true;
  }
  if (k.name.rfind("ACHIEVEMENT-BUTTON", 0) == 0) {
    roundButton(c, hex(0xe08a2a), k.pressed);
    c.fill(star(k.W / 2, k.H / 2 + 2, 32, 14, 5), kGold, k.box);
    return true;
  }
  if (k.is("effect-light.png")) {
    c.fill(
        circle(k.W / 2, k.H / 2, k.W / 2 - 1),
        [=](double x, double y, double) {
          // Opacity falls from 1 at the centre to about 0.22 halfway and almost nothing at the
          // edge, so no rim shows. The max keeps pow from getting a negative base.
          double t = std::hypot(x - k.W / 2, y - k.H / 2) / (k.W / 2);
          return withAlpha(mix(kWhite, kCyan, t), std::pow(std::max(0.0, 1 - t), 2.2));
        },
        k.box);
    return true;
  }

  // A name that matches no branch, such as comet-1.png from the menu's frame list, leaves the
  // canvas undrawn.
  return false;
}

}  // namespace assetgen
