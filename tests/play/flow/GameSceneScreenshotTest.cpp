// The play screen as a player sees it, rendered headless for each game and mode on a tablet, a
// phone and a wide screen, one mid-effect and one under the tutorial overlay; each picture is
// checked for what must be there. Set VANTOR_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/GameWorld.hpp"
#include "eng/gfx/Display.hpp"
#include "eng/headless/SoftwareRenderer.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/hud/HudLayout.hpp"
#include "play/tutorial/Tut.hpp"
#include "support/ScreenshotChecks.hpp"

namespace vantor::testing {
namespace {

struct Shot {
  std::string game;
  base::GameMode mode;
  int w, h;
  std::string os;
  bool tutorial = false;
  bool midEffect = false;
  bool message = false;  // with a board message up
};

std::string modeName(base::GameMode mode) {
  return mode == GAME_MODE_ENDLESS ? "zen" : mode == GAME_MODE_SCORE_PANIC ? "panic" : "arcade";
}

class PlayScreenShot : public GameWorld, public ::testing::WithParamInterface<Shot> {
 protected:
  PlayScreenShot() : GameWorld(GetParam().game, 3, GetParam().tutorial) {
    osBrand = GetParam().os;
    screenWidth = GetParam().w;
    screenHeight = GetParam().h;
  }
  // Distinct colours in a window box, sampled every 4 pixels.
  static size_t colours(const eng::headless::SoftwareRenderer& r, eng::Rect box) {
    std::set<uint32_t> seen;
    for (double y = box.yMin; y < box.yMax; y += 4)
      for (double x = box.xMin; x < box.xMax; x += 4)
        seen.insert(r.pixel(static_cast<int>(x), static_cast<int>(y)) >> 8);
    return seen.size();
  }
  // Mean of (r + g + b) / 3 in a window box, sampled every 2 pixels.
  static double meanLuminance(const eng::headless::SoftwareRenderer& r, eng::Rect box) {
    double sum = 0;
    int n = 0;
    for (double y = box.yMin; y < box.yMax; y += 2)
      for (double x = box.xMin; x < box.xMax; x += 2, ++n) {
        const uint32_t p = r.pixel(static_cast<int>(x), static_cast<int>(y));
        sum += (((p >> 24) & 0xFF) + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF)) / 3.0;
      }
    return n ? sum / n : 0;
  }
  // The window box of a world box on a layer.
  static eng::Rect windowBox(const eng::Layer& layer, double x, double y, double hw, double hh) {
    const eng::Vec2 a = vantor::testing::Harness::windowPoint(layer, x - hw, y - hh);
    const eng::Vec2 b = vantor::testing::Harness::windowPoint(layer, x + hw, y + hh);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
};

TEST_P(PlayScreenShot, HudAndBoardStandWhereThePlayerLooks) {
  const Shot& s = GetParam();
  startGame(s.mode);
  world->runFor(s.tutorial ? 0.5 : 3.5);  // past "Get Ready!" unless the tutorial shows
  const auto& hud = play::gameBoard();
  const BoardGeometry& g = engine().context().geometry;
  if (s.message) {
    play::gameBoard().showMessage("Level Up!");
    world->runFor(0.5);
  }
  if (s.midEffect) {
    play::levelManager().comboAwarded(60, 3);
    for (int c = 0; c < 3; ++c) {
      const Point p = g.getPiecePos(6, c);
      engine().context().particleHelper().createPieceDestroyEffect(hud.boardlayer, p.x, p.y,
                                                                   BLUE_PIECE, BLUE_PIECE);
    }
    world->runFor(0.3);
  }
  const std::string name = "play-" + s.game + "-" + modeName(s.mode) + "-" + std::to_string(s.w) +
                           "x" + std::to_string(s.h) + (s.tutorial ? "-tutorial" : "") +
                           (s.midEffect ? "-effect" : "") + (s.message ? "-message" : "") + ".png";
  ASSERT_FALSE(world->screenshot(name).empty());
  eng::headless::SoftwareRenderer picture(s.w, s.h);
  ASSERT_TRUE(picture.ok());
  picture.render(eng::Display::get());

  if (s.tutorial) {
    // The instruction at the top, the arrow over the first guided move, the guided cells lit in
    // a dark surround.
    ASSERT_TRUE(play::playContext().tut);
    const eng::Layer& tutLayer = *play::playContext().tut->layer;
    EXPECT_TRUE(
        vantor::testing::anyPixelNear(picture, {0, 0, double(s.w), s.h * 0.12}, 255, 255, 255, 60))
        << "the instruction's text";
    const bool slider = s.game == "slider";
    const Point a = g.getPiecePos(1, 3), b = g.getPiecePos(slider ? 3 : 2, 3);
    const eng::Rect arrow = windowBox(tutLayer, (a.x + b.x) / 2, (a.y + b.y) / 2,
                                      g.BOARD_CELL_WIDTH / 3, g.BOARD_CELL_HEIGHT);
    EXPECT_GT(colours(picture, arrow), 5u) << "the arrow shows undimmed";
    auto cellLight = [&](int row, int col) {
      const Point p = g.getPiecePos(row, col);
      return meanLuminance(picture, windowBox(tutLayer, p.x, p.y, g.BOARD_CELL_WIDTH * 0.3,
                                              g.BOARD_CELL_HEIGHT * 0.3));
    };
    // The board is dimmed to half around the lit cells; what lies off it goes black.
    const double lit = cellLight(1, 3);
    for (auto [row, col] : {std::pair{6, 0}, {5, 6}, {1, 0}, {7, 7}})
      EXPECT_GT(lit, cellLight(row, col) * 1.6)
          << "the guided cell stands out from (" << row << "," << col << ")";
    const Point above = g.getPiecePos(0, 3);
    EXPECT_LT(meanLuminance(picture, windowBox(tutLayer, above.x, above.y - g.BOARD_CELL_HEIGHT * 2,
                                               g.BOARD_CELL_WIDTH, g.BOARD_CELL_HEIGHT * 0.3)),
              8)
        << "above the board, the surround is dark";
    EXPECT_GT(lit, 60) << "the guided cell is lit";
    return;
  }
  EXPECT_GT(colours(picture, {0, 0, double(s.w), double(s.h)}), 200u) << "not blank";
  // The board: its middle rows show pieces of several colours.
  const Point mid = g.BOARD_MIDDLE_POS;
  const double cell = g.BOARD_CELL_WIDTH;
  const eng::Rect board = windowBox(*hud.boardlayer, mid.x, mid.y, cell * 2, cell * 2);
  EXPECT_GT(colours(picture, board), 30u) << "the board in its place";
  // The HUD: the pause button and the score bar are drawn at their places.
  const play::HudLayout& l = hud.layout();
  const eng::Rect pause = windowBox(*hud.controlLayer, l.PLAY_GAME_BTN_BACK_MENU_POS_X,
                                    l.PLAY_GAME_BTN_BACK_MENU_POS_Y, 10, 10);
  EXPECT_TRUE(vantor::testing::anyPixelNear(picture, pause, 255, 255, 255, 30))
      << "the pause button's bars";
  const eng::Rect bar =
      windowBox(*hud.layer, l.SCORE_LEVEL_BAR_POS_X, l.SCORE_LEVEL_BAR_POS_Y, 60, 10);
  EXPECT_GT(colours(picture, bar), 3u) << "the score bar";
  if (s.mode != GAME_MODE_ENDLESS) {
    const eng::Rect clock =
        windowBox(*hud.boardlayer, l.CLOCK_POS_X, l.CLOCK_POS_Y, cell * 0.6, cell * 0.3);
    EXPECT_GT(colours(picture, clock), 5u) << "the level clock";
  }
  if (s.message) {
    const Point m = g.BOARD_MIDDLE_POS;
    EXPECT_TRUE(vantor::testing::anyPixelNear(
        picture, windowBox(*hud.layer, m.x, m.y, cell * 3, cell / 2), 255, 214, 0, 40))
        << "the gold message over the board";
  }
  if (s.midEffect) {
    const Point burst = g.getPiecePos(6, 1);
    EXPECT_GT(colours(picture, windowBox(*hud.boardlayer, burst.x, burst.y, cell, cell / 2)), 20u)
        << "the bursts";
    EXPECT_EQ(hud.meteors.length(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, PlayScreenShot,
    ::testing::Values(Shot{"swap", GAME_MODE_ARCADE, 768, 1024, "iOS"},
                      Shot{"slider", GAME_MODE_SCORE_PANIC, 1536, 2048, "iOS", false, false, true},
                      Shot{"slider", GAME_MODE_SCORE_PANIC, 768, 1024, "iOS"},
                      Shot{"swap", GAME_MODE_ENDLESS, 640, 1136, "iOS"},
                      Shot{"slider", GAME_MODE_ARCADE, 320, 480, "iOS"},
                      Shot{"slider", GAME_MODE_ENDLESS, 720, 1280, "Android"},
                      Shot{"swap", GAME_MODE_SCORE_PANIC, 800, 1280, "Android", false, true},
                      Shot{"swap", GAME_MODE_SCORE_PANIC, 640, 960, "iOS", true},
                      Shot{"swap", GAME_MODE_ARCADE, 768, 1024, "iOS", true},
                      Shot{"slider", GAME_MODE_ARCADE, 768, 1024, "iOS", true},
                      Shot{"slider", GAME_MODE_ENDLESS, 320, 480, "iOS", true}));

}  // namespace
}  // namespace vantor::testing
