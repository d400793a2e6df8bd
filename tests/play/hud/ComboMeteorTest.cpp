// The combo meteor: in from the left at 2 steps, counting at its spot, flashing at a miss, off
// up and to the right when the combo ends.
#include <gtest/gtest.h>

#include "HudFixture.hpp"
#include "base/Scalers.hpp"
#include "play/level/ComboTracker.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor::testing {
namespace {

class ComboMeteorTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // A skip in the base set-up only returns from that function, so without this check the HUD
    // would be started without its images.
    if (IsSkipped()) return;
    start(GAME_MODE_ARCADE);
  }
  // The tracker's count, reported to the HUD as the level manager reports it.
  void award(int steps) {
    // The tracker is set before the HUD is told, because a meteor reads the tracker when it
    // arrives.
    play::comboTracker().numCombo = steps;
    hud().showComboMessage(steps);
  }
  std::shared_ptr<play::ComboMeteor> first() {
    // The list counts from 1, and an empty list gives null here.
    return hud().meteors.objectAtIndex(1).value_or(nullptr);
  }
};

TEST_F(ComboMeteorTest, FliesInAtTwoStepsAndCountsOnArrival) {
  award(1);
  // One step is no combo yet, so no meteor is sent.
  EXPECT_EQ(hud().meteors.length(), 0);
  award(2);
  auto m = first();
  ASSERT_TRUE(m);
  // The number is left out until the meteor has arrived or another award comes.
  EXPECT_EQ(m->msgCombo->getText(), "x");
  EXPECT_EQ(m->sprite->loc().x, base::iPhoneAdjust(-500));
  EXPECT_TRUE(onLayer(m->msgCombo, play.control));
  EXPECT_EQ(m->sprite->priority(), play::COMBO_METEOR_LAYER);
  run(0.55);
  EXPECT_NEAR(m->sprite->loc().x, hud().layout().COMBO_METEOR_POS_X, 1e-9);
  EXPECT_NEAR(m->sprite->loc().y, hud().layout().COMBO_METEOR_POS_Y, 1e-9);
  EXPECT_EQ(m->msgCombo->getText(), "x2");
  EXPECT_NEAR(m->msgCombo->loc().x - m->sprite->loc().x, 0, 1e-9) << "the text rides along";
  EXPECT_GT(systemsOn(*play.hud), 0u) << "a sparkle at the spot";
}

TEST_F(ComboMeteorTest, TheArrivalShowsTheTrackersCountNow) {
  award(2);
  run(0.2);
  // This award meets the meteor in flight: it changes the text but sends no second meteor.
  award(7);
  EXPECT_EQ(first()->msgCombo->getText(), "x7");
  run(0.4);
  EXPECT_EQ(first()->msgCombo->getText(), "x7") << "not the 2 steps it was sent for";
  award(5);
  EXPECT_EQ(first()->msgCombo->getText(), "x5") << "an award at the spot changes it at once";
}

TEST_F(ComboMeteorTest, AMissFlashesRedAndAnEndedComboFliesOff) {
  award(3);
  run(0.6);
  auto m = first();
  hud().decreaseComboEffect();
  // After the miss the count falls from 3 to 2, and the same meteor shows it while it flashes.
  award(2);
  EXPECT_EQ(m->msgCombo->getText(), "x2");
  run(0.2);
  EXPECT_LT(m->sprite->color().g, 0.5);
  run(0.25);
  EXPECT_EQ(m->sprite->color().g, 1);

  const double x = m->sprite->loc().x, y = m->sprite->loc().y;
  hud().hideComboMeteor();
  EXPECT_FALSE(hud().comboCounting);
  // The list lets go of the meteor at once, though it still has to fly off; the test's own pointer
  // follows it from here.
  EXPECT_EQ(hud().meteors.length(), 0);
  run(0.3);
  EXPECT_GT(m->sprite->loc().x, x);
  // A smaller y is higher on the screen.
  EXPECT_LT(m->sprite->loc().y, y);
  run(0.3);
  EXPECT_FALSE(m->sprite) << "destroyed when it has flown off";
  // Both calls now find no meteor and must simply return.
  hud().hideComboMeteor();
  hud().decreaseComboEffect();
}

TEST_F(ComboMeteorTest, AMeteorSentOffBeforeItArrivesNeverCounts) {
  award(2);
  auto m = first();
  run(0.2);
  hud().hideComboMeteor();
  // The leaving meteor is no longer in the list, so this award has to send a new one.
  award(4);
  auto next = first();
  ASSERT_NE(next, m);
  // Long enough for the old meteor to leave and the new one to arrive, so a late arrival of the
  // old one would show up too.
  run(0.6);
  EXPECT_FALSE(m->sprite);
  EXPECT_EQ(next->msgCombo->getText(), "x4");
  // Unlike the fly-off, this destroys the meteor without any time passing.
  hud().destroyComboMeteors();
  EXPECT_FALSE(next->sprite);
}

}  // namespace
}  // namespace vantor::testing
