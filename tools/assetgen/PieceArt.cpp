// Pieces, special pieces and rocks: 76 by 76 design units each.
#include "PieceArt.hpp"

#include <cmath>

#include "Manifest.hpp"
#include "Palette.hpp"

namespace assetgen {

namespace {
constexpr double C = 38;  // centre of a 76-unit piece
const Box kAll{0, 0, 76, 76};

// Light from the upper left: bright near the highlight point, deep at the far edge, darker rim.
Paint lit(Rgba col, double cx, double cy, double r, double rimWidth = 3) {
  return [=](double x, double y, double d) {
    // The brightest point lies 0.4 r left of and 0.45 r above the centre. With r = 31 around (38,
    // 38) that is (25.6, 24.05), and t reaches 1 at 52.7 units from it.
    double t = std::hypot(x - (cx - r * 0.4), y - (cy - r * 0.45)) / (r * 1.7);
    Rgba base = mix(shade(col, 1.35), shade(col, 0.5), t);
    // d is negative inside, so this covers the last rimWidth units before the edge, blending from
    // 0 up to 0.8 at d = 0. rimWidth must be above 0, as it divides.
    if (d > -rimWidth) base = mix(base, shade(col, 0.4), (d + rimWidth) / rimWidth * 0.8);
    return base;
  };
}

// A soft gloss spot at the upper left, kept inside the shape it lights.
void highlight(Canvas& c, const Sdf& shape, double cx, double cy, double r,
               double strength = 0.55) {
  // Clipping to the shape pulled in by 2 units keeps the gloss off the rim of narrow silhouettes
  // such as the star.
  Sdf spot = intersect(
      [=](double x, double y) {
        double dx = (x - (cx - r * 0.35)) / 1.5, dy = y - (cy - r * 0.5);
        return std::hypot(dx, dy) - r * 0.2;
      },
      offset(shape, -2));
  c.fill(
      spot,
      [=](double x, double y, double) {
        double t = std::hypot((x - (cx - r * 0.35)) / 1.5, y - (cy - r * 0.5)) / (r * 0.2);
        return withAlpha(palette::kWhite, strength * (1 - t * t * 0.8));
      },
      kAll);
}

Sdf heart(double cx, double cy, double r) {
  // The lobes have radius 0.52 r but sit 0.494 r from the middle line, so they overlap there and
  // leave no gap above the triangle.
  double k = r * 0.52;
  Sdf lobes =
      unite(circle(cx - k * 0.95, cy - r * 0.28, k), circle(cx + k * 0.95, cy - r * 0.28, k));
  Sdf point = polygon(
      {{cx - r * 0.98, cy - r * 0.12}, {cx + r * 0.98, cy - r * 0.12}, {cx, cy + r * 0.95}});
  return unite(lobes, offset(point, r * 0.04));
}
}  // namespace

// All sizes are multiples of r, so one silhouette serves every scale: drawPiece asks for r = 31
// and smaller copies, drawSpecial for 15.
Sdf pieceShape(int colour, double cx, double cy, double r) {
  switch (colour) {
    case 0:
      return offset(star(cx, cy + r * 0.06, r * 1.02, r * 0.5, 5), r * 0.05);
    case 1:
      return offset(polygon({{cx, cy - r}, {cx + r * 0.8, cy}, {cx, cy + r}, {cx - r * 0.8, cy}}),
                    r * 0.06);
    case 2:
      return offset(regular(cx, cy + r * 0.2, r * 0.98, 3), r * 0.1);
    case 3:
      return roundRect(cx, cy, r * 0.82, r * 0.82, r * 0.25);
    case 4:
      return circle(cx, cy, r * 0.92);
    case 5:
      return heart(cx, cy, r);
    default:
      return offset(regular(cx, cy, r * 0.88, 6, M_PI / 6), r * 0.05);
  }
}

// Each group is a stack of fills from back to front. Later calls cover earlier ones, so moving a
// line changes what stays visible. Art always comes from pieceShape, so a colour keeps its
// silhouette in all groups.
void drawPiece(Canvas& c, int group, int colour) {
  // colour must be 0 to 6, because it indexes a table of seven; the default branch of pieceShape
  // gives no protection here.
  const Rgba col = palette::kPieceColours[colour];
  const double r = 31;
  Sdf s = pieceShape(colour, C, C, r);
  switch (group) {
    case 1: {  // glossy gem with bevel
      c.fill(offset(s, 1.5), withAlpha(palette::kInk, 0.7), kAll);
      c.fill(s, lit(col, C, C, r, 4), kAll);
      c.fill(
          offset(s, -7),
          [=](double, double y, double) {
            return withAlpha(shade(col, 1.2 - (y - 10) / 120), 0.5);
          },
          kAll);
      highlight(c, s, C, C, r);
      break;
    }
    case 2: {  // bold flat sticker with a white core of the same shape
      c.fill(offset(s, 3), palette::kInk, kAll);
      c.fill(s, col, kAll);
      c.fill(pieceShape(colour, C, C + 1, r * 0.42), withAlpha(palette::kWhite, 0.9), kAll);
      c.fill(intersect(s, [=](double, double y) { return y - (C + 4); }),
             withAlpha(palette::kInk, 0.18), kAll);
      break;
    }
    case 3: {  // neon outline on a dark disc
      c.fill(circle(C, C, 36), withAlpha(palette::kNight, 0.85), kAll);
      // The glow goes under the outline, so the line itself stays crisp on top of the blur.
      c.glow(outline(s, 2.5), withAlpha(col, 0.8), 5, kAll);
      c.fill(outline(s, 2.5), shade(col, 1.3), kAll);
      c.fill(offset(s, -6), withAlpha(col, 0.25), kAll);
      break;
    }
    case 4: {  // shape set in a bevelled tile
      Sdf tile = roundRect(C, C, 34, 34, 10);
      c.fill(tile, lit(shade(col, 0.55), C, C, 34, 3), kAll);
      Sdf inner = pieceShape(colour, C, C, r * 0.7);
      c.fill(offset(inner, 1.5), withAlpha(palette::kInk, 0.5), kAll);
      c.fill(inner, lit(shade(col, 1.15), C, C, r * 0.7, 2), kAll);
      break;
    }
    case 5: {  // faceted crystal: alternating sectors around the centre
      c.fill(offset(s, 1.2), withAlpha(palette::kInk, 0.6), kAll);
      c.fill(
          s,
          [=](double x, double y, double d) {
            double a = std::atan2(y - C, x - C) + M_PI;
            // At an angle of exactly 2 pi the division gives 8; the modulo folds it back to sector
            // 0.
            int sector = static_cast<int>(a / (M_PI / 4)) % 8;
            // Sectors 0 to 3, the upper half since y grows downward, get 0.70, 0.80, 0.90 and
            // 1.00; sectors 4 to 7 get 0.95, 1.05, 1.15 and 1.25. The jumps between neighbours
            // make the facets visible.
            double f = 0.75 + 0.1 * (sector % 4) + (sector < 4 ? -0.05 : 0.2);
            Rgba base = shade(col, f);
            if (d > -3) base = mix(base, shade(col, 1.5), (d + 3) / 3 * 0.6);
            return base;
          },
          kAll);
      c.fill(offset(s, -r * 0.55), withAlpha(shade(col, 1.6), 0.8), kAll);
      break;
    }
    case 6: {  // rocky little world: mottled surface with craters
      c.fill(offset(s, 1.5), withAlpha(palette::kInk, 0.7), kAll);
      c.fill(
          s,
          [=](double x, double y, double d) {
            double n = fbm(x / 9, y / 9, 17 + colour, 3);
            double t = std::hypot(x - (C - 12), y - (C - 14)) / 55;
            Rgba base = shade(col, (1.25 - t) * (0.75 + 0.5 * n));
            if (d > -3) base = mix(base, shade(col, 0.35), (d + 3) / 3 * 0.8);
            return base;
          },
          kAll);
      // Pit and ring are both clipped to the shape pulled in by 2 units, so craters don't spill
      // over narrow silhouettes.
      for (auto [x, y, rr] :
           {std::array<double, 3>{C + 8, C + 6, 5}, {C - 9, C + 9, 3.5}, {C + 3, C - 9, 3}}) {
        c.fill(intersect(circle(x, y, rr), offset(s, -2)), withAlpha(shade(col, 0.55), 0.8), kAll);
        c.fill(intersect(ring(x, y, rr, 0.8), offset(s, -2)), withAlpha(shade(col, 1.3), 0.6),
               kAll);
      }
      break;
    }
    // Group 7 lands here, and so does any number outside 1 to 6.
    default: {  // concentric: the shape inside its own outline, glowing core
      c.fill(offset(s, 1.5), withAlpha(palette::kInk, 0.6), kAll);
      c.fill(outline(offset(s, -2), 3.5), lit(col, C, C, r), kAll);
      c.fill(pieceShape(colour, C, C, r * 0.55), lit(shade(col, 1.2), C, C, r * 0.55, 2), kAll);
      c.glow(pieceShape(colour, C, C, r * 0.3), withAlpha(palette::kWhite, 0.5), 4, kAll);
      break;
    }
  }
}

namespace {
// A round badge that carries a special piece's icon.
void badge(Canvas& c, Rgba col) {
  // Callers draw the badge before the icon, because its discs cover the middle of the canvas. The
  // ink disc is 2 units larger than the coloured one, which leaves a dark edge, and the light ring
  // at 30.5 follows the seam.
  c.glow(circle(C, C, 30), withAlpha(col, 0.6), 4, kAll);
  c.fill(circle(C, C, 32), palette::kInk, kAll);
  c.fill(circle(C, C, 30), lit(shade(col, 0.8), C, C, 30, 3), kAll);
  c.fill(ring(C, C, 30.5, 1.2), withAlpha(shade(col, 1.5), 0.9), kAll);
}

void arrowHead(Canvas& c, Vec tip, Vec dir, double size, Rgba col) {
  // dir must have length 1: it sets the base size units behind the tip, and its perpendicular n
  // spreads the base 0.7 size to each side. Size 13 gives a base 18.2 wide.
  Vec n{-dir.y, dir.x};
  Vec back{tip.x - dir.x * size, tip.y - dir.y * size};
  c.fill(offset(polygon({tip,
                         {back.x + n.x * size * 0.7, back.y + n.y * size * 0.7},
                         {back.x - n.x * size * 0.7, back.y - n.y * size * 0.7}}),
                0.8),
         col, kAll);
}

void doubleArrow(Canvas& c, Vec a, Vec b, Rgba col) {
  // a and b must differ, because len divides below.
  double len = std::hypot(b.x - a.x, b.y - a.y);
  Vec dir{(b.x - a.x) / len, (b.y - a.y) / len};
  // The shaft stops 8 units short of each tip, so its round ends stay under the heads. From (8,
  // 38) to (68, 38) it runs from x = 16 to 60, and the heads reach back to 21 and 55.
  Vec a2{a.x + dir.x * 8, a.y + dir.y * 8}, b2{b.x - dir.x * 8, b.y - dir.y * 8};
  c.fill(offset(capsule(a2, b2, 4), 1.8), palette::kInk, kAll);
  c.fill(capsule(a2, b2, 4), col, kAll);
  arrowHead(c, b, dir, 13, col);
  arrowHead(c, a, {-dir.x, -dir.y}, 13, col);
}

void bomb(Canvas& c, double cx, double cy, double r) {
  // Fuse and neck go first, so that the body covers their lower ends.
  c.fill(capsule({cx + r * 0.45, cy - r * 0.7}, {cx + r * 0.75, cy - r * 1.05}, r * 0.14),
         hex(0x8a7a66), kAll);
  c.fill(roundRect(cx + r * 0.5, cy - r * 0.72, r * 0.22, r * 0.16, 2), hex(0x5a5f78), kAll);
  c.fill(circle(cx, cy, r), lit(hex(0x3a4060), cx, cy, r, 2), kAll);
  highlight(c, circle(cx, cy, r), cx, cy, r, 0.45);
  Vec spark{cx + r * 0.8, cy - r * 1.1};
  c.glow(circle(spark.x, spark.y, r * 0.12), withAlpha(palette::kGold, 0.9), r * 0.3, kAll);
  c.fill(star(spark.x, spark.y, r * 0.32, r * 0.12, 6), palette::kGold, kAll);
}

void bolt(Canvas& c, double cx, double cy, double s, Rgba col) {
  std::vector<Vec> v{{4, -26}, {-12, 3}, {-1, 3}, {-6, 26}, {13, -5}, {2, -5}, {8, -26}};
  for (Vec& p : v)
    p = {cx + p.x * s, cy + p.y * s};
  c.fill(offset(polygon(v), 1.8), palette::kInk, kAll);
  c.fill(
      polygon(v),
      [=](double, double y, double) {
        // Blends from the bright tone at the top point, cy - 26 s, to the plain colour at the
        // bottom one, cy + 26 s.
        return mix(shade(col, 1.5), col, (y - cy + 26 * s) / (52 * s));
      },
      kAll);
}

void snowflake(Canvas& c, double cx, double cy, double r, Rgba col) {
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    Vec d{std::cos(a), std::sin(a)};
    Vec e{cx + d.x * r, cy + d.y * r};
    c.fill(capsule({cx, cy}, e, 2.2), col, kAll);
    // Twigs leave the arm at 55 percent of its length, 45 degrees to either side. With r = 20 they
    // start 11 units out and are 7 long, ending short of the arm's tip.
    for (double t : {0.55}) {
      Vec m{cx + d.x * r * t, cy + d.y * r * t};
      for (double side : {-1.0, 1.0}) {
        double b = a + side * M_PI / 4;
        c.fill(capsule(m, {m.x + std::cos(b) * r * 0.35, m.y + std::sin(b) * r * 0.35}, 1.8), col,
               kAll);
      }
    }
  }
  c.fill(circle(cx, cy, 4), col, kAll);
}

void rotateArrows(Canvas& c, double cx, double cy, double r, Rgba col) {
  for (int k = 0; k < 2; ++k) {
    // The arcs run from 0.35 to 2.79 and from 3.49 to 5.93 radians, leaving gaps at the left and
    // right for the arrow heads.
    double a0 = k * M_PI + 0.35, a1 = k * M_PI + M_PI - 0.35;
    Sdf arc = [=](double x, double y) {
      double a = std::atan2(y - cy, x - cx);
      // atan2 gives -pi to pi, but the second arc lies beyond pi, so negative angles move up by a
      // full turn first.
      if (a < 0) a += 2 * M_PI;
      double ring = std::abs(std::hypot(x - cx, y - cy) - r) - 3.2;
      bool inArc = a >= a0 && a <= a1;
      if (k == 1) inArc = (a >= a0 && a <= a1);
      // 1e9 counts as far outside, which cuts the band off at the ends of the arc.
      return inArc ? ring : 1e9;
    };
    c.fill(offset(arc, 1.6), palette::kInk, kAll);
    c.fill(arc, col, kAll);
    // The tip lies 0.25 radians past the arc's end, 4.75 units at r = 19, so the 11-unit head
    // reaches back over that end. dir is the unit tangent toward growing angles, as arrowHead
    // needs.
    Vec tip{cx + r * std::cos(a1 + 0.25), cy + r * std::sin(a1 + 0.25)};
    Vec dir{-std::sin(a1), std::cos(a1)};
    arrowHead(c, tip, dir, 11, col);
  }
}

// grade must be 0 to 3. It sets the number of craters (2, 2, 3, 3) and of cracks (1 to 4), and the
// table of crack starts has four entries. The seed drives both outline and mottling, so each kind
// keeps its own form.
void rock(Canvas& c, Rgba col, int grade, uint32_t seed) {
  std::vector<Vec> v;
  for (int i = 0; i < 11; ++i) {
    double a = i * 2 * M_PI / 11;
    double rr = 27 + 6 * hashNoise(i, 0, seed);
    v.push_back({C + rr * std::cos(a), C + rr * std::sin(a)});
  }
  Sdf s = offset(polygon(v), 2);
  c.fill(offset(s, 1.5), withAlpha(palette::kInk, 0.8), kAll);
  c.fill(
      s,
      [=](double x, double y, double d) {
        double n = fbm(x / 7, y / 7, seed, 4);
        double t = std::hypot(x - 26, y - 24) / 58;
        Rgba base = shade(col, (1.35 - t) * (0.7 + 0.6 * n));
        if (d > -3) base = mix(base, shade(col, 0.35), (d + 3) / 3 * 0.7);
        return base;
      },
      kAll);
  const double craters[4][3] = {
      {C + 9, C + 7, 6}, {C - 10, C - 6, 5}, {C - 5, C + 12, 3.5}, {C + 10, C - 12, 3}};
  for (int i = 0; i < 2 + grade / 2; ++i) {
    auto [x, y, rr] = craters[i];
    c.fill(circle(x, y, rr), withAlpha(shade(col, 0.5), 0.85), kAll);
    // The half-plane is negative up and to the left of the crater's centre, so just that half of
    // the ring is drawn.
    c.fill(
        intersect(ring(x, y, rr, 0.9), [=](double px, double py) { return (px - x) + (py - y); }),
        withAlpha(shade(col, 1.5), 0.7), kAll);
  }
  // Higher grades carry more cracks; the red grade glows through them like lava.
  Rgba crackCol = grade == 3 ? hex(0xffb23a) : withAlpha(palette::kInk, 0.7);
  // Each crack is a zigzag from the rim toward the centre.
  const double starts[4] = {3.6, 0.6, 2.2, 5.0};
  for (int i = 0; i < grade + 1; ++i) {
    Sdf crack = [](double, double) { return 1e9; };
    Vec p{C + std::cos(starts[i]) * 30, C + std::sin(starts[i]) * 30};
    // Four 6-unit segments lean 0.5 radians to alternate sides of the inward direction. Each gains
    // about 5.3 units, so the crack runs from radius 30 to about 9, thinning from 0.9 to 0.45.
    for (int k = 0; k < 4; ++k) {
      double a = starts[i] + M_PI + (k % 2 ? 0.5 : -0.5);
      Vec q{p.x + std::cos(a) * 6, p.y + std::sin(a) * 6};
      crack = unite(crack, capsule(p, q, 0.9 - k * 0.15));
      p = q;
    }
    // A start at radius 30 can lie beyond the rim where the outline dips, so the crack is clipped
    // to just inside the rock.
    crack = intersect(crack, offset(s, -1));
    if (grade == 3) c.glow(crack, withAlpha(palette::kFire, 0.8), 2.5, kAll);
    c.fill(crack, crackCol, kAll);
  }
}

void gridIcon(Canvas& c, int blasts) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      c.fill(roundRect(22 + i * 16, 22 + j * 16, 6.5, 6.5, 2), withAlpha(palette::kWhite, 0.35),
             kAll);
  // The spots are tile centres: middle, upper left, lower right. blasts may be at most 3, the
  // length of this table.
  const Vec spots[3] = {{38, 38}, {22, 22}, {54, 54}};
  for (int k = 0; k < blasts; ++k) {
    Vec p = spots[k];
    c.glow(circle(p.x, p.y, 4), withAlpha(palette::kGold, 0.9), 5, kAll);
    c.fill(star(p.x, p.y, 11, 4.5, 8), palette::kGold, kAll);
    c.fill(circle(p.x, p.y, 3), palette::kWhite, kAll);
  }
}
}  // namespace

