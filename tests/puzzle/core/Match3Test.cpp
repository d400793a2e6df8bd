#include <gtest/gtest.h>

#include "CoreFixture.hpp"

namespace vantor::testing {
namespace {

class Match3Test : public CoreFixture {};

// Rows without a line.
const std::string A = "12341234", B = "34123412";

TEST_F(Match3Test, MatchCountsAwardPointsAndComboSteps) {
  combo->steps = 2;
  match3->piecesDestroyed(true, 3, 2, 0, 0, nullptr);
  EXPECT_EQ(level->points, (std::vector<std::pair<int, int>>{{30, 3}, {20, 2}}));
  EXPECT_EQ(level->combos, (std::vector<std::pair<int, int>>{{60, 3}, {80, 4}}));
  match3->piecesDestroyed(false, 12, 0, 0, 0, nullptr);
  EXPECT_EQ(level->points.back(), std::make_pair(120, 0));
  EXPECT_EQ(combo->steps, 4);
  level->mode = GAME_MODE_ENDLESS;
  match3->piecesDestroyed(true, 3, 0, 0, 0, nullptr);
  EXPECT_EQ(combo->steps, 4);
  EXPECT_EQ(level->combos.size(), 2u);
}

TEST_F(Match3Test, TwoReportsStartOneRefillHalfASecondAfterTheSecond) {
  setPlayableBoard();
  core->cell(0, 0).reset();
  match3->piecesDestroyed(false, 1, 0, 0, 0, nullptr);
  run(0.3);
  match3->piecesDestroyed(false, 1, 0, 0, 0, nullptr);
  run(0.48);
  EXPECT_TRUE(core->cell(0, 0).isEmpty());
  run(0.05);
  EXPECT_FALSE(core->cell(0, 0).isEmpty());
  EXPECT_TRUE(core->cell(0, 0).isSpawning);
}

TEST_F(Match3Test, EndGameCancelsEverythingOfTheBoard) {
  match3->newGame();
  run(2.5);  // mid-deal
  setPlayableBoard();
  core->cell(0, 0).reset();
  match3->piecesDestroyed(false, 1, 0, 0, 0, nullptr);
  match3->endGame();
  EXPECT_EQ(core->scope().pendingCount(), 0u);
  EXPECT_TRUE(core->isStateInit());
  const auto calls = level->calls.size();
  run(5);
  EXPECT_EQ(level->calls.size(), calls);  // nothing of that game fires later
  EXPECT_TRUE(core->cell(0, 0).isEmpty());
}

// A special piece's delayed test acts only on a board in play: a rock placed in a line as the
// level's last stones went must not be destroyed from under the level clear, whose count would
// then never come down.
TEST_F(Match3Test, TheDelayedTestOfANewSpecialPieceLeavesABoardBeingClearedAlone) {
  setBoard({"GGG", A, B, A, B, A, B, A});
  match3->specialPieceAppearedAtIndex(CellIndex(0, 2), STONE_GREY_PIECE);
  core->state = VANTOR_STATE_LEVEL_UP;
  core->clearBoard(true);
  run(5);
  EXPECT_TRUE(level->points.empty());
  EXPECT_EQ(level->count("boardCleared"), 1);
  EXPECT_EQ(core->clearBoardPiecesCount, 0);
  // In play the same test destroys the line.
  setBoard({"GGG", A, B, A, B, A, B, A});
  match3->specialPieceAppearedAtIndex(CellIndex(0, 2), STONE_GREY_PIECE);
  run(0.45);
  ASSERT_EQ(level->points.size(), 1u);
  EXPECT_EQ(level->points[0], std::make_pair(30, 3));
}

TEST_F(Match3Test, LevelUpAskedDuringTheDealTakesEffectWhenTheDealEnds) {
  match3->newGame();
  run(2.5);
  ASSERT_TRUE(core->isStateSetupBoard());
  match3->prepareLevelUp();
  EXPECT_TRUE(core->isStateSetupBoard());
  run(3);
  EXPECT_EQ(level->count("boardFilled"), 1);
  EXPECT_EQ(level->count("newLevel"), 1);  // readyForLevelUp ran after the deal
}

TEST_F(Match3Test, GameOverDuringAShuffleWaitsForTheShuffleToEnd) {
  setPlayableBoard();
  core->forceNoMoves = true;
  match3->noVailableMoves();
  run(1.2);
  ASSERT_TRUE(core->isStateShuffleBoard());
  match3->timerElapsed();
  EXPECT_EQ(level->count("processGameOver"), 0);
  core->forceNoMoves = false;
  run(5);
  EXPECT_EQ(level->count("doneNoMoves"), 1);
  EXPECT_TRUE(core->isStatePreGameOver()) << core->state;
  EXPECT_EQ(level->count("processGameOver"), 1);
}

}  // namespace
}  // namespace vantor::testing
