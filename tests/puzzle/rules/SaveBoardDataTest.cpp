/*
 * Saves a board and loads it back, then loads damaged data to see what is mended and what is
 * refused. getSaveBoardData merges the board with the pieces still on their way in, and
 * planLoadBoard turns that data into a full board. The random source passed to planLoadBoard
 * supplies colours where the data has no usable value.
 */
#include "puzzle/rules/SaveBoardData.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "BoardTestSupport.hpp"

namespace vantor {
namespace {

TEST(SaveBoardData, RoundTripWithIncomingPieces) {
  auto b = testing::board({"1234567", "G"});
  b.at(0, 7).value = MULTI_DESTROY_PIECE_VALUE;
  b.at(0, 7).colorValue = 4;
  BoardView incoming;
  incoming.at(2, 0).value = MULTI_DESTROY_PIECE_VALUE;  // falling into an empty cell
  incoming.at(2, 0).colorValue = 2;
  SaveBoardData data = getSaveBoardData(b, &incoming);
  EXPECT_EQ(*data.board[0][3].value, 4);
  EXPECT_EQ(data.board[0][3].colorValue, 0);
  EXPECT_EQ(data.board[0][7].colorValue, 4);
  EXPECT_EQ(*data.board[2][0].value, MULTI_DESTROY_PIECE_VALUE);
  EXPECT_EQ(data.board[2][0].colorValue, 2);
  // Empty on the board and in incoming, so the saved cell holds no value at all.
  EXPECT_FALSE(data.board[3][3].value);

  // Restored: absent values take random colours.
  testing::ScriptedRandom r(std::initializer_list<int>{});
  auto loaded = planLoadBoard(&data, r);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->value(0, 7), MULTI_DESTROY_PIECE_VALUE);
  EXPECT_EQ(loaded->at(0, 7).colorValue, 4);
  EXPECT_EQ(loaded->value(1, 0), STONE_GREY_PIECE);
  EXPECT_EQ(loaded->value(2, 0), MULTI_DESTROY_PIECE_VALUE);
  EXPECT_EQ(loaded->at(2, 0).colorValue, 2);
  for (int r2 = 0; r2 < 8; ++r2)
    for (int c = 0; c < 8; ++c)
      EXPECT_TRUE(isKnownPieceValue(loaded->value(r2, c)));
}

TEST(SaveBoardData, BadDataIsMendedOrRefused) {
  eng::Random source(9);
  StreamRandom rng(source);
  EXPECT_FALSE(planLoadBoard(nullptr, rng));
  // Data without any rows is refused like a null pointer, not filled with random pieces.
  SaveBoardData empty;
  EXPECT_FALSE(planLoadBoard(&empty, rng));

  SaveBoardData bad;
  // Row 2 stays empty and rows 3 to 7 do not exist, yet all 64 cells must load as known pieces.
  bad.board.resize(3);  // too few rows, ragged and overlong rows
  bad.board[0] = {{0.0}, {-5.0}, {9.0}, {15.0}, {117.0}, {2.5}, {1e300}, {103.0, 0}, {1.0}, {1.0}};
  // This entry has index 10, beyond the eight columns of a row.
  bad.board[0].push_back({std::numeric_limits<double>::quiet_NaN()});
  // Colours 12 and 3.5 are not valid, so both multi-destroy pieces must get a real colour.
  bad.board[1] = {{103.0, 12}, {103.0, 3.5}, {4.0, 6}};
  auto b = planLoadBoard(&bad, rng);
  ASSERT_TRUE(b);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_TRUE(isKnownPieceValue(b->value(r, c))) << r << c;
  for (int c = 0; c < 7; ++c)
    EXPECT_TRUE(isColor(b->value(0, c))) << c;
  EXPECT_NE(b->value(0, 1), b->value(0, 0));  // mended cells differ from their neighbours
  EXPECT_TRUE(isColor(b->at(0, 7).colorValue));
  EXPECT_TRUE(isColor(b->at(1, 0).colorValue));
  EXPECT_TRUE(isColor(b->at(1, 1).colorValue));
  EXPECT_EQ(b->at(1, 2).colorValue, 0);  // colours only bind multi-destroy pieces
}

}  // namespace
}  // namespace vantor
