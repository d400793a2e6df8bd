/*
 * Turns the state of the board into touches spread over engine steps. act() is called once a step:
 * it delivers the next queued entry, counts down a pause, or looks at the game and plans. The plan
 * functions fill pending_, and the game is not looked at again until that queue has drained and
 * the pause has passed. Dialogs come before the board.
 */
#include "HintBot.hpp"

#include <algorithm>
#include <utility>

#include "eng/core/Engine.hpp"
#include "eng/input/TapCounter.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "play/tutorial/Tut.hpp"
#include "puzzle/core/Match3.hpp"
#include "puzzle/core/PuzzleContext.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/rules/SliderRules.hpp"
#include "puzzle/rules/SwapRules.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor {
namespace {

// A player's pace: a beat between moves, and drags that take a few frames.
constexpr int kStepsBetweenMoves = 20;
constexpr int kDragSteps = 6;
// A finger rests on the glass for a few frames per tap, and the second tap of a double tap
// follows well inside the window the game counts it in (0.3 s from the first tap's lift).
constexpr int kTapHoldSteps = 5;
constexpr int kDoubleTapGapSteps = 8;
static_assert(kDoubleTapGapSteps * eng::Engine::kStep < eng::TapCounter::kMaxDelay);

bool topIs(const char* name) {
  auto top = fl::SceneManager::get().getCurrentScene();
  return top && top->getName() == std::string(name);
}

}  // namespace

std::optional<eng::Vec2> HintBot::cellPoint(CellIndex cell) const {
  auto& ctx = play::playContext();
  if (!ctx.vantorEngine || !ctx.vantorEngine->layer || !ctx.puzzleContext) return std::nullopt;
  const Point p = ctx.puzzleContext->geometry.getPiecePos(cell.row, cell.col);
  return ctx.vantorEngine->layer->worldToWnd(p.x, p.y);
}

// With kDragSteps at 6, a drag from x 100 to x 160 queues a down at 100, moves at 110, 120 and on
// to 160, and an up at 160: eight entries, so eight calls of act(). Nothing is queued when either
// cell has no window point.
void HintBot::plan(CellIndex from, CellIndex to) {
  auto a = cellPoint(from), b = cellPoint(to);
  if (!a || !b) return;
  pending_.push_back(Touch{eng::TouchPhase::Down, *a});
  for (int i = 1; i <= kDragSteps; ++i)
    pending_.push_back(
        Touch{eng::TouchPhase::Move,
              {a->x + (b->x - a->x) * i / kDragSteps, a->y + (b->y - a->y) * i / kDragSteps}});
  pending_.push_back(Touch{eng::TouchPhase::Up, *b});
}

void HintBot::planWait(int steps) {
  pending_.insert(pending_.end(), steps, std::nullopt);
}

void HintBot::planTap(eng::Vec2 at) {
  pending_.push_back(Touch{eng::TouchPhase::Down, at});
  planWait(kTapHoldSteps);
  pending_.push_back(Touch{eng::TouchPhase::Up, at});
}

// The queue gets 22 entries: 7 for a tap (down, 5 waits, up), 8 waits between the taps, and 7
// again.
void HintBot::planDoubleTap(CellIndex at) {
  auto p = cellPoint(at);
  if (!p) return;
  planTap(*p);
  planWait(kDoubleTapGapSteps);
  planTap(*p);
}

std::optional<CellIndex> HintBot::tutorialPowerupCell() {
  // The cell the last step points at; the board may hold other power-ups, which it refuses.
  auto& tut = play::playContext().tut;
  if (!tut || !tut->isStep3() || tut->info.indices.size() < 3 || tut->info.indices[2].empty())
    return std::nullopt;
  return tut->info.indices[2].front();
}

// True means the tutorial has the turn, even when nothing was queued: act() then sets no pause and
// looks again at the next step. False, when there is no tutorial handler, leads to the pause.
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
  else if (auto powerup = tutorialPowerupCell())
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

bool HintBot::answerQuestion(const BotChoices& choices) {
  const auto answer = answerToDialogOnTop(choices);
  if (!answer) return false;
  if (answer->kind == BotAnswer::Kind::BackKey)
    shell::appDelegate().androidBackButtonPressed();
  else
    planTap(answer->at);
  pause_ = kStepsBetweenMoves;
  return true;
}

std::optional<CellIndex> HintBot::powerupFrom(int first) {
  const BoardView board = play::playContext().vantorEngine->coreEngine->view();
  for (int i = 0; i < BOARD_ROWS * BOARD_COLS; ++i) {
    // The modulo brings a start past the last cell back to the first, so nextStuckPowerup_ may
    // equal the number of cells.
    const int at = (first + i) % (BOARD_ROWS * BOARD_COLS);
    if (isPowerup(board.value(at / BOARD_COLS, at % BOARD_COLS)))
      return CellIndex(at / BOARD_COLS, at % BOARD_COLS);
  }
  return std::nullopt;
}

bool HintBot::planPowerupTap() {
  // exchange clears the flag as it reads it: the look after a power-up tap is refused here and
  // falls to the hinted move, and the one after that may tap again.
  if (!tapsPowerups_ || std::exchange(tappedLast_, false)) return false;
  const auto cell = powerupFrom(0);
  if (!cell) return false;
  planDoubleTap(*cell);
  tappedLast_ = true;
  ++powerupTaps_;
  return true;
}

bool HintBot::planPowerupWithoutAMove() {
  // Each time the next one along: a piece a double tap does not set off cannot hold the bot.
  const auto cell = powerupFrom(nextStuckPowerup_);
  if (!cell) return false;
  nextStuckPowerup_ = cell->row * BOARD_COLS + cell->col + 1;
  planDoubleTap(*cell);
  return true;
}

void HintBot::act(const BotChoices& choices) {
  if (!pending_.empty()) {
    const std::optional<Touch> t = pending_.front();
    pending_.erase(pending_.begin());
    if (t) touch_(t->phase, t->at.x, t->at.y);
    // A plan counts as one move when its last entry goes out, so a double tap or a tap on a dialog
    // button counts too.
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
  if (answerQuestion(choices)) return;
  auto& ctx = play::playContext();
  if (!topIs(shell::GAME_SCENE) || !ctx.vantorEngine || !ctx.vantorEngine->isStateReady()) return;
  // During the first tutorial no hinted move is tried, even when its step gives nothing to do.
  // Otherwise the order decides: a power-up tap if one is due, then the hint, then a power-up when
  // there is no hint.
  if (ctx.vantorEngine->isShowingFirstTutorial()
          ? planTutorialStep()
          : planPowerupTap() || planHintedMove() || planPowerupWithoutAMove())
    return;
  pause_ = kStepsBetweenMoves;  // no move now: look again a little later
}

}  // namespace vantor
