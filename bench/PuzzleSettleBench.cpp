// Speed of one move played to rest: the exchange, its matches, the earned piece and every
// cascade and refill after it, and one power-up with the cascade it leaves.
#include <benchmark/benchmark.h>

#include "puzzle/rules/BoardFill.hpp"
#include "puzzle/rules/InstantPlay.hpp"
#include "puzzle/rules/SwapRules.hpp"

using namespace vantor;

namespace {

BoardView dealt(StreamRandom& rng) {
  BoardView b;
  fillBoard(b, rng);
  return b;
}

void BM_SettleOneSwapWithCascade(benchmark::State& state) {
  eng::Random source(42);
  StreamRandom rng(source);
  RuleContext ctx;
  const BoardView start = dealt(rng);
  const auto hint = swap::findHint(start);
  if (!hint) {
    state.SkipWithError("no move on the dealt board");
    return;
  }
  for (auto _ : state) {
    BoardView b = start;
    SpecialQueue queue;
    std::swap(b.at(hint->first), b.at(hint->second));
    SettleResult r = settleBoard(b, queue, ctx, rng);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SettleOneSwapWithCascade);

void BM_NukeAndRefill(benchmark::State& state) {
  eng::Random source(7);
  StreamRandom rng(source);
  RuleContext ctx;
  BoardView start = dealt(rng);
  start.at(4, 4).value = NUKE_PIECE_VALUE;
  for (auto _ : state) {
    BoardView b = start;
    SpecialQueue queue;
    benchmark::DoNotOptimize(firePowerupAt(b, CellIndex(4, 4), rng));
    SettleResult r = settleBoard(b, queue, ctx, rng);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_NukeAndRefill);

}  // namespace
