/*
 * Feeds touches to SwapTouch and checks what it asks of its host. The fixture turns a cell into a
 * touch point, SwapTouch questions FakeSwapHost about the board and tutorial, and the host writes
 * each action to a log that the tests search. The selection is held twice, in SwapTouch and in the
 * host, and the host's copy answers isCellSelecting. No time passes, so an effect must show as
 * soon as the touch call returns.
 */
#include "puzzle/input/SwapTouch.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor {
namespace {

// The board's answers from a board view; every action is written down.
class FakeSwapHost : public SwapTouchHost {
 public:
  BoardView board;
  bool ready = true;
  bool tutorial = false, step3 = false, step3Valid = false, rockDialog = false;
  std::vector<CellIndex> tutorialCells;  // cells steps 1-2 accept
  std::vector<std::string> log;
  const BoardGeometry* geometry = nullptr;

  // Values run from 1 to 7, and side-by-side cells differ: (0, 0) holds 1, while (0, 1) and (1, 0)
  // hold 2.
  FakeSwapHost() {
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        board.at(r, c).value = static_cast<int16_t>(1 + (r + c) % 7);
  }
  // Row digit then column digit, so "swap 33 34" means (3, 3) with (3, 4). One digit each is
  // enough for indices 0 to 7.
  static std::string at(CellIndex i) { return std::to_string(i.row) + std::to_string(i.col); }
  bool isStateReady() override { return ready; }
  bool isCellReady(CellIndex i) override { return board.at(i).isReady(); }
  bool isCellSelecting(CellIndex i) override { return selecting && *selecting == i; }
  bool isShowingTutorial() override { return tutorial; }
  // Reads through geometry, so a host must be given one before a tutorial touch reaches it.
  bool isValidTutorialTouch(Point p) override {
    CellIndex i = geometry->getPieceIndex(p);
    for (CellIndex c : tutorialCells)
      if (c == i) return true;
    return false;
  }
  bool isTutorialStep3() override { return step3; }
  bool isValidTutorialStep3(Point) override { return step3Valid; }
  // Logged before the answer, so the log shows the question even when no dialog opens.
  bool openTutorialRockDialog() override {
    log.push_back("rockDialog");
    return rockDialog;
  }
  void hideHint() override { log.push_back("hideHint"); }
  void pauseAutoHint() override { log.push_back("pauseHint"); }
  void resumeAutoHint() override { log.push_back("resumeHint"); }
  void selectCell(CellIndex i) override {
    selecting = i;
    log.push_back("select " + at(i));
  }
  // Clears the selection if it is still this cell, so letting go of an old cell cannot drop a
  // newer choice. The call is logged either way.
  void deselectCell(CellIndex i) override {
    if (selecting && *selecting == i) selecting.reset();
    log.push_back("deselect " + at(i));
  }
  // Both cells become busy and stay so, because nothing here ends the swap. The values are not
  // exchanged, so tests look for the swap in the log and not on the board.
  void swap(CellIndex a, CellIndex b) override {
    board.at(a).busy = board.at(b).busy = true;
    log.push_back("swap " + at(a) + " " + at(b));
  }
  void pauseTutorial() override { log.push_back("pauseTutorial"); }
  void doneTutorial() override { log.push_back("doneTutorial"); }
  void activateSpecialPieceAtIndex(CellIndex i) override { log.push_back("fire " + at(i)); }

  std::optional<CellIndex> selecting;
};

class SwapTouchTest : public ::testing::Test {
 protected:
  BoardGeometry geo = geometryFor(DeviceParams{});
  FakeSwapHost host;
  // Built from host and geo, so it must stay declared after them. The 1 is the finger it follows.
  SwapTouch touch{host, geo, 1};

