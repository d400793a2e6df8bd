// The dialog atlas: the board, its buttons with their labels, the volume slider and the offers.
#include <cmath>

#include "ArtKit.hpp"
#include "FrameArt.hpp"
#include "Palette.hpp"
#include "TextRenderer.hpp"

namespace assetgen {

using namespace palette;

bool drawDialogFrame(Canvas& c, const FrameContext& k) {
  if (k.is("DIALOG-BOARD.png")) {
    // A framed pane of pale starlit glass: light enough that the violet dialog texts read on it,
    // lit where the title sits. The side rims are thin and the board narrow: stretched across a
    // phone for the help scene it stays on the screen, and the help text, which runs to within 8
    // units of the phone's edges, keeps clear of the rim.
    panel(c, k.W / 2, k.H / 2, k.W / 2 - 1, k.H / 2 - 6, 30, kPanel);
    const Sdf pane = roundRect(k.W / 2, k.H / 2, k.W / 2 - 6, k.H / 2 - 20, 24);
    c.fill(pane, vertical(hex(0xf4f3ff), hex(0xd3d9f4), 20, k.H - 20), k.box);
    c.fill(
        pane,
        [&](double x, double y, double) {
          double t = std::hypot((x - k.W / 2) / 2.2, y - 70) / 120;
          return withAlpha(kIce, 0.55 * std::max(0.0, 1 - t));
        },
        k.box);
    for (int i = 0; i < 60; ++i) {
      double x = 30 + hashNoise(i, 1, 9) * (k.W - 60), y = 30 + hashNoise(i, 2, 9) * (k.H - 60);
      c.fill(circle(x, y, 0.5 + hashNoise(i, 3, 9) * 1.1),
             withAlpha(kViolet, 0.12 + 0.18 * hashNoise(i, 4, 9)), k.box);
    }
    c.fill(outline(pane, 1.2), withAlpha(kPanelLight, 0.8), k.box);
    for (double x : {44.0, k.W - 44})
      c.fill(star(x, 44, 9, 3.5, 4), withAlpha(kGold, 0.9), k.box);
    return true;
  }
  if (k.name.rfind("CLOSE-BUTTON", 0) == 0) {
    roundButton(c, hex(0xd8365a), k.pressed);
    double cx = k.W / 2, cy = k.H / 2;
    c.fill(unite(capsule({cx - 11, cy - 11}, {cx + 11, cy + 11}, 4),
                 capsule({cx - 11, cy + 11}, {cx + 11, cy - 11}, 4)),
           kWhite, k.box);
    return true;
  }
  if (k.is("CHECKED.png") || k.is("UNCHECKED.png")) {
    c.fill(roundRect(k.W / 2, k.H / 2, 24, 24, 8), vertical(kPanelLight, kPanel, 4, 52), k.box);
    c.fill(outline(roundRect(k.W / 2, k.H / 2, 23, 23, 7), 1.6), kRim, k.box);
    if (k.is("CHECKED.png")) {
      Sdf tick = unite(capsule({15, 29}, {24, 38}, 4), capsule({24, 38}, {42, 16}, 4));
      c.glow(tick, withAlpha(kGreen, 0.7), 4, k.box);
      c.fill(tick, kGreen, k.box);
    }
    return true;
  }
  struct Tinted {
    const char* frame;
    Rgba colour;
  };
  const Tinted labelled[] = {{"CONTINUE-BUTTON", hex(0x2fae6a)}, {"HELP-BUTTON", hex(0x3a6fd8)},
                             {"MENU-BUTTON", hex(0x6a4fd0)},     {"NEW-GAME-BUTTON", hex(0xe08a2a)},
                             {"YES-BUTTON", hex(0x2fae6a)},      {"NO-BUTTON", hex(0xd8365a)}};
  for (const auto& l : labelled)
    if (k.name.rfind(l.frame, 0) == 0 && (k.name == std::string(l.frame) + ".png" || k.pressed)) {
      labelButton(c, dialogButtonLabel(l.frame), l.colour, k.pressed);
      return true;
    }
  // The slider: the cover is the glowing rim, the bar the dark track inset on it.
  if (k.is("MUSIC-BAR-COVER.png")) {
    c.fill(roundRect(k.W / 2, k.H / 2, k.W / 2 - 1, k.H / 2 - 1, k.H / 2 - 1),
           vertical(shade(k.accent, 1.4), shade(k.accent, 0.7), 1, k.H - 1), k.box);
    return true;
  }
  if (k.is("MUSIC-BAR.png")) {
    c.fill(roundRect(k.W / 2, k.H / 2, k.W / 2 - 5, k.H / 2 - 5, k.H / 2 - 5), kInk, k.box);
    c.fill(outline(roundRect(k.W / 2, k.H / 2, k.W / 2 - 5, k.H / 2 - 5, k.H / 2 - 5), 1),
           withAlpha(kRim, 0.5), k.box);
    return true;
  }
  if (k.is("MUSIC-SLIDER.png")) {
    c.glow(circle(k.W / 2, k.H / 2, 16), withAlpha(k.accent, 0.7), 4, k.box);
    c.fill(circle(k.W / 2, k.H / 2, 18), vertical(kWhite, hex(0xa8b8e8), 6, 42), k.box);
    c.fill(circle(k.W / 2, k.H / 2, 6), k.accent, k.box);
    return true;
  }
  // The cue that a list goes on below its window: a downward chevron on a violet disc (turned
  // over, the cue that it goes on above).
  if (k.is("SCROLL-MORE.png")) {
    const double cx = k.W / 2, cy = k.H / 2;
    c.glow(circle(cx, cy, 22), withAlpha(kWhite, 0.8), 4, k.box);
    c.fill(circle(cx, cy, 22), vertical(hex(0x6a4fd0), kViolet, cy - 22, cy + 22), k.box);
    c.fill(outline(circle(cx, cy, 22), 1.5), withAlpha(kRim, 0.9), k.box);
    c.fill(unite(capsule({cx - 11, cy - 5}, {cx, cy + 6}, 3.5),
                 capsule({cx, cy + 6}, {cx + 11, cy - 5}, 3.5)),
           kWhite, k.box);
    return true;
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
    if (k.is(o.name)) {
      panel(c, k.W / 2, k.H / 2, k.W / 2 - 4, k.H / 2 - 6, 24, kPanel);
      c.fill(circle(52, k.H / 2, 32),
             vertical(shade(o.colour, 1.3), shade(o.colour, 0.6), k.H / 2 - 32, k.H / 2 + 32),
             k.box);
      c.fill(star(52, k.H / 2 + 2, 22, 9, 5), kWhite, k.box);
      drawText(c, o.text, Face::Title, (k.W + 90) / 2, k.H / 2 + 2, 48, kWhite, k.W - 120);
      return true;
    }

  return false;
}

}  // namespace assetgen
