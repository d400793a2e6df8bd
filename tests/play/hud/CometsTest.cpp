// The comets: they wait, cross and wait again while the option is on, and stay put without it.
#include <gtest/gtest.h>

#include "HudFixture.hpp"
#include "base/Scalers.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor::testing {
namespace {

TEST_F(HudTest, CometsCrossBehindTheBoardAfterTheirWait) {
  start(GAME_MODE_ARCADE);
  auto c1 = *hud().comets.objectAtIndex(1);
  EXPECT_EQ(c1->sprite->loc().x, base::iPhoneAdjust(-470));
  EXPECT_EQ(c1->sprite->loc().y, base::iPhoneAdjust(-100));
  run(6.9);
  EXPECT_EQ(c1->sprite->loc().x, base::iPhoneAdjust(-470)) << "at least 7 s at the start";
  bool moved = false;
  // Single frames are run for up to 20 s more, and the loop stops at the first movement, so the
  // destination read below belongs to the crossing that has just begun.
  for (int i = 0; i < 20 * 60 && !moved; ++i) {
    run(1.0 / 60);
    moved = c1->sprite->loc().x != base::iPhoneAdjust(-470);
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(c1->destinyPos.x, base::iPhoneAdjust(450));
  // The x of the destination is fixed but its y may lie anywhere in a range, so only the bounds
  // are checked.
  EXPECT_GE(c1->destinyPos.y, base::iPhoneAdjust(-800));
  EXPECT_LE(c1->destinyPos.y, base::iPhoneAdjust(-100));
}

TEST_F(HudTest, WithTheOptionOffNoCometFliesThatScene) {
  shell::savedState().set("animatedComets", false);
  start(GAME_MODE_ARCADE);
  // Turning the option on again after the start must change nothing, as it counts for the scene
  // from its start.
  shell::savedState().set("animatedComets", true);
  run(40);
  for (auto [i, c] : hud().comets.iterate())
    EXPECT_EQ(c->sprite->loc().x, c->originPos.x) << "comet " << c->id;
}

}  // namespace
}  // namespace vantor::testing
