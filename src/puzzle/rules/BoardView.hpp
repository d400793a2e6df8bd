#pragma once
// The board as the rules see it: 8x8 cells of plain content, row 0 at the top. The timed core
// keeps one in step with its cells and pieces; every rule reads (and the planners write) only this.
#include <array>
#include <cstdint>

#include "puzzle/rules/PieceValues.hpp"

namespace vantor {

struct CellIndex {
  int8_t row = 0;
  int8_t col = 0;
  constexpr CellIndex() = default;
  constexpr CellIndex(int r, int c) : row(static_cast<int8_t>(r)), col(static_cast<int8_t>(c)) {}
  friend constexpr bool operator==(CellIndex a, CellIndex b) = default;
};

constexpr bool isValidPieceIndex(int row, int col) {
  return row >= 0 && row < BOARD_ROWS && col >= 0 && col < BOARD_COLS;
}
constexpr bool isValidPieceIndex(CellIndex i) {
  return isValidPieceIndex(i.row, i.col);
}
// Same row and column.
constexpr bool compareTwoIndex(CellIndex a, CellIndex b) {
  return a == b;
}

struct CellContent {
  int16_t value = 0;      // piece value code; 0 or less is empty
  int8_t colorValue = 0;  // colour a multi-destroy piece removes
  // Swapping, falling, spawning, moving, shaking or marked for destruction: not ready.
  bool busy = false;
  bool locked = false;  // slider game: the piece blocks its row and column

  constexpr bool isEmpty() const { return value <= 0; }
  constexpr bool isReady() const { return value > 0 && !busy; }
};

class BoardView {
 public:
  static constexpr int kCells = BOARD_ROWS * BOARD_COLS;

  CellContent& at(int row, int col) { return cells_[row * BOARD_COLS + col]; }
  const CellContent& at(int row, int col) const { return cells_[row * BOARD_COLS + col]; }
  CellContent& at(CellIndex i) { return at(i.row, i.col); }
  const CellContent& at(CellIndex i) const { return at(i.row, i.col); }
  int value(int row, int col) const { return at(row, col).value; }
  int value(CellIndex i) const { return at(i).value; }

  // A board of plain settled pieces from a grid of values.
  static BoardView fromValues(const std::array<std::array<int, BOARD_COLS>, BOARD_ROWS>& grid) {
    BoardView v;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        v.at(r, c).value = static_cast<int16_t>(grid[r][c]);
    return v;
  }

  friend bool operator==(const BoardView& a, const BoardView& b) {
    for (int i = 0; i < kCells; ++i) {
      const CellContent &x = a.cells_[i], &y = b.cells_[i];
      if (x.value != y.value || x.colorValue != y.colorValue || x.busy != y.busy ||
          x.locked != y.locked)
        return false;
    }
    return true;
  }

 private:
  std::array<CellContent, kCells> cells_{};
};

using ValueGrid = std::array<std::array<int, BOARD_COLS>, BOARD_ROWS>;

}  // namespace vantor
