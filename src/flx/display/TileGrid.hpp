#pragma once
// A grid of numbers, one per cell, with a cell size and repetition per axis: the data a tile-grid
// prop draws. Cells are counted from 1; cell (x, y) covers x from (x − 1) × cell width to
// x × cell width, y likewise downwards.
#include <cstddef>
#include <vector>

namespace fl {

class TileGrid {
 public:
  // Most cells one grid may hold.
  static constexpr size_t MAX_CELLS = 1u << 22;

  // Resizes to w × h cells (all empty). Raises ProgrammingError beyond MAX_CELLS.
  void setSize(int w, int h, double cellWidth, double cellHeight);
  int width() const { return width_; }
  int height() const { return height_; }
  double cellWidth() const { return cellWidth_; }
  double cellHeight() const { return cellHeight_; }

  void setRepeat(bool x, bool y) { repeatX_ = x, repeatY_ = y; }
  bool repeatX() const { return repeatX_; }
  bool repeatY() const { return repeatY_; }

  // Outside the grid: setting does nothing, reading gives 0.
  void setTile(int x, int y, int value);
  int getTile(int x, int y) const;

  // The cells along one axis that cover [lo, hi] in grid units: first and last 0-based cell
  // numbers before wrapping (a repeating axis wraps them with wrap()). Empty when last < first.
  struct Span {
    long first = 0, last = -1;
  };
  static Span cover(double lo, double hi, double cell, int count, bool repeat);
  static int wrap(long i, int count) { return static_cast<int>(((i % count) + count) % count); }

 private:
  int width_ = 0, height_ = 0;
  double cellWidth_ = 0, cellHeight_ = 0;
  bool repeatX_ = false, repeatY_ = false;
  std::vector<int> cells_;
};

}  // namespace fl
