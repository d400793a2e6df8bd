// Speed of the puzzle rules on the hot paths: match tests, the whole-board sweep (with and
// without its run pre-scan), the fill and the deal of a playable board, the move tests and hint
// searches as the mean over random settled boards and on boards without a move (their worst case).
#include <benchmark/benchmark.h>

#include <vector>

#include "puzzle/rules/BoardFill.hpp"
#include "puzzle/rules/MatchFinder.hpp"
#include "puzzle/rules/Shuffle.hpp"
#include "puzzle/rules/SliderRules.hpp"
#include "puzzle/rules/SwapRules.hpp"

using namespace vantor;

namespace {

BoardView fromRows(const char* const rows[8]) {
  BoardView b;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      char ch = rows[r][c];
      b.at(r, c).value = static_cast<int16_t>(ch == 'W' ? MULTI_COLOR_PIECE_VALUE : ch - '0');
    }
  return b;
}

BoardView settledBoard() {
  eng::Random source(42);
  StreamRandom rng(source);
  BoardView b;
  fillBoard(b, rng);
  return b;
}

// Many random settled boards (no match; a move or not), so a benchmark reports the mean over
// where the scans stop rather than one board's luck.
const std::vector<BoardView>& settledBoards() {
  static const std::vector<BoardView> boards = [] {
    eng::Random source(1234);
    StreamRandom rng(source);
    std::vector<BoardView> v(512);
    for (BoardView& b : v)
      fillBoard(b, rng);
    return v;
  }();
  return boards;
}

// Runs `f` over the settled boards in turn.
template <class F>
void overSettledBoards(benchmark::State& state, F f) {
  const auto& boards = settledBoards();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(boards[i]));
    i = (i + 1) % boards.size();
  }
}

BoardView wildcardDense() {
  const char* rows[8] = {"1W2W3W4W", "W5W6W7W1", "2W3W4W5W", "W6W7W1W2",
                         "3W4W5W6W", "W7W1W2W3", "4W5W6W7W", "W1W2W3W4"};
  return fromRows(rows);
}

BoardView swapNoMove() {
  const char* rows[8] = {"12341234", "34123412", "12341234", "34123412",
                         "12341234", "34123412", "12341234", "34123412"};
  return fromRows(rows);
}

BoardView sliderNoMove(int locks) {
  const char* rows[8] = {"12345671", "34567123", "56712345", "71234567",
                         "12345671", "34567123", "56712345", "71234567"};
  BoardView b = fromRows(rows);
  for (int i = 0; i < locks; ++i)
    b.at((i * 3) % 8, (i * 5 + i / 8) % 8).locked = true;
  return b;
}

void BM_findMatch(benchmark::State& state, BoardView b) {
  int i = 0;
  for (auto _ : state) {
    auto f = findMatch(b, CellIndex((i >> 3) & 7, i & 7), 3);
    benchmark::DoNotOptimize(f);
    ++i;
  }
}
void BM_checkMatch(benchmark::State& state, BoardView b) {
  int i = 0;
  for (auto _ : state) {
    auto m = checkMatch(b, CellIndex((i >> 3) & 7, i & 7), 3);
    benchmark::DoNotOptimize(m);
    ++i;
  }
}
BENCHMARK_CAPTURE(BM_findMatch, plain, settledBoard());
BENCHMARK_CAPTURE(BM_findMatch, wildcardDense, wildcardDense());
BENCHMARK_CAPTURE(BM_checkMatch, plain, settledBoard());
BENCHMARK_CAPTURE(BM_checkMatch, wildcardDense, wildcardDense());

// The whole-board sweep with its run pre-scan, and the plain sweep that searches every cell.
void BM_checkMatchesSweep(benchmark::State& state) {
  overSettledBoards(state, [](BoardView b) {
    return checkMatches(b, 3, [](BoardView&, const MatchedObject&) {});
  });
}
void BM_checkMatchesSweepPlain(benchmark::State& state) {
  overSettledBoards(state, [](const BoardView& b) {
    bool found = false;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        found |= !b.at(r, c).isEmpty() && checkMatch(b, CellIndex(r, c), 3).has_value();
    return found;
  });
}
void BM_hasAnyMatch(benchmark::State& state) {
  overSettledBoards(state, [](const BoardView& b) { return hasAnyMatch(b, 3); });
}
BENCHMARK(BM_checkMatchesSweep);
BENCHMARK(BM_checkMatchesSweepPlain);
BENCHMARK(BM_hasAnyMatch);

void BM_fillBoard(benchmark::State& state) {
  eng::Random source(7);
  StreamRandom rng(source);
  BoardView b;
  for (auto _ : state) {
    fillBoard(b, rng);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_fillBoard);

// Dealing a playable board: a fresh fill without a match and with at least one move.
void BM_dealPlayableBoard(benchmark::State& state, EngineType engine) {
  eng::Random source(11);
  StreamRandom rng(source);
  BoardView b;
  for (auto _ : state) {
    dealFreshPlayableBoard(b, engine, rng);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK_CAPTURE(BM_dealPlayableBoard, swap, EngineType::Swap);
BENCHMARK_CAPTURE(BM_dealPlayableBoard, slider, EngineType::Slider);

// Move tests and hints: the mean over random settled boards, and the worst case of a board
// without a move (every pattern of every cell tried).
void BM_swapMoveTest(benchmark::State& state) {
  overSettledBoards(state, [](const BoardView& b) { return swap::checkAvailableMoves(b); });
}
void BM_swapMoveTestNoMove(benchmark::State& state) {
  BoardView b = swapNoMove();
  for (auto _ : state)
    benchmark::DoNotOptimize(swap::checkAvailableMoves(b));
}
void BM_sliderMoveTest(benchmark::State& state) {
  overSettledBoards(state, [](const BoardView& b) { return slider::checkAvailableMoves(b); });
}
void BM_sliderMoveTestNoMove(benchmark::State& state) {
  BoardView b = sliderNoMove(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(slider::checkAvailableMoves(b));
}
BENCHMARK(BM_swapMoveTest);
BENCHMARK(BM_swapMoveTestNoMove);
BENCHMARK(BM_sliderMoveTest);
BENCHMARK(BM_sliderMoveTestNoMove)->Arg(0)->Arg(5)->Arg(30);

void BM_swapHint(benchmark::State& state) {
  overSettledBoards(state, [](const BoardView& b) { return swap::findHint(b); });
}
void BM_swapHintNoMove(benchmark::State& state) {
  BoardView b = swapNoMove();
  for (auto _ : state)
    benchmark::DoNotOptimize(swap::findHint(b));
}
void BM_sliderHint(benchmark::State& state) {
  overSettledBoards(state, [](const BoardView& b) { return slider::showSlideModeHint(b); });
}
void BM_sliderHintNoMove(benchmark::State& state) {
  BoardView b = sliderNoMove(0);
  for (auto _ : state)
    benchmark::DoNotOptimize(slider::showSlideModeHint(b));
}
BENCHMARK(BM_swapHint);
BENCHMARK(BM_swapHintNoMove);
BENCHMARK(BM_sliderHint);
BENCHMARK(BM_sliderHintNoMove);

}  // namespace
