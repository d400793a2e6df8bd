#include <gtest/gtest.h>

#include "CoreFixture.hpp"
#include "eng/core/Log.hpp"

namespace vantor::testing {
namespace {

class VantorCoreTest : public CoreFixture {};

TEST_F(VantorCoreTest, DealFromEachCornerLandsLastAtItsFinishingTime) {
  struct Case {
    DealCorner corner;
    double finish;
  };
  for (const Case& k :
       {Case{{0, 0}, 1.87}, Case{{7, 0}, 1.89}, Case{{0, 7}, 1.90}, Case{{7, 7}, 1.92}}) {
    SCOPED_TRACE(k.finish);
    setPlayableBoard();
    core->state = VANTOR_STATE_SETUP_BOARD;
    const Point from = ctx->geometry.getPiecePos(k.corner.r, k.corner.c);
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        core->cell(r, c).piece->setPosition(from.x, from.y);
    random->script = {100};  // the fixed order, not a permutation
    const int filledBefore = level->count("boardFilled");
    core->dealPiecesToFillBoard(k.corner);
    // The corner piece counts at once.
    EXPECT_EQ(core->fillingPiecesCount, 63);
    run(k.finish - 0.02);
    EXPECT_TRUE(core->isStateSetupBoard());
    run(0.07);  // steps of 1/60 s: the timers and moves end on the next whole steps
    EXPECT_TRUE(core->isStateReady());
    EXPECT_EQ(level->count("boardFilled"), filledBefore + 1);
  }
}

TEST_F(VantorCoreTest, NewBoardHasNoMatchAndReachesReadyAfterFillAndDeal) {
  core->fillBoard(true, FILL_BOARD_TYPE_DEAL);
  EXPECT_TRUE(core->isStateSetupBoard());
  EXPECT_FALSE(anyMatchAtRest());
  run(1.5 + 2.6);  // one deal in ten takes a random order, which may end later
  EXPECT_TRUE(core->isStateReady());
  EXPECT_EQ(handler->saves, 1);
  EXPECT_GT(sounds->played["zap"], 50);
}

TEST_F(VantorCoreTest, SaveAndLoadMendAbsentAndNonPositiveValues) {
  setBoard({"W1234567", "1234567G"});
  core->cell(0, 1).reset();
  core->genNewPiece(MULTI_DESTROY_PIECE_VALUE, false, CellIndex(0, 1), 4);
  SaveBoardData saved = core->getSaveBoardData();
  EXPECT_EQ(*saved.board[0][1].value, MULTI_DESTROY_PIECE_VALUE);
  EXPECT_EQ(saved.board[0][1].colorValue, 4);
  EXPECT_FALSE(saved.board[5][5].value.has_value());
  saved.board[1][0].value = -3;
  saved.board[0][2].colorValue = 0;
  ASSERT_TRUE(core->loadGame(&saved, false, FILL_BOARD_TYPE_DEAL));
  EXPECT_EQ(core->cell(0, 0).value, MULTI_COLOR_PIECE_VALUE);
  EXPECT_EQ(core->cell(0, 1).piece->colorValue, 4);
  auto* prop = dynamic_cast<PieceProp*>(core->cell(0, 1).piece->sprite.get());
  EXPECT_EQ(prop->frame, "BLEND-RED.png");
  EXPECT_TRUE(isColor(core->cell(5, 5).value));  // absent: a random colour
  const int mended = core->cell(1, 0).value;
  EXPECT_TRUE(isColor(mended));
  EXPECT_NE(mended, core->cell(0, 0).value);
  EXPECT_NE(mended, core->cell(1, 1).value);
  EXPECT_NE(mended, core->cell(2, 0).value);

  eng::LogCapture capture;
  const int stateBefore = core->state;
  EXPECT_FALSE(core->loadGame(nullptr, true, FILL_BOARD_TYPE_DEAL));
  EXPECT_EQ(core->state, stateBefore);
}

TEST_F(VantorCoreTest, ClearKeepsRocksAndSpecialsOutsideZenAndEverythingInZen) {
  for (base::GameMode mode : {GAME_MODE_ARCADE, GAME_MODE_ENDLESS}) {
    SCOPED_TRACE(base::gameModeNumber(mode));
    level->mode = mode;
    setBoard({"G1W", "23"});  // the rest of the board is empty: only 5 pieces are sent
    core->state = VANTOR_STATE_LEVEL_UP;
    const int before = level->count("boardCleared");
    core->clearBoard(true);
    EXPECT_EQ(core->clearBoardPiecesCount, 5);
    for (int i = 0; i < 300 && level->count("boardCleared") == before; ++i)
      run(1.0 / 60);
    EXPECT_EQ(level->count("boardCleared"), before + 1);
    EXPECT_TRUE(core->cell(0, 0).isKeepingSpecialPiece);
    EXPECT_TRUE(core->cell(0, 2).isKeepingSpecialPiece);
    EXPECT_EQ(core->cell(0, 1).isKeepingSpecialPiece, mode == GAME_MODE_ENDLESS);
    EXPECT_EQ(core->cell(0, 1).value, mode == GAME_MODE_ENDLESS ? 1 : 0);
  }
}

TEST_F(VantorCoreTest, EarnedPiecesPerCountAndMode) {
  struct Case {
    base::GameMode mode;
    std::string row;  // a row match at the left of row 7
    int earned;       // 0 nothing; -5 one of the five-or-more pieces
  };
  const Case cases[] = {
      {GAME_MODE_ARCADE, "111", STONE_GREY_PIECE},
      {GAME_MODE_SCORE_PANIC, "111", 0},
      {GAME_MODE_SCORE_PANIC, "11111", -5},
      {GAME_MODE_ARCADE, "GGG", STONE_BROWN_PIECE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    level->mode = k.mode;
    arcade->phase = 2;
    core->enableGenStones(k.mode == GAME_MODE_ARCADE);
    setBoard({"", "", "", "", "", "", "", k.row});
    auto m = core->checkMatch(CellIndex(7, 0));
    ASSERT_TRUE(m);
    core->destroyPieces(&*m);
    for (int c = 0; c < static_cast<int>(k.row.size()); ++c)
      EXPECT_TRUE(core->cell(7, c).isEmpty());
    if (k.earned == 0) {
      EXPECT_TRUE(core->spawningSpecialPiecesList.empty());
      continue;
    }
    ASSERT_EQ(core->spawningSpecialPiecesList.size(), 1u);
    const int v = core->spawningSpecialPiecesList[0].value;
    if (k.earned == -5)
      EXPECT_TRUE(v == 111 || v == 114 || v == 115 || v == 104 || v == 112) << v;
    else
      EXPECT_EQ(v, k.earned);
  }
}

// The drop fill: pieces wait on their off-screen cells; 1.5 s after the fill the drop starts,
// its first column 1 s later, the others 0.3-0.5 s apart, rows 7 up to 0.
TEST_F(VantorCoreTest, TheDropFillLetsTheColumnsFallFromAboveTheBoardInARandomOrder) {
  core->fillBoard(true, FILL_BOARD_TYPE_DROP);
  const BoardGeometry& g = ctx->geometry;
  auto onOffScreenCell = [&](int r, int c) {
    const Point off = g.getOffScreenPiecePos(r, c);
    const eng::Vec2 at = core->cell(r, c).piece->getPosition();
    return at.x == off.x && at.y == off.y;
  };
  run(2.5);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      ASSERT_TRUE(onOffScreenCell(r, c)) << r << "," << c << " waits for its column";
  EXPECT_TRUE(core->isStateSetupBoard());
  EXPECT_EQ(core->fillingPiecesCount, 64);
  run(0.1);
  std::vector<int> moving;
  for (int c = 0; c < BOARD_COLS; ++c)
    if (!onOffScreenCell(7, c)) moving.push_back(c);
  ASSERT_EQ(moving.size(), 1u) << "one column starts first";
  EXPECT_TRUE(onOffScreenCell(0, moving[0])) << "its top piece goes last";
  const double start = 2.6;
  double filledAt = 0;
  for (int i = 0; i < 600 && level->count("boardFilled") == 0; ++i) {
    run(1.0 / 60);
    filledAt = start + (i + 1) / 60.0;
  }
  ASSERT_EQ(level->count("boardFilled"), 1);
  EXPECT_GT(filledAt, 1.5 + 1 + 7 * 0.3);
  EXPECT_LT(filledAt, 1.5 + 1 + 7 * 0.5 + 0.37 + 0.9);
  EXPECT_TRUE(core->isStateReady());
  EXPECT_EQ(core->fillingPiecesCount, 0);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c) {
      const Point home = g.getPiecePos(r, c);
      EXPECT_EQ(core->cell(r, c).piece->getPosition().x, home.x);
      EXPECT_EQ(core->cell(r, c).piece->getPosition().y, home.y);
    }
}

TEST_F(VantorCoreTest, QueuedSpecialsEnterTheLeftmostTopCellsLastEarnedFirst) {
  setBoard({"........", "12345671", "23456712", "34567123", "45671234", "56712345", "67123456",
            "71234567"});
  core->spawningSpecialPiecesList.push({BOMB_PIECE_VALUE, 0});
  core->spawningSpecialPiecesList.push({LEFT_BLOWING_PIECE_VALUE, 1});
  core->dropPieces();
  EXPECT_EQ(core->cell(0, 0).value, RIGHT_BLOWING_PIECE_VALUE);  // turned away from the edge
  EXPECT_EQ(core->cell(0, 1).value, BOMB_PIECE_VALUE);
  EXPECT_TRUE(core->isSpawningPieces);
  EXPECT_EQ(core->spawnPiecesCount, 8);
  run(0.6);
  EXPECT_EQ(core->spawnPiecesCount, 0);
  EXPECT_GE(effects->count("specialAttention"), 2);
}

TEST_F(VantorCoreTest, ParkedMatchIsDestroyedWithTheLandingAboveAsOneRecord) {
  // Column 2: two pinks (rows 3, 4) fall together onto the resting pink of row 7; the lower one
  // lands in row 6 and completes a row of pinks there, which waits for the upper one.
  setBoard({"12345123", "23451234", "34512345", "45663451", "51634512", "23.51234", "66.12345",
            "12634512"});
  core->cell(5, 2).reset();
  core->cell(6, 2).reset();
  core->dropPieces();
  run(0.3);
  ASSERT_FALSE(level->points.empty());
  EXPECT_EQ(level->points.front(), std::make_pair(50, 5));
}

// A refill that starts while pieces of the last one still fall sees their cells as busy: it
// neither sends a second piece there nor replaces the falling one.
TEST_F(VantorCoreTest, ASecondRefillLeavesThePiecesOnTheirWay) {
  setPlayableBoard();
  core->cell(7, 0).reset();
  core->cell(6, 0).reset();
  core->dropPieces();
  run(0.05);
  std::vector<PiecePtr> falling;
  for (int r = 2; r < BOARD_ROWS; ++r) {
    ASSERT_TRUE(core->cell(r, 0).isEmpty()) << r << " still on its way";
    falling.push_back(core->cell(r, 0).piece);
  }
  const int spawns = core->spawnPiecesCount;
  core->dropPieces();
  EXPECT_EQ(core->spawnPiecesCount, 0) << "nothing new: every hole has its piece coming";
  for (int r = 2; r < BOARD_ROWS; ++r) {
    EXPECT_EQ(core->cell(r, 0).piece.get(), falling[r - 2].get()) << r;
  }
  ASSERT_TRUE(runUntilRest());
  for (int r = 2; r < BOARD_ROWS; ++r) {
    EXPECT_EQ(core->cell(r, 0).piece.get(), falling[r - 2].get()) << r << " landed";
    EXPECT_FALSE(falling[r - 2]->isDeleted());
  }
  EXPECT_EQ(spawns, 2);
}

TEST_F(VantorCoreTest, RotationTurnsTheCornerBlockOfEachQuarter) {
  struct Case {
    CellIndex at;
    int topRow, leftCol;
  };
  for (const Case& k : {Case{{2, 2}, 0, 0}, Case{{2, 5}, 0, 3}, Case{{5, 2}, 3, 0},
                        Case{{5, 5}, 3, 3}, Case{{3, 4}, 0, 3}, Case{{4, 3}, 3, 0}}) {
    SCOPED_TRACE(k.at.row * 10 + k.at.col);
    setPlayableBoard();
    PiecePtr corner = core->cell(k.topRow, k.leftCol).piece;
    PiecePtr lowerLeft = core->cell(k.topRow + 4, k.leftCol).piece;
    core->cell(k.at).piece->value = BOARD_ROTATE_PIECE_VALUE;
    core->cell(k.at).value = BOARD_ROTATE_PIECE_VALUE;
    const int bursts = effects->count("largerBomb");
    ASSERT_TRUE(core->rotateBoard(k.at));
    EXPECT_FALSE(core->rotateBoard(k.at));  // not at rest any more
    for (int i = 0; i < 120 && !core->rotatingList.empty(); ++i)
      run(1.0 / 60);
    EXPECT_TRUE(core->rotatingList.empty());
    EXPECT_EQ(core->cell(k.topRow, k.leftCol + 4).piece, corner);
    EXPECT_EQ(core->cell(k.topRow, k.leftCol).piece, lowerLeft);
    const bool middle = k.at.row % 3 == 2 && k.at.col % 3 == 2;
    if (middle) {
      EXPECT_TRUE(core->cell(k.at).isEmpty());
    }
    EXPECT_EQ(effects->count("largerBomb"), bursts + 1);
    ASSERT_TRUE(runUntilRest());
  }
}

TEST_F(VantorCoreTest, PieceDeletedMidMoveStillCompletesTheRotation) {
  setPlayableBoard();
  core->cell(2, 2).value = BOARD_ROTATE_PIECE_VALUE;
  PiecePtr toCorner = core->cell(4, 0).piece;
  ASSERT_TRUE(core->rotateBoard(CellIndex(2, 2)));
  run(0.05);
  deletePiece(toCorner);
  run(1.0);
  EXPECT_TRUE(core->rotatingList.empty());
  EXPECT_FALSE(core->cell(0, 0).isMoving);
  EXPECT_TRUE(runUntilRest());
  EXPECT_FALSE(anyMatchAtRest());
}

TEST_F(VantorCoreTest, ShuffleOutcomes) {
  // Nothing moves: the shuffle ends at once.
  setPlayableBoard();
  core->state = VANTOR_STATE_PRE_SHUFFLE_BOARD;
  for (int r = 7; r >= 0; --r)
    for (int c = 7; c >= 0; --c) {
      random->script.push_back(r + 1);
      random->script.push_back(c + 1);
    }
  core->shuffleBoard();
  EXPECT_TRUE(core->isStateReady());
  run(0.2);
  EXPECT_EQ(level->count("doneNoMoves"), 1);

  // No move ten times in a row: the board is dealt afresh with a move.
  core->forceNoMoves = true;
  core->noMovesCount = SHUFFLE_LIMIT - 1;
  core->shuffleBoard();
  run(2);
  core->forceNoMoves = false;
  EXPECT_EQ(level->count("doneNoMoves"), 2);
  EXPECT_EQ(core->noMovesCount, 0);
  EXPECT_FALSE(anyMatchAtRest());
  EXPECT_TRUE(core->checkAvailableMoves());
}

TEST_F(VantorCoreTest, AShuffleThatMakesAMatchDestroysItAndEndsTheEpisodeWithoutAMoveTest) {
  setBoard({"11541234", "34123412", "12341234", "34123412", "12341234", "34123412", "12341234",
            "34123412"});
  ASSERT_FALSE(anyMatchAtRest());
  // Every cell stays but (0, 2), which trades with (1, 2): row 0 reads 1 1 1 then.
  for (int r = 7; r >= 0; --r)
    for (int c = 7; c >= 0; --c) {
      const bool trade = r == 0 && c == 2;
      random->script.push_back((trade ? 1 : r) + 1);
      random->script.push_back(c + 1);
    }
  core->forceNoMoves = true;  // a move test would start the next shuffle
  core->noMovesCount = 2;
  core->state = VANTOR_STATE_PRE_SHUFFLE_BOARD;
  core->shuffleBoard();
  EXPECT_TRUE(core->isStateShuffleBoard());
  run(0.3);
  EXPECT_TRUE(core->isStateReady());
  ASSERT_EQ(level->points.size(), 1u);
  EXPECT_EQ(level->points[0], std::make_pair(30, 3));
  EXPECT_EQ(core->noMovesCount, 0);
  EXPECT_EQ(level->count("doneNoMoves"), 1);
  EXPECT_EQ(level->count("noMoves"), 0);
  for (int c = 0; c < 3; ++c)
    EXPECT_TRUE(core->cell(0, c).isEmpty()) << "destroyed, the refill not yet begun";
  core->forceNoMoves = false;
  ASSERT_TRUE(runUntilRest());
  EXPECT_FALSE(anyMatchAtRest());
  EXPECT_EQ(level->count("doneNoMoves"), 1);
}

TEST_F(VantorCoreTest, ShuffleDecisionWaitsUntilTheBoardRests) {
  setPlayableBoard();
  core->forceNoMoves = true;
  core->noMovesCount = 0;
  core->cell(4, 4).isSwapping = true;  // the player swaps as the shuffle ends
  core->boardShuffled();
  run(0.5);
  EXPECT_EQ(level->count("noMoves") + level->count("doneNoMoves"), 0);
  core->cell(4, 4).isSwapping = false;
  run(0.2);
  EXPECT_EQ(level->count("noMoves"), 1);  // the next shuffle follows
}

// A cell emptied (or busy) when the shuffle starts stays out of it: the permutation closes over
// the ready cells, so no cell sends its piece and waits for one that never comes.
TEST_F(VantorCoreTest, AShuffleOverABoardNotAtRestMovesOnlyTheReadyCells) {
  setPlayableBoard();
  const PiecePtr first = core->cell(0, 0).piece, third = core->cell(0, 2).piece;
  // The records of (0, 0), (0, 1), (0, 2) go round: (0, 0) <- (0, 2) <- (0, 1) <- (0, 0).
  for (int r = 7; r >= 0; --r)
    for (int c = 7; c >= 0; --c) {
      const bool pick = r == 0 && (c == 1 || c == 2);
      random->script.push_back(r + 1);
      random->script.push_back(pick ? c : c + 1);
    }
  core->cell(0, 1).destroy(*core);
  match3->piecesDestroyed(false, 1, 0, 0, 0, nullptr);
  core->state = VANTOR_STATE_PRE_SHUFFLE_BOARD;
  core->shuffleBoard();
  EXPECT_TRUE(core->cell(0, 1).isEmpty());
  EXPECT_FALSE(core->cell(0, 1).isMoving);
  ASSERT_TRUE(runUntilRest());
  // The two ready cells traded; the empty one was refilled.
  EXPECT_EQ(core->cell(0, 0).piece, third);
  EXPECT_EQ(core->cell(0, 2).piece, first);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      EXPECT_TRUE(core->cell(r, c).isReady()) << r << "," << c;
  EXPECT_EQ(level->count("doneNoMoves"), 1);
}

TEST_F(VantorCoreTest, DestroyOnAnEmptyCellDoesNothing) {
  setBoard({"1"});
  struct Count : PieceDestroyListener {
    int n = 0;
    void pieceDestroyed(int) override { ++n; }
  } count;
  core->cell(3, 3).destroy(count, 0);
  EXPECT_EQ(count.n, 0);
  EXPECT_EQ(effects->count("pieceDestroy"), 0);
  core->cell(0, 0).destroy(count, 0);
  EXPECT_EQ(count.n, 1);
}

}  // namespace
}  // namespace vantor::testing
