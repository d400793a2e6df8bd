// The head-up display: its set-up and teardown, the elements of each mode, the clock with its
// warning flash and freeze, and the pause button.
#include "play/hud/GameBoard.hpp"

#include <gtest/gtest.h>

#include "HudFixture.hpp"
#include "effects/EffectsContext.hpp"
#include "play/hud/CountdownTimerMeter.hpp"
#include "play/hud/ProgressMeter.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "screens/RecordingGameHandler.hpp"

namespace vantor::testing {
namespace {

// Checks what one start puts on each layer: bars, score and counter on the HUD layer, clock,
// overlay and comets on the board layer, and the pause button on the control layer, with the
// priorities that order them.
TEST_F(HudTest, SetUpBuildsTheScreenAroundTheBoard) {
  start(GAME_MODE_ARCADE);
  auto& h = hud();
  EXPECT_EQ(h.scoreText->getText(), "0");
  EXPECT_EQ(h.scoreText->rot().z, 0) << "upright, so a long score stays in its bar";
  EXPECT_EQ(h.levelText->rot().z, -20);
  EXPECT_EQ(h.scoreText->priority(), play::HUD_TEXT_LAYER);
  EXPECT_TRUE(onLayer(h.scoreLevelBar, play.hud));
  EXPECT_EQ(h.mainMenuButton->getLayer(), play.control);
  EXPECT_EQ(h.mainMenuButton->getName(), "menuButton");
  ASSERT_TRUE(h.clock);
  EXPECT_TRUE(onLayer(h.clock->bezel, play.board));
  EXPECT_TRUE(onLayer(h.pattern, play.board)) << "the match game's clock overlay";
  EXPECT_EQ(h.pattern->priority(), play::CLOCK_OVERLAY_LAYER);
  EXPECT_TRUE(play::progressMeter().isShown());
  // The loop below would pass on an empty list, so the length is asserted first.
  ASSERT_EQ(h.comets.length(), 3);
  for (auto [i, c] : h.comets.iterate()) {
    EXPECT_TRUE(onLayer(c->sprite, play.board));
    EXPECT_EQ(c->sprite->priority(), play::COMET_LAYER);
  }
  EXPECT_TRUE(particleHelper().cache().pullDeck) << "the effect caches are built ahead of play";
  EXPECT_TRUE(onLayer(h.arcadeStone, play.hud));
  EXPECT_TRUE(h.levelText->visible());
}

// The HUD is taken from one mode to another without a teardown, so each switch has to remove the
// old mode's label itself.
TEST_F(HudTest, EachModeShowsItsLabelAndCounter) {
  start(GAME_MODE_SCORE_PANIC);
  auto& h = hud();
  EXPECT_TRUE(h.attackScoreText);
  EXPECT_FALSE(h.arcadeBar);
  h.updateAttackScore(950);
  EXPECT_EQ(h.attackScoreText->getText(), "950");
  h.updateArcadeScore(5);  // not this mode's counter: nothing
  EXPECT_FALSE(h.arcadeScoreText);

  h.setGameMode(GAME_MODE_ENDLESS);
  EXPECT_FALSE(h.attackScoreText);
  EXPECT_FALSE(h.levelText->visible());
  // The clock and the meter are taken away first, so the timer update and the rewind further down
  // run with no clock to act on.
  h.showClock(false);
  h.showProgressMeter(false);
  h.createTimeText();
  // The second call must leave a usable time text, as the update below writes to it.
  h.createTimeText();
  EXPECT_EQ(h.timeText->getText(), "00:00:00");
  h.timerUpdate(10, 60);
  h.rewindClock();
  EXPECT_FALSE(h.clock);
  EXPECT_FALSE(play::progressMeter().isShown());
  h.updateTimeText("00:05:00");
  EXPECT_EQ(h.timeText->getText(), "00:05:00");
}

TEST_F(HudTest, ARetryRebuildsTheArcadeCounterInPlace) {
  start(GAME_MODE_ARCADE);
  // The first start already built the counter, so two more calls for the same mode must end with
  // the same number of props.
  const size_t props = play.hud->propCount();
  hud().setGameMode(GAME_MODE_ARCADE);
  hud().setGameMode(GAME_MODE_ARCADE);
  EXPECT_EQ(play.hud->propCount(), props) << "no second counter or label is left behind";
  hud().updateArcadeScore(12);
  EXPECT_EQ(hud().arcadeScoreText->getText(), "12");
  // The icon's image is known by its index in the deck, so a changed index shows that the picture
  // was swapped.
  const auto before = hud().arcadeStone->index();
  hud().updateArcadeScoreIcon("ARCADE-RED.png");
  EXPECT_NE(hud().arcadeStone->index(), before);
}

TEST_F(HudTest, ScoreCountsUpAndLevelShowsPlainDigits) {
  start(GAME_MODE_ARCADE);
  hud().showScore(40);
  // The score does not jump but counts up, so time has to pass before the text reads 40.
  run(0.2);
  EXPECT_EQ(hud().scoreText->getText(), "40");
  hud().showLevel(12);
  EXPECT_EQ(hud().levelText->getText(), "12");
}

TEST_F(HudTest, WarningTicksStartOneFlashThatFreezeHoldsAndThawStops) {
  start(GAME_MODE_ARCADE);
  auto& h = hud();
  // The warning calls this again and again; the flag set by the first call makes the others return
  // without starting another loop.
  for (int i = 0; i < 50; ++i)
    h.startAnimationCountdownClock();
  auto flash = h.countdownClockAnimation;
  ASSERT_TRUE(flash);
  run(0.1);
  // Going from white to red lowers green and leaves red at 1, so green is the channel that shows
  // the flash.
  EXPECT_LT(h.pattern->color().g, 0.9) << "flashing red";
  h.startAnimationCountdownClock();
  EXPECT_EQ(h.countdownClockAnimation, flash) << "fifty ticks start one flash loop";

  h.freezeLevelTimer();
  EXPECT_EQ(h.pattern->color().g, 1) << "the overlay turns white at once";
  EXPECT_TRUE(h.isAnimatingCountdown) << "held, so the ticks cannot restart it";
  EXPECT_TRUE(onLayer(play::countdownTimerMeter().freezeSprite, play.board));
  // The flow reports a frozen countdown only from here, so the first freeze met a running one and
  // the second meets one already frozen.
  frozen = true;
  h.freezeLevelTimer();
  EXPECT_TRUE(play::countdownTimerMeter().freezeAnimation) << "a second freeze shows nothing new";
  // A flash that had only been hidden would tint the overlay again within this second.
  run(1);
  EXPECT_EQ(h.pattern->color().g, 1);

  // The flow still answers frozen during the thaw; the field is cleared afterwards, before the
  // next warning tick.
  h.unFreezeLevelTimer();
  EXPECT_TRUE(play::countdownTimerMeter().freezeEndAnimation) << "the thaw plays";
  EXPECT_FALSE(play::countdownTimerMeter().freezeSprite);
  EXPECT_FALSE(h.isAnimatingCountdown);
  frozen = false;
  h.startAnimationCountdownClock();
  EXPECT_TRUE(h.isAnimatingCountdown) << "the next warning tick flashes again";
  // A rewind ends the flash as well and leaves the overlay without a tint.
  h.rewindClock();
  EXPECT_FALSE(h.isAnimatingCountdown);
  EXPECT_EQ(h.pattern->color().r, 1);
}

// The thaw animation belongs to a freeze that was shown, so an unpaired call must not play it.
TEST_F(HudTest, AThawWithoutFreezeShowsNothing) {
  start(GAME_MODE_ARCADE);
  hud().unFreezeLevelTimer();
  EXPECT_FALSE(play::countdownTimerMeter().freezeEndAnimation);
}

TEST_F(HudTest, ClockFollowsTheCountdownAndWindsBack) {
  start(GAME_MODE_ARCADE);
  auto& h = hud();
  // 90 of 180 is half the sweep, so the hand points straight up at 0.
  h.timerUpdate(90, 180);
  EXPECT_EQ(h.clock->hand->rot().z, 0);
  h.rewindClock();
  // Winding goes in steps of 180 / 20 = 9, so ten steps bring the clock from 90 to 0.
  run(1.2);
  EXPECT_EQ(h.clock->time, 0);
  EXPECT_EQ(h.clock->hand->rot().z, -90);
}

TEST_F(HudTest, PauseButtonSavesThenPausesOnlyOnAStillBoardOutsideTheTutorial) {
  start(GAME_MODE_ARCADE);
  auto handler = std::make_shared<RecordingGameHandler>();
  play::setGameHandler(handler);
  auto click = [&] { hud().mainMenuButton->dispatchEvent(fl::Event::CLICK); };
  // The two guards are tried one at a time: first a moving board outside the tutorial, then a
  // still board inside it. Each must block the click alone.
  ready = false;
  click();
  ready = true;
  tutorial = true;
  click();
  EXPECT_TRUE(handler->calls.empty());
  tutorial = false;
  click();
  // The order matters: the game is saved before it is paused, and both happen once.
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"saveGame", "pauseGame"}));
}

