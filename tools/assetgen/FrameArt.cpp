#include "FrameArt.hpp"

#include <cmath>
#include <stdexcept>

#include "Palette.hpp"
#include "PieceArt.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

namespace {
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

void roundButton(Canvas& c, Rgba col, bool pressed) {
  double r = c.unitsWide() / 2 - 3, cx = c.unitsWide() / 2, cy = c.unitsHigh() / 2;
  Box b = whole(c);
  c.fill(circle(cx, cy + 2, r), withAlpha(kInk, 0.6), b);
  Rgba body = pressed ? shade(col, 0.7) : col;
  c.fill(circle(cx, cy, r), vertical(shade(body, 1.3), shade(body, 0.55), cy - r, cy + r), b);
  c.fill(ring(cx, cy, r - 2, 1.4), withAlpha(kRim, pressed ? 0.5 : 0.9), b);
}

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
    double a = std::atan2(y - cy, x - cx);
    double rr = std::hypot(x - cx, y - cy);
    double wave = std::cos(a * 8) > 0.2 ? r : r * 0.78;
    return rr - wave;
  };
  c.fill(subtract(unite(teeth, circle(cx, cy, r * 0.8)), circle(cx, cy, r * 0.35)), col, whole(c));
}

void labelButton(Canvas& c, const std::string& text, Rgba col, bool pressed) {
  drawButton(c, c.unitsWide(), c.unitsHigh(), text, col, pressed);
}

void disc(Canvas& c, Rgba col, uint32_t seed) {
  double cx = c.unitsWide() / 2, cy = c.unitsHigh() / 2, r = cx - 12;
  Box b = whole(c);
  c.glow(circle(cx, cy, r), withAlpha(col, 0.55), 10, b);
  c.fill(
      circle(cx, cy, r),
      [=](double x, double y, double d) {
        double n = fbm(x / 40, y / 40, seed, 4);
        double t = std::hypot(x - (cx - r * 0.4), y - (cy - r * 0.4)) / (r * 1.9);
        Rgba base = mix(shade(col, 1.1 + 0.3 * n), shade(kNight, 0.8), t);
        if (d > -4) base = mix(base, shade(col, 1.4), (d + 4) / 4 * 0.6);
        return base;
      },
      b);
}

// A hint arrow bar pointing down, spanning the frame's height.
void verticalArrow(Canvas& c) {
  double cx = c.unitsWide() / 2, h = c.unitsHigh();
  Box b = whole(c);
  Sdf shaft = capsule({cx, 20}, {cx, h - 20}, 8);
  Sdf heads = unite(polygon({{cx, 2}, {cx + 26, 34}, {cx - 26, 34}}),
                    polygon({{cx, h - 2}, {cx + 26, h - 34}, {cx - 26, h - 34}}));
  Sdf arrow = unite(shaft, offset(heads, 2));
  c.fill(offset(arrow, 3), withAlpha(kInk, 0.8), b);
  c.fill(arrow, vertical(kWhite, kGold, 0, h), b);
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
  Vec head{w / 2, h - 22};
  Sdf tail = [=](double x, double y) {  // a cone widening toward the head
    double t = std::clamp((y - 4) / (head.y - 4), 0.0, 1.0);
    return std::max(std::abs(x - head.x) - (2 + 15 * t * t), std::max(4 - y, y - head.y));
  };
  c.fill(
      tail,
      [=](double, double y, double d) {
        double t = std::clamp((y - 4) / (head.y - 4), 0.0, 1.0);
        return withAlpha(mix(col, kWhite, t * 0.5), t * 0.8 * std::clamp(-d / 6, 0.0, 1.0));
      },
      b);
  c.glow(circle(head.x, head.y, 10), withAlpha(col, 0.9), 9, b);
  c.fill(circle(head.x, head.y, 12), vertical(kWhite, col, head.y - 12, head.y + 12), b);
}

