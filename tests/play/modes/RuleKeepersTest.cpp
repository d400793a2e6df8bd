// The three rule-keepers: the zen clock's seconds, score-panic progress and display, and the
// rock rules' counting.
#include <gtest/gtest.h>

#include "eng/core/Engine.hpp"
#include "play/PlayContext.hpp"
#include "play/modes/ArcadeManager.hpp"
#include "play/modes/EndlessModeManager.hpp"
#include "play/modes/ScorePanicManager.hpp"

namespace vantor::testing {
namespace {

// One object takes both observer roles, so the same fixture member serves the zen and the arcade
// tests.
struct Observer : play::ZenClockObserver, play::RockProgressObserver {
  int counted = 0;
  std::vector<std::pair<int, int>> progress;
  // Adds 1 for a true flag and 0 for a false one, so only the calls that ask for a check are
  // counted.
  void updatePlayTime(bool check) override { counted += check; }
  void progressUpdate(int p, int v) override { progress.push_back({p, v}); }
};

class RuleKeepers : public ::testing::Test {
 protected:
  void run(double s) { eng::Engine::get().step(eng::Engine::stepsFor(s)); }
  std::shared_ptr<Observer> observer = std::make_shared<Observer>();
};

TEST_F(RuleKeepers, TheZenClockCountsOnlyWhileRunning) {
  auto& zen = play::endlessModeManager();
  zen.init(observer);
  zen.start();
  run(3.01);
  EXPECT_EQ(zen.getElapseTime(), 3);
  EXPECT_EQ(observer->counted, 3);
  zen.pause();
  run(5);
  EXPECT_EQ(zen.getElapseTime(), 3);
  zen.start();
  run(0.5);
  // Half a second had already gone. Kept, it would have made 1.4 s after the next run and raised
  // the count to 4; dropped, the count rises only at 0.9 + 0.15 = 1.05 s.
  zen.start();  // drops the partial second
  run(0.9);
  EXPECT_EQ(zen.getElapseTime(), 3);
  run(0.15);
  EXPECT_EQ(zen.getElapseTime(), 4);
  zen.setElapseTime(299);
  EXPECT_EQ(zen.getElapseTime(), 299);
}

TEST_F(RuleKeepers, ScorePanicProgressAndPointsStillNeeded) {
  auto& sp = play::scorePanicManager();
  sp.init();
  EXPECT_EQ(sp.getProgress(), 0);
  sp.addScore(10);
  // The target is a divisor, so zero needs its own answer: 0 without points, 100 with some.
  EXPECT_EQ(sp.getProgress(), 100) << "no target set: any points complete";
  sp.reset();
  sp.setAttackScoreForLevel(1);
  sp.addScore(250);
  EXPECT_EQ(sp.getProgress(), 25);
  EXPECT_EQ(sp.getDisplayScorePanic(), 750);
  // 1250 points of 1000: the progress runs past 100 to 125, while the points still needed stop at
  // 0 instead of showing -250.
  sp.addScore(1000);
  EXPECT_EQ(sp.getProgress(), 125);
  EXPECT_EQ(sp.getDisplayScorePanic(), 0);
  EXPECT_EQ(sp.getTimeLimitForLevel(6), 210);
}

TEST_F(RuleKeepers, RocksCountOnlyInTheirPhase) {
  auto& arcade = play::arcadeManager();
  arcade.init(observer);
  arcade.setRequiredStonesForLevel(11);
  EXPECT_EQ(arcade.phase, 2);
  EXPECT_EQ(arcade.getRequiredStones(), 6);
  EXPECT_EQ(arcade.getTimeLimitForLevel(11), 510);
  EXPECT_EQ(arcade.getDisplayIcon(), "ARCADE-BROWN.png");
  // A rock of another phase neither completes the goal nor sends a progress report.
  EXPECT_FALSE(arcade.reportStonesDestroyed(STONE_GREY_PIECE, 1));
  EXPECT_TRUE(observer->progress.empty());
  for (int i = 1; i <= 5; ++i)
    EXPECT_FALSE(arcade.reportStonesDestroyed(STONE_BROWN_PIECE, 1));
  // 5 of 6 is 83.3 percent, cut to 83; the second number is the count so far.
  EXPECT_EQ(observer->progress.back(), std::make_pair(83, 5));
  EXPECT_EQ(arcade.getDisplayStonesCount(), 1);
  // The sixth brown rock meets the requirement, and only then is the answer true.
  EXPECT_TRUE(arcade.reportStonesDestroyed(STONE_BROWN_PIECE, 1));
  EXPECT_EQ(arcade.getGenStonesValue(STONE_GREY_PIECE, 3), STONE_BROWN_PIECE);
  // Level 1 is phase 1, where brown does not exist yet, so the same grey match now creates
  // nothing.
  arcade.setRequiredStonesForLevel(1);
  EXPECT_EQ(arcade.getGenStonesValue(STONE_GREY_PIECE, 3), 0);
  EXPECT_FALSE(arcade.reportStonesDestroyed(STONE_BROWN_PIECE, 1));
  arcade.reset();
  EXPECT_EQ(arcade.getProgress(), 0);
  EXPECT_EQ(arcade.getRequiredStones(), 0);
  // With nothing required, a single rock completes the goal, just as points do without a
  // score-panic target.
  arcade.setStonesCount(1);
  EXPECT_EQ(arcade.getProgress(), 100) << "nothing required";
}

}  // namespace
}  // namespace vantor::testing