class SliderHudTest : public HudTest {
 protected:
  SliderHudTest() : HudTest({}, "slider") {}
};

TEST_F(SliderHudTest, SliderClockHasNoOverlayAndNeverFlashes) {
  start(GAME_MODE_SCORE_PANIC);
  EXPECT_FALSE(hud().pattern);
  hud().startAnimationCountdownClock();
  EXPECT_FALSE(hud().isAnimatingCountdown);
  // The slider's hand turns about the middle of the bezel, at height / 2, where the match game
  // divides the height by 1.75.
  EXPECT_DOUBLE_EQ(hud().clock->hand->loc().y, hud().clock->bezel->getHeight() / 2);
}

TEST_F(HudTest, AfterRemoveNothingOfTheSceneMovesAndANewSceneStartsClean) {
  start(GAME_MODE_ARCADE);
  auto& h = hud();
  // Count-up, winding, flash, message, meteor and progress are all set going first, so the
  // teardown has to stop each of them in mid-course.
  h.showScore(500);
  h.rewindClock();
  h.startAnimationCountdownClock();
  h.showMessage("Get Ready!");
  h.showComboMessage(2);
  h.progressUpdate(0, 0);
  // These handles outlive the HUD's own, so the old scene's parts can still be watched after the
  // teardown.
  auto oldScore = h.scoreText;
  auto oldPattern = h.pattern;
  h.remove();
  EXPECT_FALSE(particleHelper().cache().pullDeck) << "the effect caches are dropped";
  EXPECT_FALSE(play::progressMeter().isShown());
  EXPECT_FALSE(h.clock);
  // Whatever the count-up had reached is kept as text; it must stand there and not go on towards
  // 500.
  const std::string shown = oldScore->getText();
  run(5);
  EXPECT_EQ(oldScore->getText(), shown) << "the count-up stopped with the scene";
  EXPECT_EQ(oldPattern->color().r, 1);
  // Late calls from the game flow may still come after the teardown and must find nothing to
  // change.
  h.updateArcadeScore(3);
  h.timerUpdate(5, 60);
  h.showComboMessage(3);  // no layers: nothing

  // New layers have to exist before the HUD is set up again, as its elements are placed on them.
  play.makeLayers();
  play.initHud(GAME_MODE_SCORE_PANIC);
  EXPECT_TRUE(h.attackScoreText);
  EXPECT_FALSE(h.arcadeBar);
  // The old scene's combo of 2 must not be carried over into the new one.
  EXPECT_EQ(h.meteors.length(), 0);
  EXPECT_FALSE(h.comboCounting);
}

}  // namespace
}  // namespace vantor::testing
