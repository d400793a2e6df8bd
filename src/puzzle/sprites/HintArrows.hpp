#pragma once
// The hint arrows drawn over the board: the swap game's one arrow between two cells and the slider
// game's head, body and tail along a proposed slide. At most one of each is shown at a time.
#include <memory>
#include <string>

#include "eng/gfx/Prop.hpp"
#include "puzzle/core/BoardEnv.hpp"
#include "puzzle/rules/SliderRules.hpp"

namespace vantor {

class SwapHintArrow {
 public:
  // Placed at the midpoint of the two cell centres, turned by 90 degrees when they share a row.
  void show(const BoardEnv& env, CellIndex index1, CellIndex index2);
  void hide();
  bool shown() const { return arrow != nullptr; }
  std::shared_ptr<eng::Prop> arrow;
};

class SlideHintArrow {
 public:
  // Nothing when an arrow is shown already.
  void show(const BoardEnv& env, const slider::SlideHint& hint);
  void hide();
  bool shown() const { return head != nullptr; }
  std::shared_ptr<eng::Prop> head, body, tail;
};

// A sprite of the tutorial atlas on the board layer, made by the board's sprite factory.
std::shared_ptr<eng::Prop> makeTutorialFrame(const BoardEnv& env, const std::string& frame);
// The body frame's unscaled length along its own y axis; `fallback` for a prop without a frame.
double hintBodyFrameLength(const eng::Prop& body, double fallback);

}  // namespace vantor