bool drawSpecial(Canvas& c, const std::string& f) {
  using namespace palette;
  // The same i picks the colour word, the piece colour and the silhouette, so the orders of the
  // two tables and of pieceShape's cases must agree.
  for (int i = 0; i < 7; ++i)
    if (f == std::string("BLEND-") + kColourWords[i] + ".png") {
      // Multi-destroy: its colour's shape bursting outward, rays of the same colour.
      Rgba col = kPieceColours[i];
      badge(c, kInk);
      for (int k = 0; k < 12; ++k) {
        double a = k * M_PI / 6;
        // With their round caps the rays span 15 to 29 units, from around the r = 15 shape to just
        // inside the 30-unit disc.
        c.fill(capsule({C + std::cos(a) * 17, C + std::sin(a) * 17},
                       {C + std::cos(a) * 27, C + std::sin(a) * 27}, 2),
               withAlpha(col, 0.9), kAll);
      }
      Sdf s = pieceShape(i, C, C, 15);
      c.glow(s, withAlpha(col, 0.9), 4, kAll);
      c.fill(s, lit(shade(col, 1.1), C, C, 15, 2), kAll);
      return true;
    }
  if (f == "BOMB.png") {
    bomb(c, C - 2, C + 4, 24);
  } else if (f == "LARGER-BOMB.png") {
    c.glow(circle(C, C + 4, 26), withAlpha(kFire, 0.7), 6, kAll);
    bomb(c, C - 2, C + 5, 27);
    c.fill(roundRect(C - 2, C + 5, 9, 2.6, 1), kGold, kAll);
    c.fill(roundRect(C - 2, C + 5, 2.6, 9, 1), kGold, kAll);
  } else if (f == "COLOR_MATCH.png") {
    c.fill(circle(C, C, 33), kInk, kAll);
    c.fill(
        circle(C, C, 31),
        [](double x, double y, double d) {
          double a = std::atan2(y - C, x - C) + M_PI;
          // Splits the full turn into seven equal sectors, one per piece colour; the modulo folds
          // 2 pi back to sector 0.
          int k = static_cast<int>(a / (2 * M_PI) * 7) % 7;
          Rgba base = kPieceColours[k];
          if (d > -3) base = shade(base, 0.6);
          return base;
        },
        kAll);
    c.fill(circle(C, C, 15), kInk, kAll);
    c.glow(star(C, C, 13, 6, 5), withAlpha(kWhite, 0.8), 3, kAll);
    c.fill(star(C, C, 13, 6, 5), kWhite, kAll);
  } else if (f == "FIRE.png") {  // cross: clears its row and column
    badge(c, kFire);
    doubleArrow(c, {8, C}, {68, C}, kGold);
    doubleArrow(c, {C, 8}, {C, 68}, kGold);
  } else if (f == "X_BLOWING.png") {
    badge(c, kCyan);
    doubleArrow(c, {7, C}, {69, C}, kWhite);
  } else if (f == "Y_BLOWING.png") {
    badge(c, kCyan);
    doubleArrow(c, {C, 7}, {C, 69}, kWhite);
  } else if (f == "LEFT_BLOWING.png" || f == "RIGHT_BLOWING.png") {
    badge(c, kGreen);
    // dir mirrors the x offsets, so one drawing serves both names. The chevrons sit at x = 24, 37
    // and 50 for right, at 52, 39 and 26 for left, and grow more opaque in the direction they
    // point.
    double dir = f[0] == 'L' ? -1 : 1;
    for (int k = 0; k < 3; ++k) {
      double x = C - dir * 14 + dir * k * 13;
      std::vector<Vec> chevron{{x + dir * 8, C}, {x - dir * 4, C - 14}, {x - dir * 9, C - 14},
                               {x + dir * 3, C}, {x - dir * 9, C + 14}, {x - dir * 4, C + 14}};
      c.fill(offset(polygon(chevron), 1.5), kInk, kAll);
      c.fill(polygon(chevron), withAlpha(kWhite, 0.55 + 0.2 * k), kAll);
    }
  } else if (f == "BOLT-POWER-UP.png") {  // seeker: a bolt that homes on a target
    badge(c, kViolet);
    c.fill(ring(C, C, 20, 1.5), withAlpha(kMagenta, 0.9), kAll);
    for (int k = 0; k < 4; ++k) {
      double a = k * M_PI / 2;
      c.fill(capsule({C + std::cos(a) * 16, C + std::sin(a) * 16},
                     {C + std::cos(a) * 27, C + std::sin(a) * 27}, 1.6),
             kMagenta, kAll);
    }
    bolt(c, C, C, 0.95, kGold);
  } else if (f == "NUKE.png") {
    c.glow(circle(C, C, 30), withAlpha(kGold, 0.7), 4, kAll);
    c.fill(circle(C, C, 32), kInk, kAll);
    c.fill(circle(C, C, 30), lit(hex(0xffd640), C, C, 30, 2), kAll);
    for (int k = 0; k < 3; ++k) {
      double a = -M_PI / 2 + k * 2 * M_PI / 3;
      Sdf blade = [=](double x, double y) {
        double ang = std::atan2(y - C, x - C) - a;
        // Subtracting the blade's angle can leave more than half a turn: -170 degrees minus 150 is
        // -320, which becomes 40, the shorter way round.
        while (ang > M_PI)
          ang -= 2 * M_PI;
        while (ang < -M_PI)
          ang += 2 * M_PI;
        double rr = std::hypot(x - C, y - C);
        // The largest of the three limits decides, so a point is inside only within 0.5 radians of
        // the blade's axis and between 8 and 25 units from the centre.
        return std::max({std::abs(ang) * rr - rr * 0.5, 8 - rr, rr - 25});
      };
      c.fill(blade, kInk, kAll);
    }
    c.fill(circle(C, C, 5), kInk, kAll);
  } else if (f == "BOARD-BLAST-1.png" || f == "BOARD-BLAST-2.png" || f == "BOARD-BLAST-3.png") {
    badge(c, kMagenta);
    // Character 12 is the digit. The exact name test above limits it to 1 through 3, as many as
    // gridIcon has spots.
    gridIcon(c, f[12] - '0');
  } else if (f == "FREEZE_TIME.png") {
    badge(c, hex(0x3a8fd0));
    c.fill(ring(C, C, 23, 2), withAlpha(kWhite, 0.5), kAll);
    snowflake(c, C, C, 20, kIce);
  } else if (f == "ROTATE.png") {
    badge(c, hex(0x2fb59a));
    rotateArrows(c, C, C, 19, kWhite);
  } else if (f == "ARCADE-GREY.png") {
    rock(c, hex(0x9aa0ab), 0, 101);
  } else if (f == "ARCADE-BROWN.png") {
    rock(c, hex(0x9a6a44), 1, 202);
  } else if (f == "ARCADE-BLACK.png") {
    rock(c, hex(0x3c3f4e), 2, 303);
  } else if (f == "ARCADE-RED.png") {
    rock(c, hex(0xa8342c), 3, 404);
  } else if (f == "BLOCK.png") {  // a locked piece: padlock over a translucent cage
    c.fill(outline(roundRect(C, C, 34, 34, 9), 2.5), withAlpha(kRim, 0.85), kAll);
    // The shackle is a full ring from about y = 20 to 40; the body, which starts at y = 35, then
    // covers its lower part.
    c.fill(ring(C, C - 8, 10, 3), hex(0xc9cfdf), kAll);
    c.fill(roundRect(C, C + 9, 15, 12, 3), lit(kGold, C, C + 9, 15, 2), kAll);
    c.fill(circle(C, C + 7, 3), kInk, kAll);
    c.fill(roundRect(C, C + 12, 1.3, 4, 1), kInk, kAll);
  } else {
    // Nothing has been drawn on this path, so the canvas is unchanged.
    return false;
  }
  return true;
}

}  // namespace assetgen
