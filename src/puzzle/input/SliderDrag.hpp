#pragma once
// The slider game's drag rules as plain decisions: which line a movement takes, where a piece of
// the dragged line and its wrap-around copy stand after a movement, which lines the tutorial lets
// move, and the slide-back's count of pieces still on their way home.
namespace vantor {

enum class SlideLine { None, Row, Column };

// Mostly horizontal takes the row, mostly vertical the column; an exact diagonal (or no movement)
// decides nothing.
SlideLine chooseLine(double dx, double dy);

// One axis of the wrap geometry in board-layer units: the centres of the virtual cells just
// outside the board, the board's length and one cell.
struct WrapAxis {
  double lowMargin = 0, highMargin = 0;
  double boardSize = 0, cellSize = 0;
};

struct WrapResult {
  enum class Copy { Unchanged, Remove, Place };
  double pos = 0;
  Copy copy = Copy::Unchanged;
  double copyPos = 0;  // with Place (made when the piece has none)
};

// A piece at `pos` moved by `delta` (positive: right or down).
WrapResult wrapMove(double pos, double delta, bool hasCopy, const WrapAxis& axis);

// During the tutorial step 1 moves only columns and step 2 only rows; step 3 moves nothing.
bool tutorialLetsLineMove(bool tutorialShows, int step, SlideLine line);

// The slide-back: it ends exactly once, after the last piece is home, and counts as running
// (the board is not at rest) until then.
class SlideBack {
 public:
  // Pieces sent home; answers true when the slide-back ends at once (none on the way).
  bool begin(int piecesOnTheWay);
  // One piece home; answers true for the arrival that ends the slide-back.
  bool arrive();
  bool running() const { return running_; }

 private:
  int count_ = 0;
  bool running_ = false;
};

}  // namespace vantor
