// The slide-back of one piece of a dragged line: at once or animated, straight home or through
// the board edge it wrapped over, reporting its arrival once through its cell.
#include <gtest/gtest.h>

#include "CoreFixture.hpp"

namespace vantor::testing {
namespace {

struct ArrivalCount : CellSlideListener {
  int n = 0;
  void cellResetSlide(const std::shared_ptr<Cell>&) override { ++n; }
};

class SlideBackTest : public CoreFixture {
 protected:
  // The axis coordinate of a cell centre along the slid line (the other coordinate stays).
  double centre(bool horizontal, int k) const {
    const Point p = ctx->geometry.getPiecePos(horizontal ? 0 : k, horizontal ? k : 0);
    return horizontal ? p.x : p.y;
  }
};

TEST_F(SlideBackTest, APieceGoesHomeStraightOrThroughTheEdgeItWrappedOver) {
  const BoardGeometry& g = ctx->geometry;
  const double w = g.BOARD_CELL_WIDTH, h = g.BOARD_CELL_HEIGHT;
  struct Case {
    const char* name;
    bool horizontal;
    bool forward;  // the line went right (down)
    int home, from;
    bool animated;
    std::optional<double> edge, jump;  // the edge leg's end and where it re-enters
  };
  const Case cases[] = {
      {"right, wrapped", true, true, 6, 1, true, g.SLIDE_LEFT_MARGIN + w / 2,
       g.SLIDE_RIGHT_MARGIN - w / 1.5},
      {"right, straight", true, true, 1, 3, true, std::nullopt, std::nullopt},
      {"left, wrapped", true, false, 1, 6, true, g.SLIDE_RIGHT_MARGIN - w / 2,
       g.SLIDE_LEFT_MARGIN + w / 1.5},
      {"down, wrapped", false, true, 6, 1, true, g.SLIDE_TOP_MARGIN + h / 2,
       g.SLIDE_BOTTOM_MARGIN - h / 1.5},
      {"up, wrapped", false, false, 1, 6, true, g.SLIDE_BOTTOM_MARGIN - h / 2,
       g.SLIDE_TOP_MARGIN + h / 1.5},
      {"up, straight", false, false, 3, 1, true, std::nullopt, std::nullopt},
      {"at home", true, true, 4, 4, true, std::nullopt, std::nullopt},
      {"not animated", true, true, 6, 1, false, std::nullopt, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    setPlayableBoard();
    const CellIndex home = k.horizontal ? CellIndex(0, k.home) : CellIndex(k.home, 0);
    const CellPtr cell = core->cellPtr(home);
    Piece& piece = *cell->piece;
    const Point start = g.getPiecePos(k.horizontal ? 0 : k.from, k.horizontal ? k.from : 0);
    piece.setPosition(start.x, start.y);
    piece.createFakePiece(1);
    const eng::Vec2 selected{0, 0};
    const eng::Vec2 current = k.forward ? eng::Vec2{1, 1} : eng::Vec2{-1, -1};
    auto arrivals = std::make_shared<ArrivalCount>();
    cell->startSlide();
    cell->resetSlide(arrivals, k.animated, k.horizontal, selected, current);
    EXPECT_FALSE(piece.fakePiece);
    const bool atOnce = !k.animated || k.home == k.from;
    EXPECT_EQ(arrivals->n, atOnce ? 1 : 0) << "a piece already home reports during the call";
    std::vector<double> path;
    for (int i = 0; i < 120 && arrivals->n == 0; ++i) {
      eng::Engine::get().step();
      path.push_back(k.horizontal ? piece.getPosition().x : piece.getPosition().y);
    }
    EXPECT_EQ(arrivals->n, 1);
    run(1);
    EXPECT_EQ(arrivals->n, 1) << "one report only";
    EXPECT_FALSE(cell->isSliding);
    EXPECT_FALSE(piece.isSlidingBack);
    const eng::Vec2 end = piece.getPosition();
    EXPECT_DOUBLE_EQ(k.horizontal ? end.x : end.y, centre(k.horizontal, k.home));
    const double lo = std::min(centre(k.horizontal, k.home), centre(k.horizontal, k.from));
    const double hi = std::max(centre(k.horizontal, k.home), centre(k.horizontal, k.from));
    if (!k.edge) {
      // Straight home: never beyond the two cells.
      for (double p : path)
        EXPECT_TRUE(p >= lo - 1e-9 && p <= hi + 1e-9) << p;
      continue;
    }
    // Out to the edge it wrapped over, then in again from the far side and home.
    const auto jump = std::find_if(path.begin(), path.end(),
                                   [&](double p) { return std::abs(p - *k.jump) < 1e-9; });
    ASSERT_NE(jump, path.end()) << "re-enters from the far side";
    for (auto it = path.begin(); it != jump; ++it) {
      const double a = std::min(*k.edge, centre(k.horizontal, k.from));
      const double b = std::max(*k.edge, centre(k.horizontal, k.from));
      EXPECT_TRUE(*it >= a - 1e-9 && *it <= b + 1e-9) << *it;
    }
    for (auto it = jump; it != path.end(); ++it)
      EXPECT_TRUE(*it >= std::min(*k.jump, lo) - 1e-9 && *it <= std::max(*k.jump, hi) + 1e-9);
  }
}

}  // namespace
}  // namespace vantor::testing
