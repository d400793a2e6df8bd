/*
 * Paints whole backgrounds procedurally: a vertical gradient, noise nebulae, stars and one planet,
 * all chosen by the sector number. drawSky computes the sky in a single opaque pass and then
 * layers the planet over it, taking colours from sectorLook and stars from starField. Noise is
 * seeded from the sector, so the same sector and canvas give the same picture. drawSplash lays a
 * glow and text over one of these skies, so its drawSky call has to come first.
 */
#include "BackgroundArt.hpp"

#include <cmath>

#include "Palette.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

namespace {
struct Sector {
  Rgba top, bottom, nebulaA, nebulaB, planet;
};

// Any number without its own case, 9 among them, gets the default colours.
Sector sectorLook(int s) {
  switch (s) {
    case 1:
      return {hex(0x0a0f2c), hex(0x1a1050), hex(0x6a2fb0), hex(0x2f7fd0), hex(0xd08a4a)};
    case 2:
      return {hex(0x061a2a), hex(0x0a2f45), hex(0x1fa0a0), hex(0x3050c0), hex(0x6ad8b0)};
    case 3:
      return {hex(0x1a0820), hex(0x3a0f30), hex(0xd03a6a), hex(0x7a2fb0), hex(0xffb060)};
    case 4:
      return {hex(0x08101e), hex(0x101a38), hex(0x3f6dff), hex(0x9a4fd0), hex(0x8fb4ff)};
    case 5:
      return {hex(0x180c06), hex(0x2a1408), hex(0xd06a20), hex(0xa02f3a), hex(0xffd06a)};
    case 6:
      return {hex(0x04140e), hex(0x0a2418), hex(0x2fb06a), hex(0x2f70a0), hex(0xc0e080)};
    case 7:
      return {hex(0x0e0820), hex(0x200c3a), hex(0xa04fd0), hex(0xd04f8a), hex(0x7ad0ff)};
    case 8:
      return {hex(0x070b24), hex(0x1c1458), hex(0x4f3fd0), hex(0x2fa0d8), hex(0x5fdcff)};
    default:
      return {hex(0x14061e), hex(0x2e0c40), hex(0xd04fa8), hex(0x6a3fd0), hex(0xff8ad8)};
  }
}

// Returns the strongest star at this point, with its brightness as alpha, or zero alpha for empty
// sky. Each 28-unit cell holds at most one star, placed by hashing the cell's coordinates, so no
// star list is needed.
Rgba starField(double x, double y, uint32_t seed) {
  const double cell = 28;
  int cx = static_cast<int>(std::floor(x / cell)), cy = static_cast<int>(std::floor(y / cell));
  Rgba out{0, 0, 0, 0};
  // A star may sit at its cell's edge and shine into the next, so the neighbouring cells are
  // searched too; looking only at the own cell would cut stars off at cell borders.
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      int gx = cx + i, gy = cy + j;
      double h = hashNoise(gx, gy, seed);
      // Leaves a star in roughly 55 of 100 cells.
      if (h > 0.55) continue;
      double sx = (gx + hashNoise(gx, gy, seed + 1)) * cell,
             sy = (gy + hashNoise(gx, gy, seed + 2)) * cell;
      // The fourth power makes big stars rare: radii run from 0.5 to 2.1, but a noise value of 0.5
      // gives only 0.6.
      double r = 0.5 + 1.6 * std::pow(hashNoise(gx, gy, seed + 3), 4);
      double d = std::hypot(x - sx, y - sy);
      double a = std::clamp(1.2 - d / r, 0.0, 1.0) * (0.4 + 0.6 * hashNoise(gx, gy, seed + 4));
      // Only radii above 1.4 get a halo, which takes noise above about 0.87.
      if (r > 1.4) a = std::max(a, 0.35 * std::exp(-d / (r * 2.5)));
      if (a > out.a)
        out = withAlpha(mix(kWhite, mix(kIce, kGold, hashNoise(gx, gy, seed + 5)), 0.4), a);
    }
  return out;
}
}  // namespace

