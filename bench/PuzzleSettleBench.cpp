// Speed of one move played to rest: the exchange, its matches, the earned piece and the cascade
// its refill makes (guaranteed by the scripted draws), and one nuke with the refill after it.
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

// The refill's draws are scripted: the rules source is re-seeded for every iteration with the
// first seed whose refill makes a second match, so each iteration settles the same cascade.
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
  auto settleFrom = [&](uint64_t seed) {
    source.seed(seed);
    BoardView b = start;
    SpecialQueue queue;
    std::swap(b.at(hint->first), b.at(hint->second));
    return settleBoard(b, queue, ctx, rng);
  };
  uint64_t seed = 1;
  while (seed < 10000 && settleFrom(seed).rounds < 2)
    ++seed;
  if (settleFrom(seed).rounds < 2) {
    state.SkipWithError("no seed gives a cascade");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(settleFrom(seed));
  state.counters["refills"] = settleFrom(seed).rounds;
}
BENCHMARK(BM_SettleOneSwapWithCascade);

void BM_NukeAndRefill(benchmark::State& state) {
  eng::Random source(7);
  StreamRandom rng(source);
  RuleContext ctx;
  BoardView start = dealt(rng);
  start.at(4, 4).value = NUKE_PIECE_VALUE;
  for (auto _ : state) {
    source.seed(7);  // the same refill every iteration
    BoardView b = start;
    SpecialQueue queue;
    benchmark::DoNotOptimize(firePowerupAt(b, CellIndex(4, 4), rng));
    SettleResult r = settleBoard(b, queue, ctx, rng);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_NukeAndRefill);

}  // namespace
