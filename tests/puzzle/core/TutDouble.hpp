/*
 * Models the tutorial as a step counter gated by a waiting flag. A start moves to the next step
 * only after init or wait has set the flag, and touches are checked against the cells in the
 * tutorial info, using the double's own copy of the board geometry.
 */
#pragma once
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/rules/BoardGeometry.hpp"

namespace vantor::testing {

// The first-game tutorial as the engine relies on it: steps 1-3, the touch tests of each step.
class TutDouble : public Tut {
 public:
  explicit TutDouble(BoardGeometry g) : g_(g) {}
  void init(const std::shared_ptr<eng::Layer>& boardLayer,
            const std::shared_ptr<eng::Layer>& tutorialLayer, const TutorialInfo& i) override {
    layers = {boardLayer, tutorialLayer};
    info = i;
    step = 0;
    waiting = true;
  }
  // Repeated calls within a step return true without advancing: init, start, start stays at step
  // 1, and wait then start reaches step 2. Once step 3 is reached it returns false.
  bool start() override {
    if (step >= 3) return false;
    if (waiting) {
      ++step;
      waiting = false;
    }
    return true;
  }
  void wait() override { waiting = true; }
  void showTutForCurrentStep() override { ++redraws; }
  void destroy() override { destroyed = true; }
  void hideArrow() override { ++arrowsHidden; }
  void addInfo(const std::vector<CellIndex>& cells) override { info.indices.push_back(cells); }
  bool isStep1() override { return step == 1; }
  bool isStep2() override { return step == 2; }
  bool isStep3() override { return step == 3; }
  // Refuses everything between steps, and also during step 3, which isValidStep3 judges instead.
  bool isValidTouch(Point touch) override {
    if (waiting) return false;
    const CellIndex c = g_.getPieceIndex(touch);
    if (step == 1) return c == info.index1 || c == info.desIndex1;
    if (step == 2) return c == info.index2 || c == info.desIndex2;
    return false;
  }
  bool isValidStep3(Point p) override {
    // Needs a third cell list, of which only the first cell is the target.
    if (step != 3 || info.indices.size() < 3 || info.indices[2].empty()) return false;
    const Point c = g_.getPiecePos(info.indices[2][0].row, info.indices[2][0].col);
    return std::abs(p.x - c.x) <= g_.BOARD_CELL_WIDTH / 2 &&
           std::abs(p.y - c.y) <= g_.BOARD_CELL_HEIGHT / 2;
  }
  TutorialInfo info;
  std::pair<std::shared_ptr<eng::Layer>, std::shared_ptr<eng::Layer>> layers;
  int step = 0, redraws = 0, arrowsHidden = 0;
  bool destroyed = false;

 private:
  BoardGeometry g_;
};

// Every tutorial the engine starts is a TutDouble, kept in `slot`.
inline void makeTutDoubles(PuzzleContext& ctx, std::shared_ptr<TutDouble>& slot) {
  // Captures both references, so the context and the slot must outlive this factory; each call
  // replaces the double held in the slot.
  ctx.makeTut = [&ctx, &slot] {
    slot = std::make_shared<TutDouble>(ctx.geometry);
    return slot;
  };
}

}  // namespace vantor::testing
