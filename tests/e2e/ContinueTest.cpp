// A game left for the menu, or cut off by closing the window, continues with the identical
// board, score, seconds and piece art: from the menu's Continue, and on the next start of the
// program.
#include "GameRunFixture.hpp"
#include "play/flow/LevelManager.hpp"
#include "play/flow/VantorEngine.hpp"
#include "play/level/ScoreManager.hpp"
#include "play/level/TimerManager.hpp"
#include "puzzle/core/Match3.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {
namespace {

struct Snapshot {
  std::vector<int> board;
  int score, seconds, level;
  int pieceGroup;  // the art the pieces show
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
  friend void PrintTo(const Snapshot& s, std::ostream* out) {
    *out << "level " << s.level << ", score " << s.score << ", " << s.seconds << " s, art group "
         << s.pieceGroup << ", board";
    for (int v : s.board)
      *out << " " << v;
  }
};

class Continue : public GameRun {
 protected:
  Snapshot snapshot() const {
    return {board(), play::scoreManager().getScore(), play::timerManager().remainingTime,
            play::levelManager().getCurrentLevelNo(), play::vantorEngine().getPiecesGroup()};
  }
  // An Arcade game played for a while, then a still board.
  Snapshot playAWhile() {
    startMode(ARCADE);
    bot(true);
    run(12);
    bot(false);
    EXPECT_TRUE(waitForRestingBoard(10));
    return snapshot();
  }
  void continueArcade() {
    tap(ARCADE);
    ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1)) << "the menu asks: continue or new game";
    tap(CONTINUE_BUTTON);
    ASSERT_TRUE(waitForTop(shell::GAME_SCENE, 2)) << log.str();
    ASSERT_TRUE(waitForRestingBoard(5));
  }
};

TEST_P(Continue, PauseMenuAndTheModeAgainContinueTheIdenticalGame) {
  givenReturningPlayer();
  bootToMenu();
  const Snapshot before = playAWhile();
  ASSERT_GT(before.score, 0);
  backKey();  // the pause dialog, as the pause button opens it
  ASSERT_TRUE(waitForTop(shell::DIALOG_SCENE, 1));
  tap(MENU_BUTTON);
  ASSERT_TRUE(waitForTop(shell::MENU_SCENE, 3)) << log.str();
  run(1.5);
  continueArcade();
  EXPECT_EQ(snapshot(), before);
}

TEST_P(Continue, AWindowCloseMidGameIsContinuedByTheNextStart) {
  givenReturningPlayer();
  bootToMenu();
  const Snapshot before = playAWhile();
  closeWindow();
  bootToMenu();
  continueArcade();
  EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(EachGame, Continue, ::testing::Values("swap", "slider"), gameName);

}  // namespace
}  // namespace vantor::testing
