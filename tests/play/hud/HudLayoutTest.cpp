// The HUD's layout tables: the rows that carry a rule, for every device class of both games.
#include "play/hud/HudLayout.hpp"
#include "play/hud/ScorePanel.hpp"

#include <gtest/gtest.h>

#include "../support/HudWorld.hpp"

namespace vantor::testing {
namespace {

using base::DeviceFamily;
using play::HudLayout;
using play::hudLayoutFor;

struct Row {
  base::DeviceFamily family;
  bool slider;
  double clockY, meteorY, pauseX, pauseY, scoreX, scoreY, scoreFont, readyFont, readyW, readyH,
      comboFont, counterFont, timerY, meterX, meterY, barY;
};

// barY: the score-level bar's y where a rule fixes it (0: the implementer's value). The small
// phones' zen time stands at -225, a little lower than the rule's -230, to keep inside the view.
const Row kRows[] = {
    {base::DeviceFamily::Tablet, true, -296, -406, 335, -464, -260, -328, 20, 60, 600, 200, 20, 20,
     -450, -120, -480, 0},
    {base::DeviceFamily::Tablet, false, -298, -406, 335, -464, -250, -330, 20, 60, 600, 200, 20, 20,
     -450, -120, -480, 0},
    {base::DeviceFamily::Phone, true, -149, -195, 140, -220, -115, -164, 13, 30, 300, 50, 10, 10,
     -225, -65, -225, -174},
    {base::DeviceFamily::Phone, false, -150, -195, 140, -220, -110, -160, 10, 30, 300, 50, 10, 10,
     -225, -65, -225, -154},
    {base::DeviceFamily::TallPhone, true, -149, -210, 140, -262, -115, -179, 13, 30, 300, 50, 10,
     10, -260, -65, -260, -190},
    {base::DeviceFamily::TallPhone, false, -150, -210, 140, -262, -110, -185, 10, 30, 300, 50, 10,
     10, -260, -65, -260, -180},
    {base::DeviceFamily::Wide, true, -278, -460, 325, -584, -260, -398, 20, 60, 600, 200, 20, 20,
     -580, -120, -580, 0},
    {base::DeviceFamily::Wide, false, -280, -460, 325, -584, -250, -412, 20, 60, 600, 200, 20, 20,
     -580, -120, -580, 0},
};

TEST(HudLayout, TellingRowsOfEachFamilyAndGame) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(::testing::Message()
                 << "family " << static_cast<int>(r.family) << (r.slider ? " slider" : " match"));
    const HudLayout l = hudLayoutFor(r.slider, r.family);
    EXPECT_EQ(l.CLOCK_POS_X, 0);
    EXPECT_EQ(l.CLOCK_POS_Y, r.clockY);
    EXPECT_EQ(l.COMBO_METEOR_POS_X, 0);
    EXPECT_EQ(l.COMBO_METEOR_POS_Y, r.meteorY);
    EXPECT_EQ(l.PLAY_GAME_BTN_BACK_MENU_POS_X, r.pauseX);
    EXPECT_EQ(l.PLAY_GAME_BTN_BACK_MENU_POS_Y, r.pauseY);
    EXPECT_EQ(l.TEXT_SCORE_POS_X, r.scoreX);
    EXPECT_EQ(l.TEXT_SCORE_POS_Y, r.scoreY);
    EXPECT_EQ(l.TEXT_SCORE_FONT_SIZE, r.scoreFont);
    EXPECT_EQ(l.READY_MESSAGE_TEXT_FONT_SIZE, r.readyFont);
    EXPECT_EQ(l.TEXT_READY_MESSAGE_SIZE_W, r.readyW);
    EXPECT_EQ(l.TEXT_READY_MESSAGE_SIZE_H, r.readyH);
    EXPECT_EQ(l.COMBO_MESSAGE_TEXT_FONT_SIZE, r.comboFont);
    EXPECT_EQ(l.SCORE_PANIC_ATTACK_SCORE_FONT_SIZE, r.counterFont);
    EXPECT_EQ(l.TEXT_TIMER_POS_X, 0);
    EXPECT_EQ(l.TEXT_TIMER_POS_Y, r.timerY);
    EXPECT_EQ(l.METER_BAR_POS_X, r.meterX);
    EXPECT_EQ(l.METER_POS_X, r.meterX);
    EXPECT_EQ(l.METER_BAR_POS_Y, r.meterY);
    EXPECT_EQ(l.METER_POS_Y, r.meterY);
    if (r.barY != 0) {
      EXPECT_EQ(l.SCORE_LEVEL_BAR_POS_Y, r.barY);
    }
  }
}

TEST(HudLayout, PhoneSizesAreHalfTheTabletsButTheScoreText) {
  for (bool slider : {true, false}) {
    const HudLayout tablet = hudLayoutFor(slider, base::DeviceFamily::Tablet);
    const HudLayout wide = hudLayoutFor(slider, base::DeviceFamily::Wide);
    for (base::DeviceFamily f : {base::DeviceFamily::Phone, base::DeviceFamily::TallPhone}) {
      const HudLayout phone = hudLayoutFor(slider, f);
      EXPECT_EQ(phone.TEXT_LEVEL_FONT_SIZE * 2, tablet.TEXT_LEVEL_FONT_SIZE);
      EXPECT_EQ(phone.TEXT_SCORE_SIZE_W * 2, tablet.TEXT_SCORE_SIZE_W);
      EXPECT_EQ(phone.TEXT_COMBO_MESSAGE_SIZE_W * 2, tablet.TEXT_COMBO_MESSAGE_SIZE_W);
      EXPECT_EQ(phone.TEXT_LEVELUP_MESSAGE_SIZE_W * 2, tablet.TEXT_LEVELUP_MESSAGE_SIZE_W);
    }
    // Tablets and wide screens share every size.
    EXPECT_EQ(wide.TEXT_LEVEL_SIZE_W, tablet.TEXT_LEVEL_SIZE_W);
    EXPECT_EQ(wide.TEXT_COMBO_MESSAGE_SIZE_H, tablet.TEXT_COMBO_MESSAGE_SIZE_H);
  }
  EXPECT_LT(hudLayoutFor(false, base::DeviceFamily::Phone).TEXT_SCORE_FONT_SIZE,
            hudLayoutFor(true, base::DeviceFamily::Phone).TEXT_SCORE_FONT_SIZE);
}

