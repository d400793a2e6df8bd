#pragma once
// The first-game tutorial overlay (`Tut`): over the board it darkens everything but a spotlight
// on each cell of the step, shows an arrow along the guided move (a hand over the power-up in the
// last step) and a black bar along the top with the step's instruction. It answers the puzzle
// engine's touch tests; the engine owns the flow and calls it, so it has no timers and no touch
// handling of its own. The overlay works on the frame's alpha channel (see showTutForCurrentStep).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/WLPList.hpp"
#include "eng/gfx/Prop.hpp"
#include "fl/display/Graphics.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/display/TextLabel.hpp"
#include "puzzle/core/GameFlow.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/BoardView.hpp"

namespace play {

inline constexpr int STEP_INIT = 0, STEP_1 = 1, STEP_2 = 2, STEP_3 = 3;
inline constexpr int TUT_LIGHT_PRIORITY = 1020;
inline constexpr int TUT_DARK_PRIORITY = 1030;
// The arrow (or hand) and the bar stand above the dark sheet so the step's pointer shows undimmed.
inline constexpr int TUT_ARROW_PRIORITY = 1040;
inline constexpr int TUT_TEXT_PRIORITY = 1050;
inline constexpr const char* TUT_FONT = "Vertigo-2-BRK";

// The constants of the running game and device, fixed when the tutorial is made.
struct TutTexts {
  std::string TUT_TEXT_1, TUT_TEXT_2, TUT_TEXT_3;
  std::string ARROW_1_NAME, ARROW_2_NAME;
  double TUT_FONT_SIZE = 24, TUT_TEXT_SIZE_Y = 200, TUT_TEXT_POS_X = 0;
};
TutTexts tutTextsFor(bool slider, bool phone);

// The cell step 3 points at: the step-1 cell while it holds a power-up that a double tap sets
// off, else the first such cell in row-major order; none when the board has no such power-up.
std::optional<vantor::CellIndex> tutorialPowerupCell(const vantor::BoardView& board,
                                                     std::optional<vantor::CellIndex> preferred);

class Tut : public vantor::Tut {
 public:
  using BoardSource = std::function<vantor::BoardView()>;
  // The board's geometry, where to read the board when step 3 begins, and what keeps the level
  // paused while a step shows (the countdown never runs out under the overlay).
  Tut(const vantor::BoardGeometry& geometry, BoardSource board,
      std::function<void()> holdLevel = {});

  void init(const std::shared_ptr<eng::Layer>& boardLayer,
            const std::shared_ptr<eng::Layer>& tutorialLayer,
            const vantor::TutorialInfo& info) override;
  // False at the last step, and when the last step would find no power-up to tap (the engine then
  // ends the tutorial); otherwise shows the next step when waiting.
  bool start() override;
  void nextStep();
  void showTutForCurrentStep() override;
  void wait() override;
  // Takes the step's props off; the run is over, so the tutorial atlas goes too.
  void destroy() override;
  void addInfo(const std::vector<vantor::CellIndex>& cells) override;
  void hideArrow() override;
  bool isStep1() override { return step == STEP_1; }
  bool isStep2() override { return step == STEP_2; }
  bool isStep3() override { return step == STEP_3; }
  bool isValidTouch(vantor::Point touch) override;
  bool isValidStep3(vantor::Point boardPoint) override;

  std::shared_ptr<fl::Layer> layer;
  vantor::TutorialInfo info;
  int step = STEP_INIT;
  int maxStep = STEP_3;
  base::WLPList<std::shared_ptr<eng::Prop>> piecePointLights;
  std::shared_ptr<eng::Prop> darkBg, darkOffsetBg;
  std::shared_ptr<fl::Sprite> arrow;
  std::shared_ptr<fl::Graphics> textBg;
  std::shared_ptr<fl::TextLabel> text;
  const TutTexts& texts() const { return texts_; }

 private:
  void createBg();
  std::shared_ptr<eng::Prop> createPiecePointLight(vantor::CellIndex cell);
  void createArrow(const std::vector<vantor::CellIndex>& cells, const std::string& frame,
                   double rotation, bool hand);
  void createText(const std::string& message);
  // Takes the step's props off the layer.
  void clear();
  // The step-3 cell now, written into the first and last entry of step 3's list.
  bool takeStep3Cell();

  vantor::BoardGeometry geometry_;
  BoardSource board_;
  std::function<void()> holdLevel_;
  TutTexts texts_;
  double barHeight_ = 0, viewWidth_ = 0, viewTop_ = 0;
};

}  // namespace play
