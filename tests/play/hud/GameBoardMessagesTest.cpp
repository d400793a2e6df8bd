// Board messages, the "No Moves!" panel and the sparkles at the score.
#include <gtest/gtest.h>

#include "HudFixture.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor::testing {
namespace {

TEST_F(HudTest, AMessageStaysTwoSecondsThenGrowsAndFadesWithinOne) {
  start(GAME_MODE_ARCADE);
  // Counted after the HUD is built, so the differences below come from the messages alone.
  const size_t before = play.hud->propCount();
  hud().showMessage("Get Ready!");
  ASSERT_EQ(play.hud->propCount(), before + 2) << "panel and text";
  // The pointer keeps the label alive after it has left the layer, so its final scale can still be
  // read at the end.
  auto text = labelShowing(*play.hud, "Get Ready!");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->getTextSize().first, hud().layout().READY_MESSAGE_TEXT_FONT_SIZE);
  const double scale = text->scl().x;
  // The readings fall at 1.9 s, before the change begins, at 2.5 s, in the middle of it, and at
  // 3.1 s, just after its end.
  run(1.9);
  EXPECT_EQ(text->color().a, 1);
  EXPECT_EQ(text->scl().x, scale);
  run(0.6);
  EXPECT_LT(text->color().a, 1);
  EXPECT_GT(text->scl().x, scale);
  run(0.6);
  EXPECT_EQ(play.hud->propCount(), before) << "both are gone 3 s after the call";
  EXPECT_NEAR(text->scl().x, scale * 7, 1e-6);
}

TEST_F(HudTest, SectorChangeUsesFourFifthsOfTheTextSizeAndMessagesOverlap) {
  start(GAME_MODE_ENDLESS);
  const size_t before = play.hud->propCount();
  hud().showMessage("Sector Change");
  auto text = labelShowing(*play.hud, "Sector Change");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->getTextSize().first, hud().layout().READY_MESSAGE_TEXT_FONT_SIZE * 0.8);
  run(1);
  // The second message starts at 1 s without replacing the first. At 3.1 s the first is over its 3
  // s and gone, while the second is 2.1 s old and keeps its panel and text.
  hud().showMessage("Level Up!");
  EXPECT_EQ(play.hud->propCount(), before + 4);
  run(2.1);
  EXPECT_EQ(play.hud->propCount(), before + 2);
}

TEST_F(HudTest, NoMovesPanelShowsOnceUntilHidden) {
  start(GAME_MODE_ARCADE);
  const size_t before = play.hud->propCount();
  hud().showNoMovesText();
  // The repeated call must add nothing: the count stays at one panel and one text.
  hud().showNoMovesText();
  EXPECT_EQ(play.hud->propCount(), before + 2);
  EXPECT_EQ(hud().msgNoMoves->getText(), "No Moves!");
  run(5);
  EXPECT_TRUE(hud().isShowingNoMoves()) << "it stays until hidden";
  hud().hideNoMovesText();
  EXPECT_EQ(play.hud->propCount(), before);
}

TEST_F(HudTest, LinesOfMoreThanThreeSparkleAtTheScore) {
  start(GAME_MODE_ARCADE);
  // Three is the longest line without a sparkle and four the shortest with one, so the pair fixes
  // the limit.
  hud().showMatchedMessage(3);
  EXPECT_EQ(systemsOn(*play.hud), 0u);
  hud().showMatchedMessage(4);
  EXPECT_GT(systemsOn(*play.hud), 0u);
  run(3);
  EXPECT_EQ(systemsOn(*play.hud), 0u) << "the sparkle leaves after its time";
}

}  // namespace
}  // namespace vantor::testing
