// Seeded bots play each game headless: every settle ends, no line stands at rest, no state
// sticks and the counters return to 0; the same seed and moves end on the same board.
#include "ControllerFixture.hpp"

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
    EXPECT_FALSE(this->anyMatch());
    EXPECT_EQ(core.pendingCountsTotal(), 0);
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c) {
        const Cell& cl = core.cell(r, c);
        EXPECT_TRUE(cl.isReady()) << r << "," << c;
        ASSERT_TRUE(cl.piece);
        EXPECT_FALSE(cl.piece->fakePiece);
        EXPECT_EQ(cl.piece->index, CellIndex(r, c));
      }
  }
  eng::Random dice;
};

class SwapBot : public Bot<SwapEngine> {
 public:
  explicit SwapBot(uint64_t seed) : Bot(EngineType::Swap, seed) {}
  // A legal exchange mostly, a random neighbour pair sometimes.
  void play() {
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
}

TEST(ControllerSoak, SwapGame) {
  for (uint64_t seed : {3u, 11u})
    soak<SwapBot>(seed, 200);
}

TEST(ControllerSoak, SliderGame) {
  for (uint64_t seed : {5u, 13u})
    soak<SliderBot>(seed, 200);
}

template <class B>
std::vector<int> finalBoard(uint64_t seed, int moves) {
  B bot(seed);
  for (int i = 0; i < moves; ++i) {
    bot.play();
    if (!bot.runUntilRest()) return {};
  }
  return boardValues(bot.core());
}

TEST(ControllerSoak, TheSameSeedAndMovesEndOnTheSameBoard) {
  const std::vector<int> swap1 = finalBoard<SwapBot>(21, 40);
  EXPECT_FALSE(swap1.empty());
  EXPECT_EQ(swap1, finalBoard<SwapBot>(21, 40));
  const std::vector<int> slider1 = finalBoard<SliderBot>(21, 40);
  EXPECT_FALSE(slider1.empty());
  EXPECT_EQ(slider1, finalBoard<SliderBot>(21, 40));
}

}  // namespace
}  // namespace vantor::testing
