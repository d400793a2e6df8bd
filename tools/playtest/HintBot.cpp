#include "HintBot.hpp"

#include <algorithm>
#include <utility>

#include "PropFinder.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "puzzle/core/Match3.hpp"
#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/rules/SliderRules.hpp"
#include "puzzle/rules/SwapRules.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor {
namespace {

// A player's pace: a beat between moves, and drags that take a few frames.
constexpr int kStepsBetweenMoves = 20;
constexpr int kDragSteps = 6;

bool topIs(const char* name) {
  auto top = fl::SceneManager::get().getCurrentScene();
  return top && top->getName() == std::string(name);
}

// The kind of the dialog shown over the running game; empty when there is none.
std::string dialogOverGame() {
  auto dialog = shell::gameScenes().dialog.lock();
  if (!dialog || fl::SceneManager::get().getCurrentScene() != dialog ||
      shell::gameScenes().game.expired())
    return {};
  auto* handler = dynamic_cast<shell::DialogSceneHandler*>(dialog->sceneHandler().get());
  auto params = handler ? handler->topDialogParams() : nullptr;
  return params ? params->dialogId : std::string();
}

}  // namespace

std::optional<eng::Vec2> HintBot::cellPoint(CellIndex cell) const {
  auto& ctx = play::playContext();
  if (!ctx.vantorEngine || !ctx.vantorEngine->layer || !ctx.puzzleContext) return std::nullopt;
  const Point p = ctx.puzzleContext->geometry.getPiecePos(cell.row, cell.col);
  return ctx.vantorEngine->layer->worldToWnd(p.x, p.y);
}

void HintBot::plan(CellIndex from, CellIndex to) {
  auto a = cellPoint(from), b = cellPoint(to);
  if (!a || !b) return;
  pending_.push_back({eng::TouchPhase::Down, *a});
  for (int i = 1; i <= kDragSteps; ++i)
    pending_.push_back(
        {eng::TouchPhase::Move,
         {a->x + (b->x - a->x) * i / kDragSteps, a->y + (b->y - a->y) * i / kDragSteps}});
  pending_.push_back({eng::TouchPhase::Up, *b});
}

void HintBot::planDoubleTap(CellIndex at) {
  auto p = cellPoint(at);
  if (!p) return;
  for (int i = 0; i < 2; ++i) {
    pending_.push_back({eng::TouchPhase::Down, *p});
    pending_.push_back({eng::TouchPhase::Up, *p});
  }
}

bool HintBot::planTutorialStep() {
  auto& ctx = play::playContext();
  auto& tut = ctx.puzzleContext->tutHandler;
  if (!tut) return false;
  if (tut->waiting) return true;  // the step is not drawn yet
  const bool slider = ctx.puzzleContext->engineType == EngineType::Slider;
  const TutorialInfo info = slider ? slider::tutorialInfo() : swap::tutorialInfo();
  if (tut->isStep1())
    plan(info.index1, info.desIndex1);
  else if (tut->isStep2())
    plan(info.index2, info.desIndex2);
  else if (auto powerup = ctx.vantorEngine->getPowerupIndexForTutorial())
    planDoubleTap(*powerup);
  return true;
}

bool HintBot::planHintedMove() {
  auto& ctx = play::playContext();
  const BoardView board = ctx.vantorEngine->coreEngine->view();
  if (ctx.puzzleContext->engineType == EngineType::Slider) {
    const auto hint = slider::showSlideModeHint(board);
    if (!hint) return false;
    plan(hint->index, hint->desIndex);
  } else {
    const auto hint = swap::findHint(board);
    if (!hint) return false;
    plan(hint->first, hint->second);
  }
  return true;
}

bool HintBot::planPowerupTap() {
  if (!tapsPowerups_ || std::exchange(tappedLast_, false)) return false;
  const BoardView board = play::playContext().vantorEngine->coreEngine->view();
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      if (isPowerup(board.value(r, c))) {
        planDoubleTap({r, c});
        tappedLast_ = true;
        ++powerupTaps_;
        return true;
      }
  return false;
}

void HintBot::act() {
  if (!pending_.empty()) {
    const Touch t = pending_.front();
    pending_.erase(pending_.begin());
    touch_(t.phase, t.at.x, t.at.y);
    if (pending_.empty()) {
      ++moves_;
      pause_ = kStepsBetweenMoves;
    }
    return;
  }
  if (pause_ > 0) {
    --pause_;
    return;
  }
  if (const std::string dialog = dialogOverGame(); dialog == "msg") {
    shell::appDelegate().androidBackButtonPressed();
    pause_ = kStepsBetweenMoves;
    return;
  } else if (dialog == "gameOver") {
    // A soak goes on: Retry.
    if (auto retry = windowCentreOfProp("CONTINUE-BUTTON.png")) {
      pending_.push_back({eng::TouchPhase::Down, *retry});
      pending_.push_back({eng::TouchPhase::Up, *retry});
    }
    pause_ = kStepsBetweenMoves;
    return;
  }
  auto& ctx = play::playContext();
  if (!topIs(shell::GAME_SCENE) || !ctx.vantorEngine || !ctx.vantorEngine->isStateReady()) return;
  if (ctx.vantorEngine->isShowingFirstTutorial() ? planTutorialStep()
                                                 : planPowerupTap() || planHintedMove())
    return;
  pause_ = kStepsBetweenMoves;  // no move now: look again a little later
}

}  // namespace vantor
