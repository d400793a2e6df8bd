/*
 * Draws effect art as layers of translucent distance-field shapes, through one entry point for
 * animation frames, one for particle textures and one for single pictures. Each entry point tests
 * the name against known endings or parts, lets the first match draw and throws when nothing
 * matches, so the order of overlapping tests matters. Sizes mostly derive from the canvas width W
 * and its half m, which lets the art follow the frame size. Later fills are composited over
 * earlier ones, so the order of calls within a branch shapes the picture. Nothing is kept between
 * calls and the noise seeds are fixed, so a repeated run draws the same art.
 */
#include "EffectArt.hpp"

#include <cmath>
#include <stdexcept>

#include "ArtKit.hpp"
#include "Palette.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

namespace {
bool endsWith(const std::string& s, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap for a tail longer than
  // s, and compare would then throw.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A radial light: colour fading from the centre by `power`.
void softDisc(Canvas& c, double cx, double cy, double r, Rgba col, double power = 2) {
  c.fill(
      circle(cx, cy, r),
      [=](double x, double y, double) {
        // t is 0 at the centre and 1 at the rim. White has turned fully into col at t = 0.625, and
        // with power 2 the opacity halfway out is a quarter of col.a. The max keeps a point just
        // past the rim from giving pow a negative base, which is NaN for a fractional power such
        // as 1.2.
        double t = std::hypot(x - cx, y - cy) / r;
        return withAlpha(mix(kWhite, col, std::min(1.0, t * 1.6)),
                         col.a * std::pow(std::max(0.0, 1 - t), power));
      },
      around(cx, cy, r));
}

// A soft ring of radius r and width w.
void softRing(Canvas& c, double cx, double cy, double r, double w, Rgba col) {
  c.fill(
      ring(cx, cy, r, w),
      [=](double x, double y, double) {
        // w counts to each side of r, so the band is 2w across: t is 0 on the circle itself and 1
        // at both edges, where the opacity reaches zero.
        double t = std::abs(std::hypot(x - cx, y - cy) - r) / w;
        return withAlpha(mix(kWhite, col, t), col.a * (1 - t * t));
      },
      around(cx, cy, r + w));
}

void sparkle(Canvas& c, double cx, double cy, double r, Rgba col) {
  // Two thin diamonds, one upright and one lying, cross at the centre; each is 0.16 as thick as it
  // is long, which gives the four points.
  Sdf s = unite(polygon({{cx, cy - r}, {cx + r * 0.16, cy}, {cx, cy + r}, {cx - r * 0.16, cy}}),
                polygon({{cx - r, cy}, {cx, cy - r * 0.16}, {cx + r, cy}, {cx, cy + r * 0.16}}));
  c.glow(s, withAlpha(col, 0.7), r * 0.15, around(cx, cy, r));
  c.fill(
      s,
      [=](double x, double y, double) {
        double t = std::hypot(x - cx, y - cy) / r;
        return withAlpha(mix(kWhite, col, t), 1 - t * 0.7);
      },
      around(cx, cy, r));
  // Drawn last, so that it covers the crossing of the diamonds with one round white core.
  softDisc(c, cx, cy, r * 0.35, withAlpha(kWhite, 0.9));
}

// A beam segment running down the frame from y0 to y1 (a column's; the game turns it for a row):
// a thin white core in a cyan glow that falls off smoothly across the line. It flares at once and
// dies out; the flicker repeats along the frame so segments join seamlessly.
void lineBeam(Canvas& c, double t, double y0, double y1) {
  const double W = c.unitsWide(), m = W / 2;
  // Starts at about 0.45, peaks near 0.72 at t = 0.28, where the sine reaches its top, and is 0 in
  // the last frame.
  const double strength = std::sin(std::min(1.0, 0.3 + t * 2.5) * M_PI * 0.5) * (1 - t);
  const double core = W * 0.03 * (1 - 0.4 * t), glow = W * 0.1;
  // The distance bounds the sides and the upper end only; the lower end y1 is set by the box.
  c.fill(
      [=](double x, double y) { return std::max(std::abs(x - m) - W * 0.45, y0 - y); },
      [=](double x, double y, double) {
        const double d = std::abs(x - m);
        // Two whole waves fit into a length of W, so y = 0 and y = W have the same brightness
        // within a frame. A factor other than a multiple of 2 * M_PI would show a seam between
        // segments.
        const double flicker = 0.85 + 0.15 * std::sin(y / W * 4 * M_PI + t * 20);
        // The two bell curves add up to 1 on the centre line. At the side limit of 0.45 W the wide
        // one has dropped to about 0.00002, so the cut there does not show.
        const double a =
            0.5 * std::exp(-d * d / (2 * glow * glow)) + 0.5 * std::exp(-d * d / (2 * core * core));
        return withAlpha(mix(kWhite, kCyan, std::min(1.0, d / (core * 3))), a * strength * flicker);
      },
      {0, y0, W, y1});
}

// Draws an irregular five-cornered splinter whose outline depends on the seed alone. With rainbow
// set, diagonal colour stripes replace col.
void shard(Canvas& c, Rgba col, uint32_t seed, bool rainbow) {
  double W = c.unitsWide(), m = W / 2;
  std::vector<Vec> v;
  for (int i = 0; i < 5; ++i) {
    // Corners sit 72 degrees apart and move by at most 0.6 radians, about 34 degrees, so they stay
    // in angular order and the outline cannot cross itself. Radii between 0.28 W and 0.46 W keep
    // them inside a square frame.
    double a = i * 2 * M_PI / 5 + hashNoise(i, 1, seed) * 0.6;
    double r = W * (0.28 + 0.18 * hashNoise(i, 2, seed));
    v.push_back({m + r * std::cos(a), m + r * std::sin(a)});
  }
  c.fill(
      polygon(v),
      [=](double x, double y, double d) {
        // The diagonal position runs from 0 at the top left to 1 at the bottom right of a square
        // frame; the middle gives 0.5 * 7 = 3.5, so colour 3. The modulo keeps the index in range
        // at the far end.
        Rgba base = rainbow ? kPieceColours[static_cast<int>((x + y) / (2 * W) * 7) % 7] : col;
        double t = (x + y) / (2 * W);
        base = shade(base, 1.4 - t * 0.8);
        // d is negative inside, so this picks a rim 0.06 W deep and lightens it like a bevel.
        if (d > -W * 0.06) base = shade(base, 1.3);
        return base;
      },
      whole(c));
}
}  // namespace

void drawSheetFrame(Canvas& c, const std::string& base, int i, int n) {
  const double W = c.unitsWide(), m = W / 2;
  // Runs from 0 in the first frame to 1 in the last. A sheet of one frame stays at 0, which avoids
  // dividing by zero.
  const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
  const double fade = std::sin(std::min(1.0, t * 1.1) * M_PI * 0.5 + 0.0) * (1 - t);
  const Box b = whole(c);
  if (endsWith(base, "blowing_effect")) {  // loop: wind arcs turning around the piece
    for (int k = 0; k < 3; ++k) {
      double a0 = 2 * M_PI * (t + k / 3.0);
      Sdf arc = [=](double x, double y) {
        double a = std::atan2(y - m, x - m) - a0;
        // One turn may not be enough: a0 reaches 2 * M_PI * 5 / 3 for the third arc in the last
        // frame, so the difference can be below -4 * M_PI.
        while (a < 0)
          a += 2 * M_PI;
        double rr = std::hypot(x - m, y - m);
        // The arc spans 1.6 radians and tapers from a half width of 0.04 W to nothing. The huge
        // distance elsewhere means far outside.
        return a < 1.6 ? std::abs(rr - W * 0.34) - W * 0.025 * (1.6 - a) : 1e9;
      };
      c.fill(arc, withAlpha(kIce, 0.85), b);
    }
    softDisc(c, m, m, W * 0.2, withAlpha(kCyan, 0.35));
  } else if (endsWith(base, "attention-effect")) {
    // In the last frame the outer edge is at 0.45 W + 0.05 W, exactly the frame's edge, so a
    // larger ring would be cut off.
    softRing(c, m, m, W * (0.15 + 0.3 * t), W * 0.05, withAlpha(kGold, 1 - t));
    softRing(c, m, m, W * (0.05 + 0.25 * t), W * 0.03, withAlpha(kWhite, (1 - t) * 0.7));
  } else if (endsWith(base, "effect-hv-piece")) {  // the flash where a line blast starts
    // Drawn three times larger than the others: kept faint so it lights the cross, not the board.
    double r = W * (0.15 + 0.3 * std::sin(t * M_PI * 0.8));
    // r is largest, 0.45 W, at t = 0.625 and then shrinks a little while the light fades.
    softDisc(c, m, m, r, withAlpha(kCyan, 0.55 * (1 - t)), 2.5);
    sparkle(c, m, m, r * 0.7, withAlpha(kWhite, 0.8 * (1 - t)));
  } else if (endsWith(base, "effect-line-end")) {  // the line's end: the beam fades into a flare
    // The beam covers only the lower half, so it meets the next segment at the bottom edge, and
    // the flare drawn after it hides its blunt start in the centre.
    lineBeam(c, t, m, W);
    double r = W * (0.18 + 0.14 * t);
    softDisc(c, m, m, r, withAlpha(kCyan, 0.7 * (1 - t)), 2);
    for (int k = 0; k < 4; ++k) {
      double a = k * M_PI / 2 + t * 1.5;
      c.fill(capsule({m, m}, {m + std::cos(a) * r * 1.1, m + std::sin(a) * r * 1.1}, W * 0.015),
             withAlpha(kWhite, 0.8 * (1 - t)), b);
    }
  } else if (endsWith(base, "effect-line-fire")) {  // a beam segment that tiles along the line
    lineBeam(c, t, 0, W);
  } else if (endsWith(base, "effect-mark-position")) {  // a target closing in on the cell
    double r = W * (0.45 - 0.2 * t);
    Rgba col = withAlpha(kMagenta, 1 - t * 0.6);
    c.fill(ring(m, m, r, W * 0.025), col, b);
    for (int k = 0; k < 4; ++k) {
      // The ticks make a quarter turn over the sheet. As there are four of them, they end in the
      // same places as they began.
      double a = k * M_PI / 2 + t * M_PI / 2;
      c.fill(capsule({m + std::cos(a) * r * 0.6, m + std::sin(a) * r * 0.6},
                     {m + std::cos(a) * r * 1.1, m + std::sin(a) * r * 1.1}, W * 0.02),
             col, b);
    }
    softDisc(c, m, m, W * 0.1, withAlpha(kMagenta, 0.8 * (1 - t)));
  } else if (endsWith(base, "freeze-time-effect") || endsWith(base, "freeze-effect-end")) {
    bool ending = endsWith(base, "freeze-effect-end");
    // The first sheet grows from 0.3 to 1 and the ending one from 1 to 1.6, with opacity meeting
    // at 1 as well. The last frame of one therefore matches the first of the other; change both
    // ends together.
    double grow = ending ? 1 + t * 0.6 : 0.3 + 0.7 * t;
    double alpha = ending ? 1 - t : 0.4 + 0.6 * t;
    for (int k = 0; k < 6; ++k) {
      double a = k * M_PI / 3 + 0.3;
      Vec tip{m + std::cos(a) * W * 0.42 * grow, m + std::sin(a) * W * 0.42 * grow};
      Vec side1{m + std::cos(a + 0.25) * W * 0.2 * grow, m + std::sin(a + 0.25) * W * 0.2 * grow};
      Vec side2{m + std::cos(a - 0.25) * W * 0.2 * grow, m + std::sin(a - 0.25) * W * 0.2 * grow};
      Vec base2{m + std::cos(a) * W * 0.08, m + std::sin(a) * W * 0.08};
      if (ending) {
        // The inner end moves from 0.08 W to 0.38 W, so the blades come away from the centre
        // instead of only stretching.
        base2 = {base2.x + std::cos(a) * W * 0.3 * t, base2.y + std::sin(a) * W * 0.3 * t};
      }
      c.fill(
          polygon({base2, side1, tip, side2}),
          [=](double x, double y, double) {
            return withAlpha(mix(kWhite, kIce, std::hypot(x - m, y - m) / (W * 0.5)), alpha * 0.9);
          },
          b);
    }
    softDisc(c, m, m, W * 0.3 * grow, withAlpha(kCyan, alpha * 0.4));
  } else if (endsWith(base, "shine-effect")) {
    // The band slants because y counts half. x + y / 2 spans 0 to 1.5 W in a square frame, so the
    // band starts wholly outside at -0.4 W and leaves through the bottom right corner.
    double x0 = -W * 0.4 + W * 1.8 * t;
    c.fill([=](double x, double y) { return std::abs((x + y * 0.5) - x0) - W * 0.08; },
           withAlpha(kWhite, 0.6), b);
    (void)fade;
  } else if (endsWith(base, "score-panic-animation")) {  // loop: a flame flickering over the button
    // Phase makes one full turn, so the last frame equals the first. Only whole multiples of it,
    // as in the tip's sway below, keep the loop closed.
    double phase = 2 * M_PI * t;
    for (int k = 0; k < 3; ++k) {
      double h = W * (0.36 + 0.06 * std::sin(phase + k * 2.1));
      double cx = m + (k - 1) * W * 0.14;
      double r = W * (0.13 - 0.02 * std::abs(k - 1));
      Sdf flame = unite(circle(cx, m + W * 0.2, r),
                        polygon({{cx - r, m + W * 0.2},
                                 {cx + r, m + W * 0.2},
                                 {cx + W * 0.03 * std::sin(phase * 2 + k), m + W * 0.2 - h}}));
      c.fill(
          flame,
          [=](double, double y, double) {
            return withAlpha(mix(kGold, kFire, (m + W * 0.3 - y) / h), 0.9);
          },
          b);
    }
  } else {
    throw std::runtime_error("no art for sheet " + base);
  }
}

void drawParticle(Canvas& c, const std::string& path) {
  const double W = c.unitsWide(), H = c.unitsHigh(), m = W / 2;
  const Box b = whole(c);
  // The slash makes the whole last part of the path match, not just its ending. Index 7 is the
  // rainbow piece, for which the white passed here has no effect.
  for (int i = 0; i < 8; ++i)
    if (endsWith(path, std::string("/") + kPieceSpriteNames[i]))
      return shard(c, i < 7 ? kPieceColours[i] : kWhite, 50 + i, i == 7);
  const std::pair<const char*, uint32_t> stones[4] = {{"pieces-arcade-grey", 0x9aa0ab},
                                                      {"pieces-arcade-brown", 0x9a6a44},
                                                      {"pieces-arcade-black", 0x3c3f4e},
                                                      {"pieces-arcade-red", 0xa8342c}};
  for (int i = 0; i < 4; ++i)
    if (endsWith(path, stones[i].first)) return shard(c, hex(stones[i].second), 70 + i, false);
  if (endsWith(path, "black-hole")) {
    softDisc(c, m, m, m, withAlpha(kViolet, 0.9), 1.2);
    for (int k = 0; k < 3; ++k) {
      double a0 = k * 2 * M_PI / 3;
      c.fill(
          [=](double x, double y) {
            double r = std::hypot(x - m, y - m), a = std::atan2(y - m, x - m);
            // Adding 6 * r / W winds each arm by 3 radians between centre and rim. The 20 * M_PI
            // keeps the dividend positive, since fmod would otherwise return negative angles.
            double spiral = std::fmod(a - a0 + r / W * 6 + 20 * M_PI, 2 * M_PI);
            // Multiplying by r turns the angle into a length, so an arm 0.7 radians wide broadens
            // outwards.
            return r > m * 0.95 ? 1e9 : (std::abs(spiral - M_PI) - 0.35) * r;
          },
          withAlpha(kMagenta, 0.6), b);
    }
    c.fill(circle(m, m, m * 0.25), kInk, b);
  } else if (endsWith(path, "dust")) {
    for (int k = 0; k < 5; ++k)
      softDisc(c, m + (hashNoise(k, 1, 5) - 0.5) * W * 0.35,
               m + (hashNoise(k, 2, 5) - 0.5) * W * 0.35, W * 0.28, withAlpha(hex(0xc8c0e8), 0.5));
  } else if (endsWith(path, "effect-circle")) {
    // White, so the ring shows in the colour its particles are tinted with; near the edge, so it
    // grows out from behind the menu button it stands under.
    // At the quad's very edge, so it spreads as far past the button as the quad's scale allows.
    softRing(c, m, m, m * 0.9, m * 0.1, withAlpha(kWhite, 1));
  } else if (endsWith(path, "circle")) {
    // This test has to stay after the one for effect-circle, whose name also ends in circle.
    softRing(c, m, m, m * 0.78, m * 0.16, withAlpha(kGold, 1));
  } else if (path.find("bomb/wave002") != std::string::npos) {
    softRing(c, m, m, m * 0.7, m * 0.25, withAlpha(kFire, 0.9));
  } else if (path.find("sparking/wave002") != std::string::npos) {
    softRing(c, m, m, m * 0.72, m * 0.18, withAlpha(kCyan, 1));
    for (int k = 0; k < 10; ++k) {
      double a = k * M_PI / 5 + 0.2;
      c.fill(capsule({m + std::cos(a) * m * 0.55, m + std::sin(a) * m * 0.55},
                     {m + std::cos(a + 0.15) * m * 0.92, m + std::sin(a + 0.15) * m * 0.92},
                     W * 0.012),
             withAlpha(kWhite, 0.9), b);
    }
  } else if (endsWith(path, "bomb-piece")) {
    shard(c, hex(0x4a5070), 91, false);
    c.glow(circle(m, m, W * 0.1), withAlpha(kFire, 0.6), W * 0.1, b);
  } else if (endsWith(path, "explosion")) {
    c.fill(
        circle(m, m, m),
        [=](double x, double y, double) {
          // r is 0 at the centre and 1 at the rim. The noise scales the opacity by 0.8 to 1.3,
          // hence the cap at 1, and breaks up the even falloff.
          double r = std::hypot(x - m, y - m) / m;
          double n = fbm(x / (W * 0.12), y / (W * 0.12), 33, 3);
          double a = std::pow(std::max(0.0, 1 - r), 0.7) * (0.8 + 0.5 * n);
          return withAlpha(mix(mix(kWhite, kGold, r * 2), kFire, r * 1.4 - 0.2), std::min(1.0, a));
        },
        b);
  } else if (endsWith(path, "bomb-hole")) {
    softDisc(c, m, m, m, withAlpha(kFire, 0.9), 1.2);
    c.fill(
        circle(m, m, m * 0.55),
        [=](double, double, double d) {
          // The dark centre reaches full opacity 0.1 m inside its edge; the gold ring drawn next
          // is centred on that soft edge.
          return withAlpha(kInk, std::clamp(-d / (m * 0.1), 0.0, 1.0));
        },
        b);
    softRing(c, m, m, m * 0.55, m * 0.08, withAlpha(kGold, 0.9));
  } else if (endsWith(path, "star") || endsWith(path, "atomic-spark")) {
    sparkle(c, m, m, m * 0.95, endsWith(path, "star") ? kGold : hex(0xfff0a0));
  } else if (endsWith(path, "atomic-light")) {  // a ray rising from its bottom centre
    // The half width is 0.44 W at the top and 0.06 W at the bottom, while the brightness rises
    // from 0.25 to 1 downwards.
    auto halfWidth = [=](double y) { return W * 0.06 + W * 0.38 * (1 - y / H); };
    c.fill([=](double x, double y) { return std::abs(x - m) - halfWidth(y); },
           [=](double x, double y, double) {
             double across = std::abs(x - m) / halfWidth(y);
             return withAlpha(mix(kWhite, kGold, across),
                              std::pow(1 - across, 1.3) * (0.25 + 0.75 * y / H));
           },
           b);
  } else if (endsWith(path, "atomic-wave")) {
    softRing(c, m, m, m * 0.8, m * 0.15, withAlpha(hex(0xfff0a0), 1));
    softRing(c, m, m, m * 0.6, m * 0.08, withAlpha(kGold, 0.5));
  } else {
    throw std::runtime_error("no art for particle " + path);
  }
}

void drawPicture(Canvas& c, const std::string& f) {
  const double W = c.unitsWide(), H = c.unitsHigh();
  const Box b = whole(c);
  if (endsWith(f, "background-dark.png")) {
    // roundRect takes half sizes, so this one is twice the canvas and no softened edge falls
    // inside the picture.
    c.fill(roundRect(W / 2, H / 2, W, H, 0), kWhite, b);
  } else if (endsWith(f, "background-light-offset.png")) {
    // A soft-edged light just over the board, which lies below the layer's origin; the game
    // stretches the sheet three times, so the rest of the screen stays dark. The height covers
    // both the tall and the 4:3 board placement.
    const double unit = W / 512 / 3;  // texture pixels per board unit
    // For W = 512 a unit is a third of a pixel in design units, so the half width of 322 becomes
    // about 107 and the 18-unit fade becomes 6.
    c.fill(
        roundRect(W / 2, H / 2 + 130 * unit, 322 * unit, 340 * unit, 24 * unit),
        [=](double, double, double d) {
          return withAlpha(kWhite, std::clamp(-d / (18 * unit), 0.0, 1.0));
        },
        b);
  } else if (endsWith(f, "piece-point-light")) {
    c.fill(
        circle(W / 2, H / 2, W / 2),
        [=](double, double, double d) {
          return withAlpha(kWhite, std::clamp(-d / (W * 0.12), 0.0, 1.0));
        },
        b);
  } else if (endsWith(f, "kovo.png")) {  // the engine's logo, on a dark plate for pale boards
    panel(c, W / 2, H / 2, W / 2 - 4, H / 2 - 6, 48, kNight);
    c.fill(
        circle(110, H / 2, 70),
        [=](double x, double y, double) {
          // The gradient starts up and to the left of the disc's centre, which makes the disc look
          // like a lit ball.
          double t = std::hypot(x - 80, y - H / 2 + 30) / 150;
          return mix(shade(kCyan, 1.2), kViolet, t);
        },
        b);
    // The second shape keeps the ring below a slanting line through its centre: 95 units straight
    // down it gives -285, inside, and straight up 285, outside.
    c.fill(intersect(ring(110, H / 2, 95, 5),
                     [=](double x, double y) {
                       return -((y - H / 2) * 3 + (x - 110) * 0.8) -
                              (std::hypot(x - 110, y - H / 2) < 70 ? 1e9 : 0);
                     }),
           kGold, b);
    drawText(c, "VANTOR", Face::Title, 345, H / 2 - 12, 110, kWhite, 300);
    drawText(c, "ENGINE", Face::Rounded, 345, H / 2 + 62, 34, kRim, 300);
  } else if (endsWith(f, "scroll-bar.png")) {
    c.fill(roundRect(W / 2, H / 2, W / 2 - 1, H / 2 - 1, W / 2 - 1), withAlpha(kWhite, 0.7), b);
  } else if (f.find("skins/button-") != std::string::npos) {
    Rgba col = endsWith(f, "normal.png")     ? kPanelLight
               : endsWith(f, "selected.png") ? kCyan
               : endsWith(f, "over.png")     ? shade(kPanelLight, 1.3)
                                             : hex(0x6a6f80);
    drawButton(c, W, H, "", col, endsWith(f, "selected.png"));
  } else if (endsWith(f, "joystick_base.png")) {
    c.fill(circle(W / 2, H / 2, W / 2 - 2), withAlpha(kPanel, 0.6), b);
    // Radius and half width add up to W / 2 - 2, so the rim ends flush with the disc.
    c.fill(ring(W / 2, H / 2, W / 2 - 5, 3), kRim, b);
  } else if (endsWith(f, "joystick_knob.png")) {
    c.fill(
        circle(W / 2, H / 2, W / 2 - 2),
        [=](double, double y, double) { return mix(kWhite, kRim, y / H); }, b);
  } else if (endsWith(f, "panel.png")) {
    // Light, so the theme's black text reads on it.
    c.fill(roundRect(W / 2, H / 2, W / 2 - 1, H / 2 - 1, 14), mix(kWhite, kRim, 0.35), b);
    c.fill(outline(roundRect(W / 2, H / 2, W / 2 - 2.5, H / 2 - 2.5, 12), 1.3), kPanelLight, b);
  } else {
    throw std::runtime_error("no art for picture " + f);
  }
}

}  // namespace assetgen