void drawFrame(Canvas& c, const std::string& atlas, Game game, const std::string& f) {
  const bool slider = game == Game::Slider;
  const Rgba accent = slider ? kMagenta : kCyan;
  const Box b = whole(c);
  const double W = c.unitsWide(), H = c.unitsHigh();
  auto is = [&](const char* n) { return f == n; };
  auto pressed = f.find("PRESSED") != std::string::npos;

  if (atlas == "game") {
    for (int g = 1; g <= kPieceGroups; ++g)
      for (int i = 0; i < 7; ++i)
        if (f == std::to_string(g) + "-" + kColourWords[i] + ".png") return drawPiece(c, g, i);
    if (drawSpecial(c, f)) return;
  }
  if (f.rfind("comet-", 0) == 0) return drawComet(c, f[6] - '0');

  // Dialog atlas.
  if (is("DIALOG-BOARD.png")) {
    panel(c, W / 2, H / 2, W / 2 - 4, H / 2 - 6, 36, kPanel);
    for (int i = 0; i < 40; ++i) {
      double x = 30 + hashNoise(i, 1, 9) * (W - 60), y = 30 + hashNoise(i, 2, 9) * (H - 60);
      c.fill(circle(x, y, 0.6 + hashNoise(i, 3, 9) * 1.2), withAlpha(kWhite, 0.25), b);
    }
    c.fill(roundRect(W / 2, 62, W / 2 - 40, 2, 1), withAlpha(kRim, 0.5), b);
    return;
  }
  if (f.rfind("CLOSE-BUTTON", 0) == 0) {
    roundButton(c, hex(0xd8365a), pressed);
    double cx = W / 2, cy = H / 2;
    c.fill(unite(capsule({cx - 11, cy - 11}, {cx + 11, cy + 11}, 4),
                 capsule({cx - 11, cy + 11}, {cx + 11, cy - 11}, 4)),
           kWhite, b);
    return;
  }
  if (is("CHECKED.png") || is("UNCHECKED.png")) {
    c.fill(roundRect(W / 2, H / 2, 24, 24, 8), vertical(kPanelLight, kPanel, 4, 52), b);
    c.fill(outline(roundRect(W / 2, H / 2, 23, 23, 7), 1.6), kRim, b);
    if (is("CHECKED.png")) {
      Sdf tick = unite(capsule({15, 29}, {24, 38}, 4), capsule({24, 38}, {42, 16}, 4));
      c.glow(tick, withAlpha(kGreen, 0.7), 4, b);
      c.fill(tick, kGreen, b);
    }
    return;
  }
  struct Labelled {
    const char* prefix;
    const char* label;
    Rgba colour;
  };
  const Labelled labelled[] = {{"CONTINUE-BUTTON", "CONTINUE", hex(0x2fae6a)},
                               {"HELP-BUTTON", "HELP", hex(0x3a6fd8)},
                               {"MENU-BUTTON", "MENU", hex(0x6a4fd0)},
                               {"NEW-GAME-BUTTON", "NEW GAME", hex(0xe08a2a)},
                               {"YES-BUTTON", "YES", hex(0x2fae6a)},
                               {"NO-BUTTON", "NO", hex(0xd8365a)}};
  for (const auto& l : labelled)
    if (f.rfind(l.prefix, 0) == 0 && (f == std::string(l.prefix) + ".png" || pressed))
      return labelButton(c, l.label, l.colour, pressed);
  if (is("MUSIC-BAR.png")) {
    c.fill(roundRect(W / 2, H / 2, W / 2 - 2, H / 2 - 4, H / 2 - 4), kInk, b);
    c.fill(outline(roundRect(W / 2, H / 2, W / 2 - 2, H / 2 - 4, H / 2 - 4), 1.2),
           withAlpha(kRim, 0.7), b);
    return;
  }
  if (is("MUSIC-BAR-COVER.png")) {
    c.fill(roundRect(W / 2, H / 2, W / 2 - 4, H / 2 - 6, H / 2 - 6),
           vertical(shade(accent, 1.4), shade(accent, 0.7), 6, H - 6), b);
    return;
  }
  if (is("MUSIC-SLIDER.png")) {
    c.glow(circle(W / 2, H / 2, 16), withAlpha(accent, 0.7), 4, b);
    c.fill(circle(W / 2, H / 2, 18), vertical(kWhite, hex(0xa8b8e8), 6, 42), b);
    c.fill(circle(W / 2, H / 2, 6), accent, b);
    return;
  }
  struct Offer {
    const char* name;
    const char* text;
    Rgba colour;
  };
  const Offer offers[] = {{"RATE-APP.png", "RATE THE GAME", kGold},
                          {"SHARE-FACEBOOK.png", "SHARE ON FACEBOOK", hex(0x3b5bd8)},
                          {"LIKE-TILMORA.png", "LIKE TILMORA", kCyan},
                          {"LIKE-DRIVONA.png", "LIKE DRIVONA", kMagenta},
                          {"LIKE-WILLOWLEAP.png", "LIKE WILLOWLEAP", kGreen},
                          {"FOLLOW-WILLOWLEAP.png", "FOLLOW WILLOWLEAP", hex(0x4fb8ff)}};
  for (const auto& o : offers)
    if (is(o.name)) {
      panel(c, W / 2, H / 2, W / 2 - 4, H / 2 - 6, 24, kPanel);
      c.fill(circle(52, H / 2, 32),
             vertical(shade(o.colour, 1.3), shade(o.colour, 0.6), H / 2 - 32, H / 2 + 32), b);
      c.fill(star(52, H / 2 + 2, 22, 9, 5), kWhite, b);
      drawText(c, o.text, Face::Title, (W + 90) / 2, H / 2 + 2, 48, kWhite, W - 120);
      return;
    }

  // Menu atlas.
  if (is("DRIVONA-TEXT.png")) {  // the title over a tilted orbit with a small moon
    auto orbit = [=](double x, double y) {
      double dx = x - W / 2, dy = (y - H / 2 - 10) - dx * 0.12;
      return std::abs(std::hypot(dx / 300, dy / 70) - 1) * 70 - 3;
    };
    c.fill(
        orbit,
        [=](double x, double, double) {
          return withAlpha(mix(accent, kWhite, 0.3),
                           0.25 + 0.6 * std::sin(std::clamp(x / W, 0.0, 1.0) * M_PI));
        },
        b);
    c.glow(circle(W / 2 + 262, H / 2 + 36, 10), withAlpha(accent, 0.8), 8, b);
    c.fill(circle(W / 2 + 262, H / 2 + 36, 11), vertical(kWhite, accent, H / 2 + 25, H / 2 + 47),
           b);
    const char* title = slider ? "DRIVONA" : "TILMORA";
    drawText(c, title, Face::Title, W / 2, H / 2 + 6, 176, shade(accent, 0.6), W - 40, false);
    drawText(c, title, Face::Title, W / 2, H / 2, 176, kWhite, W - 40);
    return;
  }
  if (is("ARCADE.png")) return disc(c, kCyan, 11);
  if (is("SCORE-PANIC.png")) return disc(c, kFire, 12);
  if (is("zen-1.png")) return disc(c, kGreen, 13);
  if (is("zen-2.png")) return disc(c, hex(0x6ad8b0), 14);
  if (is("zen-3.png")) return disc(c, hex(0x8a7aff), 15);
  auto modeButton = [&](const std::string& label, Rgba col) {
    double cx = W / 2, cy = H / 2 + 12;
    c.fill(roundRect(cx, cy + 4, 133, 108, 40), withAlpha(kInk, 0.5), b);
    c.fill(roundRect(cx - 3, cy, 130, 105, 40),
           vertical(withAlpha(shade(col, pressed ? 0.9 : 1.2), 0.85),
                    withAlpha(shade(col, 0.4), 0.85), cy - 105, cy + 105),
           b);
    c.fill(outline(roundRect(cx - 3, cy, 128, 103, 38), 2), withAlpha(kWhite, pressed ? 0.4 : 0.8),
           b);
    drawText(c, label, Face::Title, cx - 3, cy + (pressed ? 2 : 0), 74, kWhite, 230);
  };
  if (f.rfind("ARCADE-BUTTON", 0) == 0) return modeButton("ARCADE", kCyan);
  if (f.rfind("SCORE-PANIC-BUTTON", 0) == 0) return modeButton("SCORE PANIC", kFire);
  if (f.rfind("zen-text-", 0) == 0) {
    double cx = W / 2, cy = H / 2 + 12;
    bool down = is("zen-text-2.png");
    drawText(c, "ZEN", Face::Title, cx, cy + (down ? 3 : 0), 110, down ? kIce : kWhite, 230);
    return;
  }
  if (f.rfind("LEADER-BOARD-BUTTON", 0) == 0) {
    roundButton(c, hex(0x6a4fd0), pressed);
    return trophy(c, W / 2, H / 2 - 2, 1.4);
  }
  if (f.rfind("OPTIONS-BUTTON", 0) == 0) {
    roundButton(c, hex(0x3a6fd8), pressed);
    return gear(c, W / 2, H / 2, 32, kWhite);
  }
  if (f.rfind("CREDITS-BUTTON", 0) == 0) {
    roundButton(c, hex(0x2fae6a), pressed);
    c.fill(circle(W / 2, H / 2 - 22, 7), kWhite, b);
    c.fill(roundRect(W / 2, H / 2 + 10, 6, 20, 3), kWhite, b);
    return;
  }
  if (f.rfind("ACHIEVEMENT-BUTTON", 0) == 0) {
    roundButton(c, hex(0xe08a2a), pressed);
    c.fill(star(W / 2, H / 2 + 2, 32, 14, 5), kGold, b);
    return;
  }
  if (is("effect-light.png")) {
    c.fill(
        circle(W / 2, H / 2, W / 2 - 1),
        [=](double x, double y, double) {
          double t = std::hypot(x - W / 2, y - H / 2) / (W / 2);
          return withAlpha(mix(kWhite, kCyan, t), std::pow(std::max(0.0, 1 - t), 2.2));
        },
        b);
    return;
  }

  // Play screen head-up display.
  if (is("ARCADE-BAR.png") || is("PROGRESS-BAR.png")) {
    c.fill(roundRect(W / 2, H / 2, W / 2 - 2, H / 2 - 4, H / 2 - 4), withAlpha(kInk, 0.85), b);
    c.fill(outline(roundRect(W / 2, H / 2, W / 2 - 3, H / 2 - 5, H / 2 - 5), 1.5),
           withAlpha(kRim, 0.8), b);
    if (is("ARCADE-BAR.png"))
      for (int i = 1; i < 8; ++i)
        c.fill(roundRect(W * i / 8, H / 2, 1, H / 2 - 10, 1), withAlpha(kRim, 0.35), b);
    return;
  }
  if (is("PROGRESS-BAR-POINT.png") || is("PROGRESS-BAR-POINT-1.png")) {
    Rgba col = is("PROGRESS-BAR-POINT.png") ? kGold : kMagenta;
    c.glow(circle(W / 2, H / 2, 10), withAlpha(col, 0.8), 6, b);
    c.fill(circle(W / 2, H / 2, 11), vertical(kWhite, col, 9, 31), b);
    return;
  }
  if (is("SCORE-LEVEL-BAR.png") || is("LEVEL-BAR.png"))
    return panel(c, W / 2, H / 2, W / 2 - 3, H / 2 - 5, 24, kPanel);
  if (is("CLOCK.png") || is("CLOCK-SCORE-PANIC.png")) {
    Rgba col = is("CLOCK.png") ? kPanelLight : hex(0xc0392b);
    double r = W / 2 - 6;
    c.fill(circle(W / 2, H / 2 + 3, r), withAlpha(kInk, 0.6), b);
    c.fill(circle(W / 2, H / 2, r), vertical(shade(col, 1.3), shade(col, 0.5), 6, H - 6), b);
    c.fill(circle(W / 2, H / 2, r - 12), vertical(kNight, kDeep, 18, H - 18), b);
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      double r0 = i % 3 ? r - 22 : r - 28;
      c.fill(capsule({W / 2 + std::cos(a) * r0, H / 2 + std::sin(a) * r0},
                     {W / 2 + std::cos(a) * (r - 16), H / 2 + std::sin(a) * (r - 16)},
                     i % 3 ? 1.5 : 2.5),
             kWhite, b);
    }
    return;
  }
  if (is("CLOCK-NEEDLE.png")) {
    Sdf needle = polygon({{W / 2, 2}, {W / 2 + 5, H - 10}, {W / 2 - 5, H - 10}});
    c.fill(offset(needle, 1), kInk, b);
    c.fill(needle, vertical(kWhite, kGold, 0, H), b);
    c.fill(circle(W / 2, H - 8, 6), kGold, b);
    return;
  }
  if (is("CLOCK-BLEND.png")) {
    c.fill(
        circle(W / 2, H / 2, W / 2 - 18),
        [=](double x, double y, double) {
          double t = std::hypot(x - W * 0.35, y - H * 0.3) / W;
          return withAlpha(kWhite, 0.35 * std::max(0.0, 1 - t * 2));
        },
        b);
    return;
  }
  if (is("clock-block-1.png")) {  // ice over the clock while time is frozen
    c.fill(
        circle(W / 2, H / 2, W / 2 - 4),
        [=](double x, double y, double d) {
          double n = fbm(x / 14, y / 14, 77, 3);
          return withAlpha(mix(kIce, kWhite, n), d > -4 ? 0.95 : 0.45 + 0.3 * n);
        },
        b);
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      c.fill(capsule({W / 2, H / 2}, {W / 2 + std::cos(a) * 50, H / 2 + std::sin(a) * 50}, 2.5),
             withAlpha(kWhite, 0.8), b);
    }
    return;
  }
  if (is("ARCADE-MODE.png") || is("SCORE-PANIC-MODE.png") || is("ZEN-MODE.png")) {
    const char* text = is("ARCADE-MODE.png") ? "ARCADE"
                       : is("ZEN-MODE.png")  ? "ZEN"
                                             : "SCORE PANIC";
    Rgba col = is("ARCADE-MODE.png") ? kCyan : is("ZEN-MODE.png") ? kGreen : kFire;
    drawButton(c, W, H, "", shade(col, 0.7), false);
    drawText(c, text, Face::Title, W / 2, H / 2 + 1, 38, kWhite, W - 40);
    return;
  }
  if (is("STAR.png")) {
    c.glow(star(W / 2, H / 2 + 1, 18, 8, 5), withAlpha(kGold, 0.7), 3, b);
    c.fill(star(W / 2, H / 2 + 1, 20, 9, 5), vertical(kWhite, kGold, 4, 44), b);
    return;
  }
  if (is("BUBBLE-COMBO.png")) {
    Sdf bubble = unite(roundRect(W / 2, H / 2 - 6, W / 2 - 6, H / 2 - 18, 34),
                       polygon({{W / 2 - 20, H - 26}, {W / 2 + 10, H - 26}, {W / 2 - 28, H - 4}}));
    c.fill(offset(bubble, 2), kInk, b);
    c.fill(bubble, vertical(kWhite, kIce, 0, H), b);
    return;
  }
  if (is("message-bar.png")) {
    c.fill(
        roundRect(W / 2, H / 2, W / 2 - 4, H / 2 - 8, 30),
        [=](double x, double, double) {
          double t = std::abs(x - W / 2) / (W / 2);
          return withAlpha(mix(kViolet, kNight, t), 0.9 * (1 - t * t * 0.6));
        },
        b);
    c.fill(roundRect(W / 2, 10, W / 2 - 40, 1.5, 1), withAlpha(accent, 0.8), b);
    c.fill(roundRect(W / 2, H - 10, W / 2 - 40, 1.5, 1), withAlpha(accent, 0.8), b);
    return;
  }
  if (f.rfind("PAUSE-BUTTON", 0) == 0) {
    roundButton(c, hex(0x6a4fd0), pressed);
    c.fill(roundRect(W / 2 - 9, H / 2, 5, 16, 2), kWhite, b);
    c.fill(roundRect(W / 2 + 9, H / 2, 5, 16, 2), kWhite, b);
    return;
  }
  if (f.rfind("PLAY_SCREEN_HELP_BUTTON", 0) == 0) {
    roundButton(c, hex(0x3a6fd8), pressed);
    drawText(c, "?", Face::Rounded, W / 2, H / 2, 52, kWhite, W);
    return;
  }
  if (f.rfind("PLAY_SCREEN_HINT_BUTTON", 0) == 0) {  // a light bulb
    roundButton(c, hex(0x2fae6a), pressed);
    c.glow(circle(W / 2, H / 2 - 6, 13), withAlpha(kGold, 0.6), 5, b);
    c.fill(circle(W / 2, H / 2 - 6, 14), kGold, b);
    c.fill(roundRect(W / 2, H / 2 + 12, 7, 6, 2), hex(0xd0d6e8), b);
    return;
  }
  if (f.rfind("ROTATE-BUTTON", 0) == 0) {
    Canvas icon(scaledSize(76, c.scale()), scaledSize(76, c.scale()), c.scale());
    drawSpecial(icon, "ROTATE.png");
    int off = (c.width() - icon.width()) / 2;
    c.blit(icon, off, off + (pressed ? 1 : 0),
           pressed ? Rgba{0.7f, 0.7f, 0.7f, 1} : Rgba{1, 1, 1, 1});
    return;
  }

  // Tutorial atlas.
  if (f.rfind("TUTORIAL-ARROW-", 0) == 0) return verticalArrow(c);
  if (is("arrow-1.png") || is("arrow-2.png") || is("arrow-3.png")) {
    Sdf s = is("arrow-1.png")   ? capsule({24, 38}, {78, 38}, 10)
            : is("arrow-2.png") ? Sdf([](double, double y) { return std::abs(y - 38) - 10; })
                                : Sdf(unite(capsule({-4, 38}, {40, 38}, 10),
                                            offset(polygon({{72, 38}, {38, 10}, {38, 66}}), 2)));
    c.fill(offset(s, 3), withAlpha(kInk, 0.8), b);
    c.fill(s, vertical(kWhite, kGold, 24, 52), b);
    return;
  }
  if (is("touch-hand.png")) return hand(c);
  if (is("Tap-here.png")) {
    drawButton(c, W, H, "TAP HERE", kMagenta, false);
    return;
  }
  throw std::runtime_error("no art for frame " + f + " of atlas " + atlas);
}

}  // namespace assetgen
