// The first-game tutorial in a real play scene of each game: a scripted player makes the two
// guided moves and double-taps the power-up; a failed guided slide draws its step again.
#include <gtest/gtest.h>

#include "../support/GameWorld.hpp"
#include "play/PlayContext.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/level/TimerManager.hpp"
#include "play/tutorial/Tut.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

// Plays through the same touch calls for both games; the last constructor argument turns on the
// tutorial that GameWorld otherwise skips.
class TutorialFlow : public GameWorld {
 protected:
  explicit TutorialFlow(const std::string& game) : GameWorld(game, 1, true) {}
  play::Tut& tut() { return *play::playContext().tut; }
  // Takes a point in board units and divides by the global scale, as the touch handlers expect
  // touch units.
  BoardTouch touchAt(Point p, int tapCount = 1) {
    const BoardGeometry& g = engine().context().geometry;
    return BoardTouch{1, {p.x / g.globalScaleX, p.y / g.globalScaleY}, tapCount};
  }
  Point centre(int r, int c) { return engine().context().geometry.getPiecePos(r, c); }
  // Down on one cell, moved in small steps to the other, up there.
  void drag(CellIndex from, CellIndex to) {
    // The start point stays fixed and each movement is measured from it, so i = 8 is halfway and i
    // = 16 is exactly the end. A slide of two cells moves an eighth of a cell at a time.
    Point p = centre(from.row, from.col);
    const Point end = centre(to.row, to.col);
    play::processTouchesDown(touchAt(p));
    for (int i = 1; i <= 16; ++i)
      play::processTouchesMove(
          touchAt({p.x + (end.x - p.x) * i / 16, p.y + (end.y - p.y) * i / 16}));
    play::processTouchesUp(touchAt(end));
  }
  // The tap count is passed by hand: the first tap carries 1 and the second 2.
  void doubleTap(CellIndex cell) {
    const Point p = centre(cell.row, cell.col);
    play::processTouchesDown(touchAt(p));
    play::processTouchesUp(touchAt(p));
    world->runFor(0.1);
    play::processTouchesDown(touchAt(p, 2));
    play::processTouchesUp(touchAt(p, 2));
  }
  // Runs until the step is on screen; false after the limit.
  bool stepShows(int step) {
    // The step number stays the same after the overlay is taken down, so it must be read together
    // with the waiting flag.
    return world->runUntil([&] { return tut().step == step && !tut().waiting; }, 20);
  }
  // Expects one light for each cell the step covers. A failed ASSERT leaves only this helper, and
  // the calling test goes on.
  void expectStepDrawn(size_t lights) {
    EXPECT_TRUE(tut().darkBg);
    EXPECT_TRUE(tut().darkOffsetBg);
    EXPECT_EQ(tut().piecePointLights.length(), static_cast<int>(lights));
    ASSERT_TRUE(tut().arrow);
    EXPECT_TRUE(tut().arrow->visible());
    ASSERT_TRUE(tut().text);
    EXPECT_EQ(tut().text->priority(), play::TUT_TEXT_PRIORITY);
  }
  // Step 3: the hand stands below the power-up that a double tap sets off.
  CellIndex powerupOfStep3() {
    // The third entry is added during play, so call this only once step 3 shows.
    const CellIndex cell = tut().info.indices.at(2).front();
    EXPECT_TRUE(isPowerup(core().cell(cell.row, cell.col).value));
    const Point c = centre(cell.row, cell.col);
    EXPECT_NEAR(tut().arrow->loc().x, c.x, 1e-9);
    EXPECT_GT(tut().arrow->loc().y, c.y);
    EXPECT_EQ(tut().text->getText(), tut().texts().TUT_TEXT_3);
    return cell;
  }
  void expectTutorialEnded() {
    ASSERT_TRUE(world->runUntil([&] { return !engine().showingFirstTutorial; }, 5));
    EXPECT_FALSE(tut().darkBg) << "the overlay is gone";
    EXPECT_TRUE(shell::savedState().get("showedTutorial").boolean(false));
    // The countdown is checked a little over a second after the tutorial ends, not at once.
    world->runFor(1.1);
    EXPECT_TRUE(play::timerManager().isRunning()) << "the level goes on";
  }
  void expectLevelHeld() {
    world->runFor(1);
    EXPECT_FALSE(play::timerManager().isRunning()) << "the countdown waits under the overlay";
  }
};

class MatchTutorial : public TutorialFlow {
 protected:
  MatchTutorial() : TutorialFlow("swap") {}
};

TEST_F(MatchTutorial, AScriptedPlayerWalksTheThreeSteps) {
  startGame(GAME_MODE_SCORE_PANIC);
  ASSERT_TRUE(play::playContext().tut);
  ASSERT_TRUE(stepShows(1));
  expectStepDrawn(2);
  EXPECT_EQ(tut().text->getText(), tut().texts().TUT_TEXT_1);
  expectLevelHeld();

  drag({1, 3}, {2, 3});
  // No frame has run since the drag, so the overlay must go within the touch calls themselves.
  EXPECT_TRUE(tut().waiting) << "the overlay goes as the accepted swap starts";
  EXPECT_FALSE(tut().darkBg);
  ASSERT_TRUE(stepShows(2));
  expectStepDrawn(2);
  // The second swap runs along row 3, so the arrow is turned from its upright position.
  EXPECT_EQ(tut().arrow->rot().z, -90);

  drag({3, 2}, {3, 3});
  ASSERT_TRUE(stepShows(3));
  expectStepDrawn(1);
  expectLevelHeld();
  doubleTap(powerupOfStep3());
  expectTutorialEnded();
}

class SliderTutorial : public TutorialFlow {
 protected:
  SliderTutorial() : TutorialFlow("slider") {}
};

TEST_F(SliderTutorial, AScriptedPlayerWalksTheStepsAndAFailedSlideRedrawsItsStep) {
  startGame(GAME_MODE_SCORE_PANIC);
  ASSERT_TRUE(stepShows(1));
  // The slide from (1,3) to (3,3) covers three cells, and the arrow sits on the middle one.
  expectStepDrawn(3);
  const Point arrowAt{tut().arrow->loc().x, tut().arrow->loc().y};
  EXPECT_NEAR(arrowAt.y, centre(2, 3).y, 1e-9) << "on the middle cell of the slide";

  drag({1, 3}, {1, 5});  // sideways from column 3: moves nothing, fails
  // The step is 1 both before and after the failed slide, so stepShows alone could accept the old
  // overlay; the board is brought to rest first.
  ASSERT_TRUE(runUntilReady());
  ASSERT_TRUE(stepShows(1)) << "step 1 is drawn again";
  expectStepDrawn(3);
  EXPECT_NEAR(tut().arrow->loc().x, arrowAt.x, 1e-9);

  drag({1, 3}, {3, 3});
  ASSERT_TRUE(stepShows(2));
  // Row 4 from column 1 to column 4 covers four cells.
  expectStepDrawn(4);
  drag({4, 1}, {4, 4});
  ASSERT_TRUE(stepShows(3));
  expectLevelHeld();
  doubleTap(powerupOfStep3());
  expectTutorialEnded();
}

}  // namespace
}  // namespace vantor::testing
