/*
 * Checks a prop on its own, without a layer or a drawn frame: how its local transform is built,
 * what it takes from a parent, and which points hit it. World points are taken back into model
 * space and compared with the bounds there, so rotated and mirrored props are hit by their true
 * shape. A transform that can't be inverted gives no model point and therefore no hit.
 */
#include <gtest/gtest.h>

#include "eng/gfx/Prop.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::Prop;

// No texture is needed, since only the rectangle is used here.
std::shared_ptr<Prop> square(double half) {
  auto deck = eng::QuadDeck::make();
  deck->setRect({-half, -half, half, half});
  auto p = Prop::make();
  p->setDeck(deck);
  return p;
}

TEST(PropTransform, LocalOrderIsTranslateRotateScaleUnpivot) {
  auto p = Prop::make();
  p->setLoc(10, 20);
  p->setPivot(1, 0);
  p->setScl(2, 3);
  p->setRot(90);                   // +x turns toward +y
  // (2, 0) less the pivot is (1, 0), scaled (2, 0), turned (0, 2), moved (10, 22). Turning before
  // scaling would use the y scale and give 23.
  auto w = p->modelToWorld(2, 0);  // 1 right of the pivot
  EXPECT_NEAR(w.x, 10, 1e-9);
  EXPECT_NEAR(w.y, 22, 1e-9);
  auto back = p->worldToModel(w.x, w.y);
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->x, 2, 1e-9);
  EXPECT_NEAR(back->y, 0, 1e-9);
}

TEST(PropTransform, ParentCarriesTransformAndColourButNotVisibility) {
  auto parent = Prop::make();
  parent->setLoc(100, 50, 1);
  parent->setScl(2, 2);
  parent->setColor(0.5, 1, 1, 0.5);
  parent->setVisible(false);
  auto child = Prop::make();
  child->setLoc(10, 0, 2);
  child->setColor(1, 0.5, 1, 1);
  ASSERT_TRUE(child->setParent(parent));
  auto loc = child->getWorldLoc();
  // 100 + 2 * 10; the parent's scale applies to the child's offset. z is simply added, 1 + 2.
  EXPECT_DOUBLE_EQ(loc.x, 120);
  EXPECT_DOUBLE_EQ(loc.y, 50);
  EXPECT_DOUBLE_EQ(loc.z, 3);
  EXPECT_EQ(child->worldColor(), (eng::Color{0.5, 0.5, 1, 0.5}));
  EXPECT_TRUE(child->visible());
}

TEST(PropTransform, ParentIsHeldWeaklyAndCyclesAreRefused) {
  auto a = Prop::make();
  auto b = Prop::make();
  auto c = Prop::make();
  ASSERT_TRUE(b->setParent(a));
  ASSERT_TRUE(c->setParent(b));
  // a is already above c through b, so this would close a loop. The refusal leaves a without a
  // parent.
  EXPECT_FALSE(a->setParent(c));
  EXPECT_FALSE(a->setParent(a));
  EXPECT_EQ(a->parent(), nullptr);
  std::weak_ptr<Prop> weakA = a;
  a.reset();
  EXPECT_TRUE(weakA.expired());
  EXPECT_EQ(b->parent(), nullptr);
  // c still hangs from b, whose own parent is gone; the chain now ends at b instead of failing.
  c->setLoc(1, 1);
  EXPECT_DOUBLE_EQ(c->getWorldLoc().x, 1);
}

TEST(PropHitTest, EdgesAreInsideAndCollapsedScaleNeverHits) {
  auto p = square(10);
  p->setLoc(100, 100);
  p->setRot(45);
  EXPECT_TRUE(p->inside(100, 100));
  // About 14.14, so the corner lies at x 114.14 on the row through the centre.
  double edge = 10 * std::sqrt(2.0);  // the rotated corner
  EXPECT_TRUE(p->inside(100 + edge, 100));
  EXPECT_FALSE(p->inside(100 + edge + 0.01, 100));

  auto flat = square(10);
  // A zero x scale has no inverse, so even the prop's own origin misses.
  flat->setScl(0, 1);
  EXPECT_FALSE(flat->inside(0, 0));
  EXPECT_FALSE(flat->worldToModel(0, 0));

  auto noDeck = Prop::make();
  EXPECT_FALSE(noDeck->getBounds());
  EXPECT_FALSE(noDeck->inside(0, 0));
  noDeck->setBoundsOverride(eng::Rect{0, 0, 4, 4});
  EXPECT_TRUE(noDeck->inside(4, 4));
}

TEST(PropHitTest, NegativeScaleStillHitsItsMirroredArea) {
  auto deck = eng::QuadDeck::make();
  deck->setRect({0, 0, 10, 10});
  auto p = Prop::make();
  p->setDeck(deck);
  p->setScl(1, -1);
  // The mirrored area spans y -10 to 0: (5, -5) goes back to (5, 5), inside the rectangle, and (5,
  // 5) to (5, -5), outside it.
  EXPECT_TRUE(p->inside(5, -5));
  EXPECT_FALSE(p->inside(5, 5));
}

}  // namespace
