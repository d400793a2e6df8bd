// Seeded bots play each game headless, moves and double taps on special pieces: every settle
// ends, no line stands at rest, no state sticks and the counters return to 0; the same seed and
// moves end on the same board, and that board is pinned per game.
#include "../core/SoakLength.hpp"
#include "ControllerFixture.hpp"

#include <cinttypes>
#include <cstdio>

namespace vantor::testing {
namespace {

std::vector<int> boardValues(Vantor& core) {
  std::vector<int> v;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      v.push_back(core.cell(r, c).value);
  return v;
}

template <class E>
class Bot : public ControllerFixture<E> {
 public:
  Bot(EngineType engine, uint64_t seed) : ControllerFixture<E>(engine, seed), dice(seed) {
    this->level->mode = GAME_MODE_ARCADE;
    this->level->level = 12;  // the slider game may lock pieces now
    this->setPlayableBoard(engine);
  }
  void TestBody() override {}

  // The board at rest holds nothing over from the last move.
  void expectClean(int move) {
    SCOPED_TRACE(::testing::Message() << "move " << move);
    Vantor& core = this->core();
    EXPECT_FALSE(this->lineStands());
    EXPECT_EQ(core.pendingCountsTotal(), 0);
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c) {
        const Cell& cl = core.cell(r, c);
        EXPECT_TRUE(cl.isReady()) << r << "," << c;
        ASSERT_TRUE(cl.piece);
        EXPECT_FALSE(cl.piece->fakePiece);
        EXPECT_EQ(cl.piece->index, CellIndex(r, c));
      }
    EXPECT_EQ(core.powerupSprites().size(), 0u);
  }
  // Now and then a double tap on a special piece, when the board holds one.
  bool doubleTapSpecial() {
    std::vector<CellIndex> specials;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c)
        if (this->core().cell(r, c).value > MAX_DESTROYABLE_VAL) specials.emplace_back(r, c);
    if (specials.empty() || dice.range(1, 3) > 1) return false;
    const CellIndex at = specials[dice.range(0, static_cast<int>(specials.size()) - 1)];
    this->engine_->processTouchesDown(this->touch(at.row, at.col));
    this->engine_->processTouchesUp(this->touch(at.row, at.col));
    this->engine_->processTouchesDown(this->touch(at.row, at.col, 2));
    this->engine_->processTouchesUp(this->touch(at.row, at.col, 2));
    ++doubleTaps;
    return true;
  }
  // Awards of power-ups: no match count.
  int powerupAwards() const {
    int n = 0;
    for (const auto& p : this->level->points)
      n += p.second == 0;
    return n;
  }
  eng::Random dice;
  int doubleTaps = 0;
};

class SwapBot : public Bot<SwapEngine> {
 public:
  explicit SwapBot(uint64_t seed) : Bot(EngineType::Swap, seed) {}
  // A legal exchange mostly, a random neighbour pair sometimes.
  void play() {
    if (doubleTapSpecial()) return;
    CellIndex a, b;
    const auto hint = swap::findHint(core().view());
    if (hint && dice.range(1, 4) > 1) {
      a = hint->first, b = hint->second;
    } else {
      a = CellIndex(dice.range(0, 7), dice.range(0, 6));
      b = dice.range(0, 1) ? CellIndex(a.row, a.col + 1)
                           : CellIndex(a.row < 7 ? a.row + 1 : a.row - 1, a.col);
    }
    const bool drag = dice.range(0, 1);
    engine_->processTouchesDown(touch(a.row, a.col));
    if (drag) {
      engine_->processTouchesMove(touch(b.row, b.col));
      engine_->processTouchesUp(touch(b.row, b.col));
    } else {
      engine_->processTouchesUp(touch(a.row, a.col));
      engine_->processTouchesDown(touch(b.row, b.col));
      engine_->processTouchesUp(touch(b.row, b.col));
    }
  }
};

class SliderBot : public Bot<SliderEngine> {
 public:
  explicit SliderBot(uint64_t seed) : Bot(EngineType::Slider, seed) {}
  // A proposed slide mostly, a random line and distance sometimes.
  void play() {
    if (doubleTapSpecial()) return;
    const double w = ctx->geometry.BOARD_CELL_WIDTH;
    CellIndex from;
    double dx = 0, dy = 0;
    const auto hint = slider::showSlideModeHint(core().view());
    if (hint && dice.range(1, 4) > 1) {
      from = hint->index;
      dx = (hint->desIndex.col - hint->index.col) * w;
      dy = (hint->desIndex.row - hint->index.row) * w;
    } else {
      from = CellIndex(dice.range(0, 7), dice.range(0, 7));
      const double d = dice.range(-9, 9) * w / 2;
      (dice.range(0, 1) ? dx : dy) = d == 0 ? w : d;
    }
    Point p = at(from.row, from.col);
    engine_->processTouchesDown(touchAt(p));
    const int steps = 4 * (1 + static_cast<int>((std::abs(dx) + std::abs(dy)) / w));
    for (int i = 0; i < steps; ++i) {
      p.x += dx / steps;
      p.y += dy / steps;
      engine_->processTouchesMove(touchAt(p));
    }
    engine_->processTouchesUp(touchAt(p));
  }
};

