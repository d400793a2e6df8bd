#pragma once
// Boards for the rule tests: drawn as rows of characters, and a scripted random source.
#include <deque>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "puzzle/rules/BoardView.hpp"
#include "puzzle/rules/RuleRandom.hpp"

namespace vantor::testing {

// One character per cell: '.' empty, '1'-'7' colours, 'R' red, 'B' blue, 'Y' yellow,
// 'W' wildcard, 'X' bomb, 'G' grey stone, 'S' brown stone, 'P' power-up (cross destroy).
// Unlisted rows are empty; each string fills its row from column 0.
inline int cellCode(char ch) {
  switch (ch) {
    case 'R':
      return RED_PIECE;
    case 'B':
      return BLUE_PIECE;
    case 'Y':
      return YELLOW_PIECE;
    case 'W':
      return MULTI_COLOR_PIECE_VALUE;
    case 'X':
      return BOMB_PIECE_VALUE;
    case 'G':
      return STONE_GREY_PIECE;
    case 'S':
      return STONE_BROWN_PIECE;
    case 'P':
      return CROSS_DESTROY_PIECE_VALUE;
    case '.':
      return 0;
    default:
      return ch >= '1' && ch <= '7' ? ch - '0' : 0;
  }
}

inline BoardView board(std::initializer_list<std::string> rows) {
  BoardView v;
  int r = 0;
  for (const std::string& row : rows) {
    for (int c = 0; c < static_cast<int>(row.size()) && c < BOARD_COLS; ++c)
      v.at(r, c).value = static_cast<int16_t>(cellCode(row[c]));
    ++r;
  }
  return v;
}

// Answers a fixed script, then falls back to lo (a test that over-draws sees it in `overdrawn`).
class ScriptedRandom : public RuleRandom {
 public:
  ScriptedRandom(std::initializer_list<int> answers) : answers_(answers) {}
  int range(int lo, int hi) override {
    calls.push_back({lo, hi});
    if (answers_.empty()) {
      ++overdrawn;
      return lo;
    }
    int v = answers_.front();
    answers_.pop_front();
    EXPECT_GE(v, lo);
    EXPECT_LE(v, hi);
    return v;
  }
  std::vector<std::pair<int, int>> calls;
  int overdrawn = 0;

 private:
  std::deque<int> answers_;
};

}  // namespace vantor::testing
