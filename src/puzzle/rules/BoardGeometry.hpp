#pragma once
// Board geometry of each layout family and every position derived from it, as pure functions of
// the few device-profile inputs (family, global scale, view height). Board-layer units: origin at
// the layer centre, y down. Touch units: board-layer units divided by the global scale.
#include <array>

#include "puzzle/rules/BoardView.hpp"

namespace vantor {

// The board's three sizes: the 4:3 tablets, the phones (1x design space), the wide views.
enum class LayoutFamily { Tablet4x3, Phone, Wide };

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What the geometry needs of the device profile.
struct DeviceParams {
  LayoutFamily family = LayoutFamily::Tablet4x3;
  double globalScaleX = 1;
  double globalScaleY = 1;
  double viewHeight = 1024;  // WLP.getViewHeight
};

struct BoardGeometry {
  LayoutFamily family = LayoutFamily::Tablet4x3;
  double globalScaleX = 1, globalScaleY = 1;
  double BOARD_WIDTH = 0, BOARD_HEIGHT = 0;
  double BOARD_CELL_WIDTH = 0, BOARD_CELL_HEIGHT = 0;
  double BOARD_LEFT_MARGIN = 0, BOARD_TOP_MARGIN = 0;
  Point BOARD_MIDDLE_POS;
  double NEW_PIECE_TOP_POS = 0;
  double PIECE_OFF_SCREEN_BOTTOM_TARGET_Y = 0;
  double SLIDE_BOARD_WIDTH = 0, SLIDE_BOARD_HEIGHT = 0;
  double SLIDE_LEFT_MARGIN = 0, SLIDE_RIGHT_MARGIN = 0;
  double SLIDE_TOP_MARGIN = 0, SLIDE_BOTTOM_MARGIN = 0;
  Point BOARD_TOUCH_AREA_LIMIT_MIN, BOARD_TOUCH_AREA_LIMIT_MAX;  // touch units
  Rect BOARD_SCISSOR;

  // Halves a 2x design value on phones.
  double iPhoneAdjust(double v) const { return family == LayoutFamily::Phone ? v / 2 : v; }
  Point getPiecePos(int row, int col) const;
  Point getOffScreenPiecePos(int row, int col) const;
  // The cell under a touch point; not range-tested (see isOnBoardTouchArea, isValidPieceIndex).
  CellIndex getPieceIndex(Point touch) const;
  // Both limits inclusive.
  bool isOnBoardTouchArea(Point touch) const;
  // Seconds a linear move of `distance` board-layer units takes at `speed` (seconds per 400
  // design units), rounded to 0.01 s.
  double moveDuration(double distance, double speed) const;
};

BoardGeometry geometryFor(const DeviceParams& device);

constexpr int PIECE_LAYER_LEVEL = 4;
constexpr int PIECE_EFFECT_LAYER_LEVEL = 8;
constexpr double PIECE_SCALE_X = 0.8125;
constexpr double PIECE_SCALE_Y = 0.8125;
constexpr double SWAP_SPEED = 0.5;
constexpr double DROP_SPEED = 0.3;
constexpr double SLIDE_SPEED = 0.5;
constexpr double SEEKER_SPEED = 0.4;

}  // namespace vantor