template <class B>
void soak(uint64_t seed, int moves) {
  B bot(seed);
  for (int i = 0; i < moves; ++i) {
    bot.play();
    ASSERT_TRUE(bot.runUntilRest()) << "move " << i << " never settled";
    bot.expectClean(i);
    if (::testing::Test::HasFailure()) return;
  }
  // The bot really played: lines were made and some moves missed.
  EXPECT_GT(bot.level->points.size(), static_cast<size_t>(moves / 2));
  EXPECT_GT(bot.combo->misses, 0);
  EXPECT_GT(bot.doubleTaps, 0);
  EXPECT_GT(bot.powerupAwards(), 0);
}

// VANTOR_SOAK_MOVES and VANTOR_SOAK_SEED make these long runs (SoakLength.hpp).
TEST(ControllerSoak, SwapGame) {
  for (const auto [seed, moves] : soakRuns({3, 11}, 200)) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    soak<SwapBot>(seed, moves);
  }
}

TEST(ControllerSoak, SliderGame) {
  for (const auto [seed, moves] : soakRuns({5, 13}, 200)) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    soak<SliderBot>(seed, moves);
  }
}

// Seed 108 left a wildcard earned in the bottom row under two pieces of one colour at move 479.
TEST(ControllerSoak, SliderGameSeed108) {
  soak<SliderBot>(108, 500);
}

// The final board, and how many power-ups went off on the way.
template <class B>
std::pair<std::vector<int>, int> finalBoard(uint64_t seed, int moves) {
  B bot(seed);
  for (int i = 0; i < moves; ++i) {
    bot.play();
    if (!bot.runUntilRest()) return {};
  }
  return {boardValues(bot.core()), bot.powerupAwards()};
}

TEST(ControllerSoak, TheSameSeedAndMovesEndOnTheSameBoard) {
  const auto swap1 = finalBoard<SwapBot>(21, 60);
  EXPECT_FALSE(swap1.first.empty());
  EXPECT_GT(swap1.second, 0) << "the replay covers power-ups";
  EXPECT_EQ(swap1, finalBoard<SwapBot>(21, 60));
  const auto slider1 = finalBoard<SliderBot>(21, 60);
  EXPECT_FALSE(slider1.first.empty());
  EXPECT_GT(slider1.second, 0) << "the replay covers power-ups";
  EXPECT_EQ(slider1, finalBoard<SliderBot>(21, 60));
}

// FNV-1a over the final board and the power-up count. Replaying a seed twice cannot see a change
// that shifts every run alike (a range mapping, a reordered draw, another standard library); a
// pinned value can.
uint64_t boardHash(const std::pair<std::vector<int>, int>& board) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int v) {
    for (int i = 0; i < 4; ++i) {
      h ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
      h *= 1099511628211ull;
    }
  };
  for (int v : board.first)
    mix(v);
  mix(board.second);
  return h;
}

std::string howToUpdate(const char* game, const char* constant, uint64_t hash) {
  char text[512];
  std::snprintf(text, sizeof text,
                "The seeded %s game (seed 21, 60 moves) ended on another board. If a rules change "
                "meant to change what a seed plays, set %s in %s to 0x%016" PRIx64
                "; if not, something now shifts every seeded game alike.",
                game, constant, __FILE__, hash);
  return text;
}

constexpr uint64_t kSwapBoardHash = 0x87a2bcab42fbc015;
constexpr uint64_t kSliderBoardHash = 0x2e7bcb7de5516a31;

TEST(ControllerSoak, TheSeededGamesEndOnThePinnedBoards) {
  const uint64_t swap = boardHash(finalBoard<SwapBot>(21, 60));
  EXPECT_EQ(swap, kSwapBoardHash) << howToUpdate("swap", "kSwapBoardHash", swap);
  const uint64_t slider = boardHash(finalBoard<SliderBot>(21, 60));
  EXPECT_EQ(slider, kSliderBoardHash) << howToUpdate("slider", "kSliderBoardHash", slider);
}

}  // namespace
}  // namespace vantor::testing
