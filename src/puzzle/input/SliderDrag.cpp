/*
 * Decides how a slider drag moves, using plain numbers and no board access. A line is chosen
 * first, then each piece of it is moved and wrapped, and finally the slide-back counts pieces
 * home.
 */
#include "puzzle/input/SliderDrag.hpp"

namespace vantor {

// The comparison is signed, so both arguments must be magnitudes: (-5, 0) would give Column.
SlideLine chooseLine(double dx, double dy) {
  if (dx < dy) return SlideLine::Column;
  if (dy < dx) return SlideLine::Row;
  return SlideLine::None;
}

// Example with margins -25 and 425, board 400, cell 50: 380 moved by 10 gives 390, past 375, so a
// copy stands at -10. Moved by 50 it gives 430, past 425, so the piece itself wraps to 30 and the
// copy goes.
WrapResult wrapMove(double pos, double delta, bool hasCopy, const WrapAxis& a) {
  WrapResult r;
  r.pos = pos + delta;
  if (delta > 0) {
    if (r.pos > a.highMargin) {
      r.pos -= a.boardSize;
      r.copy = WrapResult::Copy::Remove;
    } else if (r.pos > a.highMargin - a.cellSize) {
      r.copy = WrapResult::Copy::Place;
      r.copyPos = r.pos - a.boardSize;
    } else if (hasCopy) {
      // After a change of direction the piece may still overlap the opposite edge, so its copy is
      // kept there.
      if (r.pos < a.lowMargin + a.cellSize) {
        r.copy = WrapResult::Copy::Place;
        r.copyPos = r.pos + a.boardSize;
      } else {
        r.copy = WrapResult::Copy::Remove;
      }
    }
  } else if (delta < 0) {
    if (r.pos < a.lowMargin) {
      r.pos += a.boardSize;
      r.copy = WrapResult::Copy::Remove;
    } else if (r.pos < a.lowMargin + a.cellSize) {
      r.copy = WrapResult::Copy::Place;
      r.copyPos = r.pos + a.boardSize;
    } else if (hasCopy) {
      if (r.pos > a.highMargin - a.cellSize) {
        r.copy = WrapResult::Copy::Place;
        r.copyPos = r.pos - a.boardSize;
      } else {
        r.copy = WrapResult::Copy::Remove;
      }
    }
  }
  return r;
}

bool tutorialLetsLineMove(bool tutorialShows, int step, SlideLine line) {
  if (!tutorialShows) return line != SlideLine::None;
  if (line == SlideLine::Column) return step == 1;
  if (line == SlideLine::Row) return step == 2;
  return false;
}

bool SlideBack::begin(int piecesOnTheWay) {
  count_ = piecesOnTheWay > 0 ? piecesOnTheWay : 0;
  running_ = count_ > 0;
  return !running_;
}

bool SlideBack::arrive() {
  // An arrival after the end, or without a start, is ignored and cannot end the slide-back twice.
  if (!running_) return false;
  if (--count_ > 0) return false;
  running_ = false;
  return true;
}

}  // namespace vantor