  void SetUp() override { host.geometry = &geo; }
  // getPiecePos gives a scaled point while a touch arrives unscaled, hence the division. At a
  // scale of 2, a centre at x = 100 is touched at x = 50.
  BoardTouch at(int r, int c, int idx = 1, int taps = 1) {
    Point p = geo.getPiecePos(r, c);
    return BoardTouch{idx, Point{p.x / geo.globalScaleX, p.y / geo.globalScaleY}, taps};
  }
  void tap(int r, int c) {
    touch.processTouchesDown(at(r, c));
    touch.processTouchesUp(at(r, c));
  }
  bool logged(const std::string& s) const {
    for (const std::string& l : host.log)
      if (l == s) return true;
    return false;
  }
};

// Releasing the first tap frees the finger (-1) but keeps the selection, which is what lets a
// second tap complete the swap.
TEST_F(SwapTouchTest, TapThenNeighbourSwapsAndLeavesNothingSelected) {
  tap(3, 3);
  EXPECT_EQ(touch.selectedIndex, CellIndex(3, 3));
  EXPECT_EQ(touch.touchFingerId, -1);
  tap(3, 4);
  EXPECT_TRUE(logged("swap 33 34"));
  EXPECT_FALSE(touch.selectedIndex);
}

TEST_F(SwapTouchTest, FarTapMovesTheSelection) {
  tap(3, 3);
  tap(3, 5);
  EXPECT_FALSE(logged("swap 33 35"));
  EXPECT_TRUE(logged("deselect 33"));
  EXPECT_EQ(touch.selectedIndex, CellIndex(3, 5));
}

TEST_F(SwapTouchTest, ReTapLetsGoOnRelease) {
  tap(3, 3);
  touch.processTouchesDown(at(3, 3));
  EXPECT_EQ(touch.selectedIndex, CellIndex(3, 3));  // no change on the touch-down
  touch.processTouchesUp(at(3, 3));
  EXPECT_FALSE(touch.selectedIndex);
  EXPECT_TRUE(logged("deselect 33"));
}

// The diagonal move leaves the drag alive, so the same finger can still swap on entering (2, 3).
// The swap then frees the finger before any touch-up.
TEST_F(SwapTouchTest, DragSwapsOnEnteringTheNeighbourNotTheDiagonal) {
  touch.processTouchesDown(at(2, 2));
  EXPECT_EQ(touch.touchFingerId, 1);
  touch.processTouchesMove(at(3, 3));  // diagonal
  EXPECT_FALSE(logged("swap 22 33"));
  touch.processTouchesMove(at(2, 3));
  EXPECT_TRUE(logged("swap 22 23"));
  EXPECT_EQ(touch.touchFingerId, -1);
}

TEST_F(SwapTouchTest, GatesOnStateFingerAndArea) {
  host.ready = false;
  touch.processTouchesDown(at(2, 2));
  touch.processTouchesUp(at(2, 2));
  // Not even the hint calls are logged: the state is tested before the touch has any effect.
  EXPECT_TRUE(host.log.empty());
  host.ready = true;
  touch.processTouchesDown(at(2, 2, 2));  // a second finger
  EXPECT_FALSE(touch.selectedIndex);
  touch.processTouchesDown(BoardTouch{1, Point{-5000, -5000}, 1});
  EXPECT_FALSE(touch.selectedIndex);
  // A busy cell is not selected.
  host.board.at(4, 4).busy = true;
  touch.processTouchesDown(at(4, 4));
  EXPECT_FALSE(touch.selectedIndex);
  // Swapping with a neighbour that is not ready only moves nothing.
  EXPECT_FALSE(touch.canSwap(CellIndex(4, 3), CellIndex(4, 4)));
  EXPECT_TRUE(touch.canSwap(CellIndex(4, 3), CellIndex(5, 3)));
  EXPECT_FALSE(touch.canSwap(CellIndex(4, 3), CellIndex(4, 3)));
}

// Each case has its own host, so a "fire" left in the log by one case cannot pass for another's. A
// touch-down is enough to fire; no release is sent.
TEST_F(SwapTouchTest, DoubleTapRules) {
  struct Case {
    const char* name;
    int taps;
    bool tutorial, step3, step3Valid;
    bool fires;
  };
  // The step 1 row sets step3Valid as well, showing that a valid cell does not fire unless the
  // tutorial is at step 3.
  const Case cases[] = {
      {"double tap", 2, false, false, false, true},
      {"triple tap", 3, false, false, false, false},
      {"tutorial step 1", 2, true, false, true, false},
      {"tutorial step 3 off the cell", 2, true, true, false, false},
      {"tutorial step 3 on the cell", 2, true, true, true, true},
  };
  for (const Case& c : cases) {
    FakeSwapHost h;
    h.geometry = &geo;
    h.tutorial = c.tutorial;
    h.step3 = c.step3;
    h.step3Valid = c.step3Valid;
    SwapTouch t{h, geo, 1};
    t.processTouchesDown(at(5, 5, 1, c.taps));
    bool fired = false;
    for (const std::string& l : h.log)
      fired |= l == "fire 55";
    EXPECT_EQ(fired, c.fires) << c.name;
  }
}

TEST_F(SwapTouchTest, DoubleTapLetsTheTappedSelectionGo) {
  tap(5, 5);
  touch.processTouchesDown(at(5, 5, 1, 2));
  EXPECT_TRUE(logged("fire 55"));
  EXPECT_FALSE(touch.selectedIndex);
  // The hint timer is running again after the touch-down alone, without waiting for the release.
  EXPECT_EQ(host.log.back(), "resumeHint");
}

// An open dialog takes the place of the activation, and the cell stays selected. Compare the step
// 3 row above, where the host opens no dialog and the piece fires at once.
TEST_F(SwapTouchTest, TutorialRockDialogDefersTheFire) {
  host.tutorial = host.step3 = host.step3Valid = host.rockDialog = true;
  touch.processTouchesDown(at(6, 1, 1, 2));
  EXPECT_TRUE(logged("rockDialog"));
  EXPECT_FALSE(logged("fire 61"));
  EXPECT_EQ(touch.selectedIndex, CellIndex(6, 1));
}

// Cell (5, 5) is refused although it is ready. The two listed cells are accepted, and their swap
// also pauses the tutorial.
TEST_F(SwapTouchTest, TutorialAcceptsOnlyTheStepCells) {
  host.tutorial = true;
  host.tutorialCells = {CellIndex(1, 3), CellIndex(2, 3)};
  tap(5, 5);
  EXPECT_FALSE(touch.selectedIndex);
  tap(1, 3);
  EXPECT_EQ(touch.selectedIndex, CellIndex(1, 3));
  tap(2, 3);
  EXPECT_TRUE(logged("pauseTutorial"));
  EXPECT_TRUE(logged("swap 13 23"));
}

TEST_F(SwapTouchTest, HintTimerRestartsOnTouchUpAndStopsOnTouchDown) {
  touch.processTouchesDown(at(0, 0));
  EXPECT_EQ(host.log[0], "hideHint");
  EXPECT_EQ(host.log[1], "pauseHint");
  touch.processTouchesUp(at(0, 0));
  EXPECT_EQ(host.log.back(), "resumeHint");
}

}  // namespace
}  // namespace vantor
