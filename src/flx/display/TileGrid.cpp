#include "flx/display/TileGrid.hpp"

#include <algorithm>
#include <cmath>

#include "fl/lang/ProgrammingError.hpp"

namespace fl {

void TileGrid::setSize(int w, int h, double cellWidth, double cellHeight) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (static_cast<double>(w) * h > MAX_CELLS) throw ProgrammingError("tile grid too large!");
  width_ = w;
  height_ = h;
  cellWidth_ = cellWidth;
  cellHeight_ = cellHeight;
  cells_.assign(static_cast<size_t>(w) * h, 0);
}

void TileGrid::setTile(int x, int y, int value) {
  if (x < 1 || x > width_ || y < 1 || y > height_) return;
  cells_[static_cast<size_t>(y - 1) * width_ + (x - 1)] = value;
}

int TileGrid::getTile(int x, int y) const {
  if (x < 1 || x > width_ || y < 1 || y > height_) return 0;
  return cells_[static_cast<size_t>(y - 1) * width_ + (x - 1)];
}

TileGrid::Span TileGrid::cover(double lo, double hi, double cell, int count, bool repeat) {
  if (count <= 0 || !(cell > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return {};
  // A cell is drawn when it overlaps the range; its far edge belongs to the next cell.
  double first = std::floor(lo / cell), last = std::ceil(hi / cell) - 1;
  if (!repeat) {
    first = std::max(first, 0.0);
    last = std::min(last, static_cast<double>(count - 1));
  }
  // A huge range (a tiny scale) draws at most MAX_CELLS cells along the axis.
  last = std::min(last, first + static_cast<double>(MAX_CELLS) - 1);
  if (last < first) return {};
  return {static_cast<long>(first), static_cast<long>(last)};
}

}  // namespace fl
