// The badge of a locked slider piece: made with the lock, it follows the piece and goes with it.
#include <gtest/gtest.h>

#include "../controllers/ControllerFixture.hpp"
#include "puzzle/variants/VantorSlider.hpp"

namespace vantor::testing {
namespace {

// The helper locks through the slider core itself, so the tests see the badge that a real lock
// makes. The caller gets the piece back because the cell may later hold another one.
class LockBadgeTest : public ControllerFixture<SliderEngine> {
 protected:
  LockBadgeTest() : ControllerFixture(EngineType::Slider) {}
  PiecePtr lockAt(int r, int c) {
    PiecePtr p = core().cell(r, c).piece;
    engine_->sliderCore().lockPiece(p);
    return p;
  }
};

TEST_F(LockBadgeTest, TheBadgeStandsOnThePieceAndFollowsItsMoves) {
  setPlayableBoard(EngineType::Slider);
  PiecePtr p = lockAt(2, 3);
  ASSERT_TRUE(p->isLocked);
  // The cast gives null for a badge of another type, so the assertion stops the test before the
  // frame is read.
  auto badge = std::dynamic_pointer_cast<PieceProp>(p->lockedBadge);
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->frame, "BLOCK.png");
  EXPECT_EQ(badge->layer(), layer);
  EXPECT_GT(*badge->priority(), *p->sprite->priority());
  EXPECT_EQ(badge->loc().x, p->sprite->loc().x);
  EXPECT_EQ(badge->loc().y, p->sprite->loc().y);

  p->setPosition(10, -20);
  // No engine step lies between the call and this check, so the badge has to move at once with the
  // piece.
  EXPECT_EQ(badge->loc().x, 10);
  EXPECT_EQ(badge->loc().y, -20);
  const Point to = at(5, 3);
  p->moveTo(to.x, to.y, SLIDE_SPEED, 0.1);
  run(0.3);
  // Badge and sprite are compared with each other here, which holds at any point of the move; the
  // target is checked a second later.
  EXPECT_NEAR(badge->loc().x, p->sprite->loc().x, 1e-9);
  EXPECT_NEAR(badge->loc().y, p->sprite->loc().y, 1e-9);
  run(1);
  EXPECT_DOUBLE_EQ(badge->loc().y, to.y);

  // Locking again keeps the one badge.
  engine_->sliderCore().lockPiece(p);
  EXPECT_EQ(p->lockedBadge, badge);
}

TEST_F(LockBadgeTest, DeletingTheLockedPieceTakesItsBadgeOffTheBoard) {
  setPlayableBoard(EngineType::Slider);
  PiecePtr p = lockAt(0, 0);
  // Deleting clears the piece's pointer, so this copy is what still reaches the badge afterwards.
  auto badge = p->lockedBadge;
  deletePiece(p);
  EXPECT_FALSE(badge->layer());
  EXPECT_FALSE(p->lockedBadge);
  EXPECT_FALSE(p->isLocked);
}

}  // namespace
}  // namespace vantor::testing