// Every element stays inside its family's world (the 1x world on phones, the 2x elsewhere).
TEST(HudLayout, EveryPositionLiesOnScreen) {
  struct World {
    base::DeviceFamily family;
    double halfW, halfH;
  };
  for (const World w :
       {World{base::DeviceFamily::Tablet, 384, 512}, World{base::DeviceFamily::Phone, 160, 240},
        World{base::DeviceFamily::TallPhone, 160, 284}, World{base::DeviceFamily::Wide, 360, 640}})
    for (bool slider : {true, false}) {
      const HudLayout l = hudLayoutFor(slider, w.family);
      const double points[][2] = {
          {l.SCORE_LEVEL_BAR_POS_X, l.SCORE_LEVEL_BAR_POS_Y},
          {l.LEVEL_BAR_POS_X, l.LEVEL_BAR_POS_Y},
          {l.LABEL_GAMEMODE_POS_X, l.LABEL_GAMEMODE_POS_Y},
          {l.PLAY_GAME_BTN_BACK_MENU_POS_X, l.PLAY_GAME_BTN_BACK_MENU_POS_Y},
          {l.ARCADE_BAR_POS_X, l.ARCADE_BAR_POS_Y},
          {l.SCORE_PANIC_ATTACK_ICON_POS_X, l.SCORE_PANIC_ATTACK_ICON_POS_Y},
          {l.TEXT_TIMER_BG_POS_X, l.TEXT_TIMER_BG_POS_Y},
      };
      for (const auto& p : points) {
        EXPECT_LT(std::abs(p[0]), w.halfW);
        EXPECT_LT(std::abs(p[1]), w.halfH);
        EXPECT_LT(p[1], 0) << "the HUD stands above the board's middle";
      }
    }
}

// Each number stands in the middle of its bar: the score over its panel (which the art puts off
// its frame's centre to meet the phones' fixed positions), the level at its bar's centre.
TEST(HudLayout, NumbersStandInTheMiddleOfTheirBars) {
  for (base::DeviceFamily f : {base::DeviceFamily::Tablet, base::DeviceFamily::Phone,
                               base::DeviceFamily::TallPhone, base::DeviceFamily::Wide})
    for (bool slider : {true, false}) {
      SCOPED_TRACE(::testing::Message()
                   << "family " << static_cast<int>(f) << (slider ? " slider" : " match"));
      const HudLayout l = hudLayoutFor(slider, f);
      const double units = base::isPhoneFamily(f) ? 1 : 2;
      EXPECT_EQ(l.TEXT_SCORE_POS_X, l.SCORE_LEVEL_BAR_POS_X);
      EXPECT_NEAR(l.TEXT_SCORE_POS_Y,
                  l.SCORE_LEVEL_BAR_POS_Y + units * play::scorePanelDrop(slider), 0.5);
      EXPECT_EQ(l.TEXT_LEVEL_POS_X, l.LEVEL_BAR_POS_X);
      // The level's line a little low, as its face's digits stand high in it.
      EXPECT_NEAR(l.TEXT_LEVEL_POS_Y, l.LEVEL_BAR_POS_Y + 0.1 * l.TEXT_LEVEL_FONT_SIZE,
                  0.05 * l.TEXT_LEVEL_FONT_SIZE);
    }
}

// The family follows the device profile: 1536x2048 lays out as 768x1024, 640x1136 as the tall
// phone, every 16:9 and 16:10 class as wide.
TEST(HudLayout, DeviceClassesChooseTheirFamily) {
  struct Case {
    int w, h;
    std::string os;
    base::DeviceFamily family;
  };
  for (const Case& c : {Case{768, 1024, "iOS", base::DeviceFamily::Tablet},
                        Case{1536, 2048, "iOS", base::DeviceFamily::Tablet},
                        Case{320, 480, "iOS", base::DeviceFamily::Phone},
                        Case{640, 960, "iOS", base::DeviceFamily::Phone},
                        Case{640, 1136, "iOS", base::DeviceFamily::TallPhone},
                        Case{720, 1280, "Android", base::DeviceFamily::Wide},
                        Case{800, 1280, "Android", base::DeviceFamily::Wide},
                        Case{1440, 2560, "Android", base::DeviceFamily::Wide},
                        Case{1600, 2560, "Android", base::DeviceFamily::Wide}}) {
    HudWorld world({.os = c.os, .width = c.w, .height = c.h}, "slider");
    EXPECT_EQ(base::deviceFamily(), c.family) << c.w << "x" << c.h;
    const HudLayout l = play::currentHudLayout();
    EXPECT_EQ(l.CLOCK_POS_Y, hudLayoutFor(true, c.family).CLOCK_POS_Y);
  }
}

}  // namespace
}  // namespace vantor::testing
