// The power-ups that sweep lines: the cross destroy, the horizontal and vertical line blows and
// the three-row blows with their wave.
#include <algorithm>

#include "base/WLP.hpp"
#include "puzzle/core/Vantor.hpp"

namespace vantor {

namespace {

// Anything that is neither an end nor a centre is drawn as the plain beam, so a new LaserSprite
// value shows as FireLaser until it gets a case here.
EffectSpriteKind laserKind(LaserSprite s) {
  switch (s) {
    case LaserSprite::End:
      return EffectSpriteKind::FireLaserEnd;
    case LaserSprite::Centre:
      return EffectSpriteKind::CenterFireLaser;
    default:
      return EffectSpriteKind::FireLaser;
  }
}

}  // namespace

void Vantor::showLasers(const LaserList& lasers) {
  for (const Laser& l : lasers)
    powerupSprites_->playOnce(laserKind(l.sprite), centreOf(l.cell), l.rotation);
}

// Works in two steps: the cells are planned and flagged now, and destroyed by part 2 once
// plan.destroyAt has passed. The planner works on a BoardView, which holds its own copy of the
// board, so the live cells have to be flagged separately.
void Vantor::activateCrossDestroyPiece(CellIndex index) {
  if (context_->sounds) context_->vantorAudio().playCrossDestroySound();
  BoardView v = view();
  const LaserPlan plan = planCrossDestroy(v, index);
  cell(index).isDestroying = true;
  markTaken(plan.taken);
  showLasers(plan.lasers);
  // The plan ends with this call, so the timer carries its own copy of the list. The weak pointer
  // lets it do nothing if the core has gone by then.
  scope().after(plan.destroyAt, [self = weak_from_this(), taken = plan.taken] {
    if (auto core = self.lock()) core->activateCrossDestroyPiecePart2(taken);
  });
}

void Vantor::activateCrossDestroyPiecePart2(const CellList& taken) {
  // Last taken first: the piece's own cell was taken last.
  for (size_t k = taken.size(); k-- > 0;)
    destroyTaken(taken[k]);
  // This is the planned count: a cell that has emptied since the plan was made is skipped by
  // destroyTaken but still counted.
  reportPowerup(static_cast<int>(taken.size()));
}

void Vantor::activateHorizontalBlowingPiece(CellIndex index) {
  activateLineBlow(index, true);
}

void Vantor::activateVerticalBlowingPiece(CellIndex index) {
  activateLineBlow(index, false);
}

void Vantor::activateLineBlow(CellIndex index, bool horizontal) {
  BoardView v = view();
  const LaserPlan plan = planLineBlow(v, index, horizontal);
  markTaken(plan.taken);
  if (context_->sounds) context_->vantorAudio().playHVBlowingSound();
  showLasers(plan.lasers);
  scope().after(plan.destroyAt, [self = weak_from_this(), taken = plan.taken] {
    if (auto core = self.lock()) core->deleteRowBlowingPiece(taken);
  });
}

// Runs in plan order, unlike the cross destroy, which goes backwards through its list.
void Vantor::deleteRowBlowingPiece(const CellList& taken) {
  for (CellIndex i : taken)
    destroyTaken(i);
  reportPowerup(static_cast<int>(taken.size()));
}

void Vantor::activateLeftBlowingPiece(CellIndex index) {
  activateThreeRowBlow(index, true);
}

void Vantor::activateRightBlowingPiece(CellIndex index) {
  activateThreeRowBlow(index, false);
}

// Each line of the wave has its own start time, and its cells go one after another from there.
// With a line of 3 cells the last goes at line.start + waveDelay(3), and lastAt keeps the latest
// such time over the lines.
void Vantor::activateThreeRowBlow(CellIndex index, bool towardLeft) {
  if (context_->sounds) context_->vantorAudio().playBlowingSound();
  BoardView v = view();
  const ThreeRowPlan plan = planThreeRowBlow(v, index, towardLeft);
  double lastAt = 0;
  for (const WaveLine& line : plan.lines) {
    // Every line is flagged at once, including those whose wave starts later, so their cells stay
    // claimed while they wait.
    markTaken(line.cells);
    if (!line.cells.empty())
      lastAt = std::max(lastAt, line.start + waveDelay(static_cast<int>(line.cells.size())));
  }

  const BoardGeometry& g = env_->geometry();
  const Point from = centreOf(index);
  if (auto wave = powerupSprites_->place(EffectSpriteKind::BlowingWave, from)) {
    // The sprite is used as it is for a leftward wave and mirrored for a rightward one.
    if (!towardLeft) wave->setScl(-wave->scl().x, wave->scl().y);
    // From here to the end of the block this number hides the member function view().
    double view = base::WLP::getViewWidth();
    if (view <= 0) view = BOARD_COLS * g.BOARD_CELL_WIDTH;  // no device profile (headless)
    const double distance = view / 1.5;
    const Point to{from.x + (towardLeft ? -distance : distance), from.y};
    // The move's callback holds the wave weakly, so that it does not keep alive the very prop it
    // is meant to remove.
    std::weak_ptr<eng::Prop> weak = wave;
    powerupSprites_->moveTo(wave, to, g.moveDuration(distance, 0.4), eng::Ease::EaseOut,
                            [sprites = std::weak_ptr<PowerupSprites>(powerupSprites_), weak] {
                              if (auto s = sprites.lock()) s->remove(weak.lock());
                            });
  }

  for (const WaveLine& line : plan.lines)
    scope().after(line.start, [self = weak_from_this(), line] {
      if (auto core = self.lock()) core->deleteHVWaveBlowingPiece(line);
    });
  // Never before the last cell of any line has gone: a main line that found few ready cells must
  // not let the refill that the report starts run while side-line cells still wait.
  scope().after(std::max(plan.reportAt, lastAt), [self = weak_from_this(), count = plan.count] {
    if (auto core = self.lock()) core->deleteThreeRowBlowingPiece(count);
  });
}

void Vantor::deleteHVWaveBlowingPiece(const WaveLine& line) {
  // Cell k goes at waveDelay(k + 1), so the last of n cells goes at waveDelay(n), the figure
  // activateThreeRowBlow uses for lastAt. Change the two together.
  for (size_t k = 0; k < line.cells.size(); ++k)
    scope().after(waveDelay(static_cast<int>(k) + 1), [self = weak_from_this(), i = line.cells[k]] {
      if (auto core = self.lock()) core->destroyTaken(i);
    });
}

void Vantor::deleteThreeRowBlowingPiece(int count) {
  reportPowerup(count);
}

}  // namespace vantor
