/*
 * Sets up a board core with recording services and reads back what a power-up did to it. A test
 * lays the colour board, puts power-ups on it and fires them; the helpers then turn recorded
 * effects and layer sprites into cells, values and counts. The effects record grows until a test
 * clears it, so one that fires several times must empty it between cases.
 */
#include "PowerupFixture.hpp"

#include "puzzle/variants/VantorSlider.hpp"

namespace vantor::testing {

PowerupFixture::PowerupFixture(EngineType engine) {
  ctx = std::make_shared<PuzzleContext>();
  ctx->engineType = engine;
  ctx->sounds = sounds;
  ctx->effects = effects;
  ctx->random = random;
  if (engine == EngineType::Slider)
    core = std::make_shared<VantorSlider>(ctx);
  else
    core = std::make_shared<VantorSwap>(ctx);
  layer = eng::Layer::make();
  core->init(layer, 3, delegate);
}

// Values step by 1 along a row and by 2 down a column, modulo 7, so no two neighbours match and no
// line stands by chance: (0, 0) is 1, (0, 1) is 2, (1, 0) is 3.
void PowerupFixture::setColourBoard() {
  core->resetBoard(false);
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      put(r, c, (2 * r + c) % 7 + 1);
  core->state = VANTOR_STATE_READY;
}

// The value is kept on the cell and the index and position on the piece; all must agree, or
// lookups by place would miss it.
void PowerupFixture::put(int row, int col, int value, int colorValue) {
  Cell& cl = core->cell(row, col);
  cl.reset();
  cl.piece = createPiece(core->env(), value, 1, colorValue);
  cl.piece->colorValue = colorValue;
  cl.piece->index = CellIndex(row, col);
  const Point p = ctx->geometry.getPiecePos(row, col);
  cl.piece->setPosition(p.x, p.y);
  cl.value = value;
}

int PowerupFixture::readyCells() const {
  int n = 0;
  for (int r = 0; r < BOARD_ROWS; ++r)
    for (int c = 0; c < BOARD_COLS; ++c)
      n += core->cell(r, c).isReady();
  return n;
}

// Lists cells in the order they were destroyed. The exact comparison of doubles works because an
// effect played at a cell's centre carries the very numbers getPiecePos returns; one played
// elsewhere is left out.
std::vector<CellIndex> PowerupFixture::destroyedCells() const {
  std::vector<CellIndex> out;
  for (const RecordingBoardEffects::Call& call : effects->calls) {
    if (call.name != "pieceDestroy") continue;
    for (int r = 0; r < BOARD_ROWS; ++r)
      for (int c = 0; c < BOARD_COLS; ++c) {
        const Point p = ctx->geometry.getPiecePos(r, c);
        if (p.x == call.x && p.y == call.y) out.push_back(CellIndex(r, c));
      }
  }
  return out;
}

std::vector<int> PowerupFixture::destroyEffectValues() const {
  std::vector<int> out;
  for (const RecordingBoardEffects::Call& call : effects->calls)
    if (call.name == "pieceDestroy") out.push_back(call.specialVal);
  return out;
}

// Other kinds of prop on the layer fail the cast and are skipped.
int PowerupFixture::spritesNamed(const std::string& name) const {
  int n = 0;
  for (const auto& prop : layer->sortedProps())
    if (auto p = std::dynamic_pointer_cast<PieceProp>(prop)) n += p->frame == name;
  return n;
}

}  // namespace vantor::testing
