/*
 * Checks the tweens a Prop starts on its own attributes, and the curves that drive attributes of
 * several props at once. Seeks and moves both work by adding a share of their distance on each
 * step, which lets them overlap on one attribute. An AnimCurve maps time to a value, and a
 * CurveAnimator writes that value to every target as the engine steps.
 */
#include <gtest/gtest.h>

#include "eng/gfx/AnimCurve.hpp"
#include "eng/gfx/CurveAnimator.hpp"
#include "eng/gfx/IndexedQuadDeck.hpp"
#include "eng/gfx/Prop.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::Attr;
using eng::Ease;

class AttrActions : public vantor::testing::GfxFixture {};

TEST_F(AttrActions, SeekTakesItsDeltaAtFirstUpdateAndEndsExactlyOnTarget) {
  auto p = eng::Prop::make();
  p->setLoc(0.1, 0);
  auto seek = p->seekLoc(1.0 / 3.0, 7.7, 0.05, Ease::EaseOut);
  p->setLoc(0.3, 0);  // before the first update: the seek starts from here
  engine().step(1);
  EXPECT_GT(p->loc().x, 0.3);
  engine().step(2);
  // Compared exactly, because 1/3 has no exact binary form and a sum of small additions could miss
  // it by a rounding error. The last step has to land on the target itself.
  EXPECT_EQ(p->loc().x, 1.0 / 3.0);
  EXPECT_EQ(p->loc().y, 7.7);
  EXPECT_FALSE(seek->isActive());
}

TEST_F(AttrActions, MovesAndSeeksComposeAdditively) {
  auto p = eng::Prop::make();
  p->moveLoc(10, 0, 0.1, Ease::Linear);
  p->moveLoc(5, 0, 0.05, Ease::Smooth);
  engine().step(6);
  EXPECT_NEAR(p->loc().x, 15, 1e-9);

  auto q = eng::Prop::make();
  // The seek alone would end at 3; the move running beside it adds 1, which gives 4.
  q->seekAttr(Attr::SCL_X, 3, 0.1, Ease::Linear);
  q->moveAttr(Attr::SCL_X, 1, 0.1, Ease::Linear);
  engine().step(6);
  EXPECT_NEAR(q->scl().x, 4, 1e-9);
}

TEST_F(AttrActions, EveryEaseEndsOnItsEndpoints) {
  for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::SoftEaseIn, Ease::SharpEaseIn,
                 Ease::SoftEaseOut, Ease::SharpEaseOut, Ease::Smooth}) {
    auto p = eng::Prop::make();
    p->setColor(1, 1, 1, 1);
    p->seekColor({0, 0.25, 2, 0}, 0.1, e);
    // One step of six: the alpha must have left 1 but not yet reached 0 under any of the eases.
    engine().step(1);
    EXPECT_LT(p->color().a, 1);
    EXPECT_GT(p->color().a, 0);
    engine().step(5);
    EXPECT_EQ(p->color(), (eng::Color{0, 0.25, 2, 0}));  // unclamped while stored
  }
}

TEST_F(AttrActions, TweenOfAGonePropChangesNothingAndEnds) {
  auto p = eng::Prop::make();
  auto rot = p->seekRot(90, 0.05);
  // The tween does not keep the prop alive, so it has to find its target gone on the next update.
  p.reset();
  engine().step(3);
  EXPECT_FALSE(rot->isActive());
}

TEST(AnimCurve, StepModeHoldsEachKeyAndLinearInterpolates) {
  eng::AnimCurve c;
  // The keys are added out of order on purpose; the curve must sort them by time. Before the first
  // key and after the last it holds their values.
  c.addKey(0.2, 3);
  c.addKey(0, 1);
  c.addKey(0.1, 2);
  EXPECT_EQ(c.valueAt(-1), 1);
  EXPECT_DOUBLE_EQ(c.valueAt(0.05), 1.5);
  EXPECT_EQ(c.valueAt(9), 3);
  c.setStepMode(true);
  EXPECT_EQ(c.valueAt(0.05), 1);
  // In step mode a key counts from its own time on, the exact moment included.
  EXPECT_EQ(c.valueAt(0.1), 2);
  EXPECT_EQ(c.valueAt(0.19), 2);
  EXPECT_DOUBLE_EQ(c.length(), 0.2);
}

// A 3-frame animation at 2 steps a frame: frames 1,1,2,2,3,3 then (looping) 1 again.
TEST_F(AttrActions, CurveAnimatorDrivesIndexOfEveryTargetAndLoops) {
  auto curve = eng::AnimCurve::make();
  curve->setStepMode(true);
  const double frame = 2 * eng::Engine::kStep;
  for (int i = 0; i < 3; ++i)
    curve->addKey(i * frame, i + 1);
  curve->addKey(3 * frame, 3);  // the last frame shows as long as the others
  auto a = eng::Prop::make();
  auto b = eng::Prop::make();
  auto anim = eng::CurveAnimator::make(curve, Attr::INDEX, eng::CurveAnimator::Mode::Loop);
  anim->addTarget(a);
  anim->addTarget(b);
  anim->start();
  // Starting applies the curve at time 0 at once, so the targets never show a stale index before
  // the first step.
  EXPECT_EQ(a->index(), 1);
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    engine().step();
    seen.push_back(a->index());
    EXPECT_EQ(a->index(), b->index());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3, 3, 1, 1}));

  anim->setMode(eng::CurveAnimator::Mode::PlayOnce);
  bool done = false;
  anim->setOnComplete([&] { done = true; });
  // Starting again plays from the beginning. Six steps cover the whole curve, and the last key's
  // value stays on the target.
  anim->start();
  engine().step(6);
  EXPECT_TRUE(done);
  EXPECT_EQ(a->index(), 3);
}

}  // namespace
