/*
 * Works out the board's layout for a device and converts between cells and points. geometryFor
 * fills one BoardGeometry, and the methods read only its fields. Piece positions are in design
 * units, while the touch limits and getPieceIndex divide by the global scale, so points for those
 * two must be in the divided units. The margins are the centre of cell (0,0), not the board's
 * edge.
 */
#include "puzzle/rules/BoardGeometry.hpp"

#include <cmath>

namespace vantor {

BoardGeometry geometryFor(const DeviceParams& device) {
  BoardGeometry g;
  g.family = device.family;
  g.globalScaleX = device.globalScaleX;
  g.globalScaleY = device.globalScaleY;
  bool phone = device.family == LayoutFamily::Phone;
  g.BOARD_WIDTH = g.BOARD_HEIGHT = phone ? 320 : 640;
  g.BOARD_CELL_WIDTH = g.BOARD_CELL_HEIGHT = phone ? 38 : 76;
  g.BOARD_LEFT_MARGIN = phone ? -134 : -267;
  g.BOARD_TOP_MARGIN = phone ? -73 : (device.family == LayoutFamily::Wide ? -125 : -146);

  const double cw = g.BOARD_CELL_WIDTH, ch = g.BOARD_CELL_HEIGHT;
  const double left = g.BOARD_LEFT_MARGIN, top = g.BOARD_TOP_MARGIN;
  g.BOARD_MIDDLE_POS = {left + g.BOARD_WIDTH / 2 - cw / 1.4, top + g.BOARD_HEIGHT / 2 - ch / 1.4};
  g.NEW_PIECE_TOP_POS = top - ch - g.iPhoneAdjust(20);
  // Half the view height is the bottom edge, as y is measured from the middle; a cell more puts
  // the piece out of sight. A height of 1000 with 76-unit cells gives 574.
  g.PIECE_OFF_SCREEN_BOTTOM_TARGET_Y = device.viewHeight / 2 - 2 + ch;
  g.SLIDE_BOARD_WIDTH = 8 * cw;
  g.SLIDE_BOARD_HEIGHT = 8 * ch;
  g.SLIDE_LEFT_MARGIN = left - cw;
  g.SLIDE_RIGHT_MARGIN = left + g.SLIDE_BOARD_WIDTH;
  g.SLIDE_TOP_MARGIN = top - ch;
  g.SLIDE_BOTTOM_MARGIN = top + g.SLIDE_BOARD_HEIGHT;
  // Starts half a cell before the first centre: at scale 1 on the larger layouts x runs from -267
  // - 38 = -305 to 303.
  g.BOARD_TOUCH_AREA_LIMIT_MIN = {(left - cw / 2) / device.globalScaleX,
                                  (top - ch / 2) / device.globalScaleY};
  g.BOARD_TOUCH_AREA_LIMIT_MAX = {g.BOARD_TOUCH_AREA_LIMIT_MIN.x + 8 * cw / device.globalScaleX,
                                  g.BOARD_TOUCH_AREA_LIMIT_MIN.y + 8 * ch / device.globalScaleY};
  const double a = phone ? -g.iPhoneAdjust(8) : -17;
  const double b = phone ? 8 : 34;
  const double x1 = left - cw / 2 + a, y1 = top - ch / 2 + a;
  g.BOARD_SCISSOR = {x1, y1, x1 + 8 * cw + b, y1 + 8 * ch + b};
  return g;
}

Point BoardGeometry::getPiecePos(int row, int col) const {
  return {BOARD_LEFT_MARGIN + col * BOARD_CELL_WIDTH, BOARD_TOP_MARGIN + row * BOARD_CELL_HEIGHT};
}

// Stacks the eight rows above NEW_PIECE_TOP_POS: row 7 is one cell above it and row 0 eight.
Point BoardGeometry::getOffScreenPiecePos(int row, int col) const {
  return {BOARD_LEFT_MARGIN + col * BOARD_CELL_WIDTH,
          NEW_PIECE_TOP_POS - 8 * BOARD_CELL_HEIGHT + row * BOARD_CELL_HEIGHT};
}

// At scale 1 with 76-unit cells, x = -150 is 155 from the edge at -305, which gives column 2. The
// distance is unsigned, so a point just left of the board also gives column 0; isOnBoardTouchArea
// tells the two apart.
CellIndex BoardGeometry::getPieceIndex(Point p) const {
  const double left = BOARD_LEFT_MARGIN / globalScaleX, top = BOARD_TOP_MARGIN / globalScaleY;
  const double cw = BOARD_CELL_WIDTH / globalScaleX, ch = BOARD_CELL_HEIGHT / globalScaleY;
  const int col = static_cast<int>(std::floor(std::fabs(left - cw / 2 - p.x) / cw));
  const int row = static_cast<int>(std::floor(std::fabs(top - ch / 2 - p.y) / ch));
  // Far-off points clamp into a range the index record holds; isValidPieceIndex still rejects them.
  auto clamp = [](int v) { return v > 100 ? 100 : v; };
  return CellIndex(clamp(row), clamp(col));
}

// Both edges count as inside. A point exactly on the right edge gives column 8, which
// isValidPieceIndex has to reject.
bool BoardGeometry::isOnBoardTouchArea(Point p) const {
  return p.x >= BOARD_TOUCH_AREA_LIMIT_MIN.x && p.x <= BOARD_TOUCH_AREA_LIMIT_MAX.x &&
         p.y >= BOARD_TOUCH_AREA_LIMIT_MIN.y && p.y <= BOARD_TOUCH_AREA_LIMIT_MAX.y;
}

// The result is rounded to hundredths, so a very short or fast move can come out as 0.
double BoardGeometry::moveDuration(double distance, double speed) const {
  return std::round(distance / iPhoneAdjust(400) * speed * 100) / 100;
}

}  // namespace vantor
