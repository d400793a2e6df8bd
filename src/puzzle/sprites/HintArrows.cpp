/*
 * Builds hint arrows from tutorial frames and positions them by the centres of the cells they
 * join. The pointers are the only state: show fills them, shown() tests them and hide empties
 * them. A repeated swap show moves the same arrow, while a slide arrow has to be hidden before
 * another can be shown.
 */
#include "puzzle/sprites/HintArrows.hpp"

#include <cmath>

#include "eng/gfx/Layer.hpp"
#include "puzzle/sprites/PieceSpriteFactory.hpp"

namespace vantor {

namespace {

// Takes the pointer by reference and nulls it, because shown() would otherwise still report an
// arrow that has left its layer.
void takeOff(std::shared_ptr<eng::Prop>& prop) {
  if (!prop) return;
  if (auto layer = prop->layer()) layer->removeProp(prop);
  prop = nullptr;
}

int sign(int v) {
  return (v > 0) - (v < 0);
}

}  // namespace

std::shared_ptr<eng::Prop> makeTutorialFrame(const BoardEnv& env, const std::string& frame) {
  if (env.sprites) return env.sprites->createHintSprite(env.layer, frame);
  return PropPieceSpriteFactory().createHintSprite(env.layer, frame);
}

double hintBodyFrameLength(const eng::Prop& body, double fallback) {
  const auto bounds = body.getBounds();
  // The result is used as a divisor when the body is stretched, so a missing or zero height must
  // not get through.
  if (!bounds || bounds->height() <= 0) return fallback;
  return bounds->height();
}

void SwapHintArrow::show(const BoardEnv& env, CellIndex a, CellIndex b) {
  const BoardGeometry& g = env.geometry();
  const Point p1 = g.getPiecePos(a.row, a.col), p2 = g.getPiecePos(b.row, b.col);
  if (!arrow) arrow = makeTutorialFrame(env, "TUTORIAL-ARROW-2.png");
  arrow->setLoc((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
  arrow->setRot(p1.y == p2.y ? 90 : 0);
}

void SwapHintArrow::hide() {
  takeOff(arrow);
}

void SlideHintArrow::show(const BoardEnv& env, const slider::SlideHint& hint) {
  if (shown()) return;
  const BoardGeometry& g = env.geometry();
  body = makeTutorialFrame(env, "arrow-2.png");
  head = makeTutorialFrame(env, "arrow-3.png");
  tail = makeTutorialFrame(env, "arrow-1.png");
  for (auto* p : {&body, &head, &tail})
    (*p)->setRot(hint.directArrow);
  const Point h = g.getPiecePos(hint.desIndex.row, hint.desIndex.col);
  const Point t = g.getPiecePos(hint.index.row, hint.index.col);
  head->setLoc(h.x, h.y);
  tail->setLoc(t.x, t.y);
  // With both ends on one spot the gap below would be minus one cell and would flip the body, so
  // it is hidden instead.
  if (h.x == t.x && h.y == t.y) {
    body->setVisible(false);
    return;
  }
  // The body spans the gap between head and tail: its own y axis, which the turn lays along the
  // line, is stretched from the frame's unscaled length to the gap.
  const bool horizontal = hint.direction == slider::SlideDirection::Horizontal;
  const double cell = horizontal ? g.BOARD_CELL_WIDTH : g.BOARD_CELL_HEIGHT;
  // Half a cell at each end belongs to the head and the tail. Centres 120 apart with cells of 40
  // leave a gap of 80.
  const double gap = (horizontal ? std::fabs(t.x - h.x) : std::fabs(t.y - h.y)) - cell;
  const double f = gap / hintBodyFrameLength(*body, g.BOARD_CELL_WIDTH);
  // Multiplying the present scale keeps whatever size and flip the sprite factory gave the frame.
  body->setScl(body->scl().x, body->scl().y * f / g.globalScaleX);
  if (horizontal) {
    const int u = sign(hint.desIndex.col - hint.index.col);
    // Gap plus cell is the full centre distance again, so half of it lands on the midpoint: from
    // 100 with gap 80, cell 40 and u = 1, the body goes to 160.
    body->setLoc(t.x + (gap + cell) * u / 2, t.y);
  } else {
    const int u = sign(hint.desIndex.row - hint.index.row);
    body->setLoc(t.x, t.y + (gap + cell) * u / 2);
  }
}

void SlideHintArrow::hide() {
  takeOff(head);
  takeOff(body);
  takeOff(tail);
}

}  // namespace vantor
