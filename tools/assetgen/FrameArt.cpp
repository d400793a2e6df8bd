/*
 * Chooses the drawing routine for an atlas frame by its name and atlas, handing the menu, dialog,
 * tutorial and HUD routines a shared context of sizes and colours, and throws if none reports the
 * frame as drawn.
 */
#include "FrameArt.hpp"

#include <stdexcept>

#include "ArtKit.hpp"
#include "Palette.hpp"
#include "PieceArt.hpp"

namespace assetgen {

FrameContext::FrameContext(const Canvas& c, const std::string& frame, Game game)
    : name(frame),
      slider(game == Game::Slider),
      accent(slider ? palette::kMagenta : palette::kCyan),
      box(whole(c)),
      W(c.unitsWide()),
      H(c.unitsHigh()),
      pressed(frame.find("PRESSED") != std::string::npos) {}

void drawFrame(Canvas& c, const std::string& atlas, Game game, const std::string& f) {
  for (int g = 1; g <= kPieceGroups; ++g)
    for (int i = 0; i < 7; ++i)
      if (f == std::to_string(g) + "-" + kColourWords[i] + ".png") return drawPiece(c, g, i);
  if (f.rfind("comet-", 0) == 0) return drawComet(c, f[6] - '0');
  const FrameContext k(c, f, game);
  bool drawn = false;
  // drawHudFrame runs only when drawSpecial declines.
  if (atlas == "game") drawn = drawSpecial(c, f) || drawHudFrame(c, k);
  if (atlas == "menu") drawn = drawMenuFrame(c, k);
  if (atlas == "dialog") drawn = drawDialogFrame(c, k);
  if (atlas == "tutorial") drawn = drawTutorialFrame(c, k);
  if (!drawn) throw std::runtime_error("no art for frame " + f + " of atlas " + atlas);
}

}  // namespace assetgen
