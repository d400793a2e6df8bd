// The power-ups that send projectiles: seekers, the large bomb's bombers and the board blasts'
// blaster.
#include <cmath>

#include "base/Geometry.hpp"
#include "eng/core/Random.hpp"
#include "puzzle/core/Vantor.hpp"

namespace vantor {

// Sends a prop in a straight line between two cell centres, turned towards its target. The time
// follows the distance, so far targets are reached later: 3 rows and 4 columns away on 76-unit
// cells is 380 units. onArrive gets null if the prop has gone by then.
std::shared_ptr<eng::Prop> Vantor::launch(
    EffectSpriteKind kind, CellIndex from, CellIndex to,
    std::function<void(const std::shared_ptr<eng::Prop>&)> onArrive) {
  const Point a = centreOf(from), b = centreOf(to);
  auto prop = powerupSprites_->place(kind, a, base::calcAngleRotation(a.x, a.y, b.x, b.y));
  if (prop) prop->setPriority(PIECE_EFFECT_LAYER_LEVEL);
  const double seconds =
      env_->geometry().moveDuration(std::hypot(b.x - a.x, b.y - a.y), SEEKER_SPEED);
  powerupSprites_->moveTo(prop, b, seconds, eng::Ease::Linear,
                          [weak = std::weak_ptr<eng::Prop>(prop), onArrive = std::move(onArrive)] {
                            onArrive(weak.lock());
                          });
  return prop;
}

// The piece is destroyed before the view is taken, so the targets are drawn from the board as it
// stands afterwards. The count is drawn before the targets from the same generator; swapping the
// two would change what a seed gives.
void Vantor::activateSeekerPiece(CellIndex index) {
  cell(index).destroy(*this, 0);
  const int wanted = drawSeekerCount(random());
  const CellList targets = drawTargets(view(), index, wanted, random());
  // With nothing to seek the power-up still reports, so the refill follows.
  if (targets.empty()) {
    reportPowerup(0);
    return;
  }
  // All arrows of this activation share one run, which lives until the last of their callbacks is
  // released.
  auto run = std::make_shared<SeekerRun>();
  for (CellIndex t : targets) {
    launch(EffectSpriteKind::TargetSeeker, index, t,
           [self = weak_from_this(), run, t](const std::shared_ptr<eng::Prop>& arrow) {
             if (auto core = self.lock()) core->seekerReachedTarget(*run, t, arrow);
           });
    if (context_->sounds) {
      // The sound draws from the cosmetic stream, so playing or muting it does not shift the draws
      // that decide the game. Dividing by 10.0 keeps the fraction: 3 gives 0.3.
      const int d = eng::random(eng::Stream::Cosmetic).range(1, 10);
      context_->vantorAudio().playShootBoltSound(1, d / 10.0);
    }
    ++run->seekersCount;
  }
  // The counts are complete only here, so no arrow may arrive before this function has returned.
  run->numSeekers = static_cast<int>(targets.size());
}

// With three targets the count goes 3, 2, 1, 0 and the last arrival reports 3. A target that is no
// longer ready is left alone but still counted.
void Vantor::seekerReachedTarget(SeekerRun& run, CellIndex target,
                                 const std::shared_ptr<eng::Prop>& arrow) {
  Cell& t = cell(target);
  if (t.isReady()) t.destroy(*this, t.value);
  powerupSprites_->remove(arrow);
  // Counted per activation: two seeker pieces in flight at once each report once.
  if (--run.seekersCount == 0) reportPowerup(run.numSeekers);
}

// Unlike the seekers there is no shared count: each bomber ends in a blast of its own, which
// reports through its own events. Only the case without targets is reported here.
void Vantor::explodeLargeBomb(CellIndex index) {
  if (context_->sounds) context_->vantorAudio().playBombExplodeSound();
  cell(index).destroy(*this, 0);
  const CellList targets = drawTargets(view(), index, BOMBER_COUNT, random());
  if (targets.empty()) {
    reportPowerup(0);
    return;
  }
  for (CellIndex t : targets) {
    launch(EffectSpriteKind::Bomber, index, t,
           [self = weak_from_this(), t](const std::shared_ptr<eng::Prop>& b) {
             if (auto core = self.lock()) core->bomberReachedTarget(t, b);
           });
    if (context_->sounds) context_->vantorAudio().playZapSound(1, 0);
  }
}

// The value has to change before blastBomb is called, since that copies the board as its first
// step and must find a bomb at the target.
void Vantor::bomberReachedTarget(CellIndex target, const std::shared_ptr<eng::Prop>& bomber) {
  powerupSprites_->remove(bomber);
  Cell& c = cell(target);
  if (c.isReady()) {
    // The target becomes a bomb; what it was before is not counted as a rock.
    c.value = BOMB_PIECE_VALUE;
    blastBomb(target, true);
  } else {
    // A target in motion or already gone is left alone; the ready cells around it still go.
    blastBomb(target, false);
  }
}

// The target depends on the blast's value alone; the index only says where the blaster starts. The
// activating state taken here is held until boardBlastComplete.
void Vantor::activateBoardBlast(CellIndex index, int value) {
  takePowerupState();
  if (context_->sounds) context_->vantorAudio().playShootBoltSound(1, 0);
  cell(index).destroy(*this, 0);
  launch(EffectSpriteKind::TargetSeeker, index, boardBlastTarget(value),
         [self = weak_from_this(), value](const std::shared_ptr<eng::Prop>& blaster) {
           if (auto core = self.lock()) core->blasterReachedTarget(value, blaster);
         });
  if (context_->sounds) context_->vantorAudio().playBoardBlastSound(1, 0);
}

void Vantor::blasterReachedTarget(int value, const std::shared_ptr<eng::Prop>& blaster) {
  powerupSprites_->remove(blaster);
  BoardView v = view();
  const BoardBlastWalk walk = walkBoardBlast(v, value);
  // The whole walk is flagged before its first timer is set, so cells due late are claimed from
  // the start.
  for (const TimedCell& s : walk.steps)
    cell(s.cell).isDestroying = true;
  for (const TimedCell& s : walk.steps)
    scope().after(s.at, [self = weak_from_this(), i = s.cell] {
      if (auto core = self.lock()) core->destroyTaken(i);
    });
  // The ending needs only the number of steps, so that is captured instead of the list.
  scope().after(walk.completeAt,
                [self = weak_from_this(), n = static_cast<int>(walk.steps.size())] {
                  if (auto core = self.lock()) core->boardBlastComplete(n);
                });
}

void Vantor::boardBlastComplete(int count) {
  if (state == VANTOR_STATE_ACTIVATING_POWERUP) state = VANTOR_STATE_READY;
  reportPowerup(count);
}

}  // namespace vantor