void drawSky(Canvas& c, int sector) {
  const Sector look = sectorLook(sector);
  const double W = c.unitsWide(), H = c.unitsHigh();
  // Centres the canvas on the 800 by 1280 frame: a canvas 1000 wide gives ox = -100, so its x =
  // 100 is design x = 0.
  const double ox = (800 - W) / 2, oy = (1280 - H) / 2;  // design frame position of the canvas
  const uint32_t seed = 1000 + sector * 77;
  c.paintAll([&](double px, double py) {
    double x = px + ox, y = py + oy;
    Rgba sky = mix(look.top, look.bottom, y / 1280);
    double n = fbm(x / 260 + sector, y / 260, seed, 5);
    double m = fbm(x / 180 - sector, y / 180 + 3, seed + 9, 4);
    // A soft diagonal belt, 1 on its centre line and fading to both sides; it strengthens the
    // nebula there, while 0.35 of it remains elsewhere.
    double band = std::exp(-std::pow((x * 0.45 + y * 0.9 - 760 - sector * 20) / 380, 2));
    // Noise below 0.42 leaves clear sky, and the ramp reaches full strength near 0.84.
    double neb = std::clamp((n - 0.42) * 2.4, 0.0, 1.0) * (0.35 + 0.65 * band);
    sky = mix(sky, mix(look.nebulaA, look.nebulaB, m), neb * 0.75);
    sky = mix(sky, shade(sky, 1.35), std::clamp((m - 0.6) * 3, 0.0, 1.0) * neb * 0.5);
    Rgba star = starField(x, y, seed);
    return withAlpha(mix(sky, star, star.a), 1);
  });
  // A planet at the sector's edge: lit from the upper left with a thin atmosphere.
  double side = sector % 2 ? 1 : -1;
  // Odd sectors put the planet on the right, even ones on the left. Sector 3 gives radius 150 at
  // design (760, 530), so part of it runs past the frame's right edge at 800.
  double pr = 150 + 30 * (sector % 3);
  double pcx = 400 + side * 360 - ox, pcy = 260 + 90 * (sector % 4) - oy;
  Box b{0, 0, W, H};
  // Ringed worlds draw the far half of the ring, the planet, then the near half.
  auto ringHalf = [&](bool nearSide) {
    // Only sectors divisible by 3 have a ring.
    if (sector % 3) return;
    c.fill(
        [&](double x, double y) {
          // Subtracting dx * 0.3 tilts the ring. The half not wanted reports a huge distance, so
          // fill gives it no coverage.
          double dx = x - pcx, dy = (y - pcy) - dx * 0.3;
          if ((dy > 0) != nearSide) return 1e9;
          return std::abs(std::hypot(dx / (pr * 1.7), dy / (pr * 0.35)) - 1) * pr * 0.35 - 4;
        },
        withAlpha(shade(look.planet, 1.3), 0.6), around(pcx, pcy, pr * 1.8));
  };
  ringHalf(false);
  c.glow(circle(pcx, pcy, pr), withAlpha(look.planet, 0.35), 26, b);
  c.fill(
      circle(pcx, pcy, pr),
      [&](double x, double y, double) {
        double n = fbm(x / 40, y / 90, seed + 50, 4);
        // Position relative to the centre in planet radii. Light is strongest around (-0.55,
        // -0.5), up and to the left as y grows downward, and never drops below 0.05, so the dark
        // side keeps a trace of colour.
        double lx = (x - pcx) / pr, ly = (y - pcy) / pr;
        double light = std::clamp(1.1 - std::hypot(lx + 0.55, ly + 0.5) * 0.85, 0.05, 1.0);
        return shade(mix(look.planet, shade(look.planet, 0.6), n), light);
      },
      around(pcx, pcy, pr));
  ringHalf(true);
}

void drawSplash(Canvas& c, Game game) {
  bool slider = game == Game::Slider;
  drawSky(c, slider ? 9 : 8);
  const double W = c.unitsWide(), H = c.unitsHigh();
  Rgba accent = slider ? kMagenta : kCyan;
  c.glow(circle(W / 2, H / 2 - 40, 120), withAlpha(accent, 0.35), 90, {0, 0, W, H});
  const char* title = slider ? "DRIVONA" : "TILMORA";
  // A darker copy goes down first and the white title is drawn 6 units higher, leaving the dark
  // one showing as a lower edge.
  drawText(c, title, Face::Title, W / 2, H / 2 - 40, 190, shade(accent, 0.5), W * 0.9, false);
  drawText(c, title, Face::Title, W / 2, H / 2 - 46, 190, kWhite, W * 0.9);
  drawText(c, slider ? "SLIDE THE STARS" : "MATCH THE STARS", Face::Rounded, W / 2, H / 2 + 80, 40,
           kIce, W * 0.85);
}

}  // namespace assetgen
