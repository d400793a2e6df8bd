#include "play/hud/HudLayout.hpp"

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "play/hud/ScorePanel.hpp"

namespace play {
namespace {

// Sizes depend on the family alone: phones take half the tablet value, wide screens the tablet's.
void setSizes(HudLayout& l, bool phone, bool slider) {
  const double k = phone ? 0.5 : 1;
  l.TEXT_SCORE_FONT_SIZE = phone ? (slider ? 13 : 10) : 20;
  l.TEXT_SCORE_SIZE_W = 240 * k;
  l.TEXT_SCORE_SIZE_H = 60 * k;
  l.TEXT_LEVEL_FONT_SIZE = 30 * k;  // the level number fills most of its bar
  l.TEXT_LEVEL_SIZE_W = 200 * k;
  l.TEXT_LEVEL_SIZE_H = 50 * k;
  l.SCORE_PANIC_ATTACK_SCORE_FONT_SIZE = 20 * k;
  l.READY_MESSAGE_TEXT_FONT_SIZE = 60 * k;
  l.TEXT_READY_MESSAGE_SIZE_W = 600 * k;
  l.TEXT_READY_MESSAGE_SIZE_H = phone ? 50 : 200;
  l.TEXT_LEVELUP_MESSAGE_SIZE_W = 600 * k;
  l.TEXT_LEVELUP_MESSAGE_SIZE_H = phone ? 50 : 200;
  l.COMBO_MESSAGE_TEXT_FONT_SIZE = 20 * k;
  l.TEXT_COMBO_MESSAGE_SIZE_W = 160 * k;
  l.TEXT_COMBO_MESSAGE_SIZE_H = 40 * k;
}

// Positions of the top rows in a world whose top edge is at `top` (the 2x families), the two
// games a few units apart.
void setTabletPositions(HudLayout& l, bool slider, double top, double lift) {
  l.LEVEL_BAR_POS_Y = -250 - lift + (slider ? 2 : 0);
  l.LABEL_GAMEMODE_POS_X = 235 + (slider ? 5 : 0);
  l.LABEL_GAMEMODE_POS_Y = -372 - lift;
  l.PLAY_GAME_BTN_BACK_MENU_POS_X = 335;
  l.PLAY_GAME_BTN_BACK_MENU_POS_Y = top + 48;
  l.SCORE_PANIC_ATTACK_SCORE_BG_POS_X = 250;
  l.SCORE_PANIC_ATTACK_SCORE_BG_POS_Y = -290 - lift;
  l.SCORE_PANIC_ATTACK_ICON_POS_X = 180;
  l.SCORE_PANIC_ATTACK_ICON_POS_Y = -290 - lift;
  l.SCORE_PANIC_ATTACK_TEXT_POS_X = 360;
  l.SCORE_PANIC_ATTACK_TEXT_POS_Y = -290 - lift;
  l.ARCADE_BAR_POS_X = 250;
  l.ARCADE_BAR_POS_Y = -290 - lift;
  l.ARCADE_SCORE_ICON_POS_X = 180;
  l.ARCADE_ICON_POS_Y = -290 - lift;
  l.ARCADE_SCORE_TEXT_POS_X = 360;
  l.ARCADE_SCORE_TEXT_POS_Y = -290 - lift;
  l.COMBO_METEOR_POS_X = 0;
}

// The level face's digits stand this share of the text size above the middle of their line (it
// leaves room for descenders below them).
constexpr double kLevelDigitRise = 0.125;

// Each number in the middle of its art: the two bars in one column under the score; the level
// number and the counters lowered, the zen time's pill raised, by the rise of their digits.
void centreNumbersOnTheirArt(HudLayout& l) {
  l.SCORE_LEVEL_BAR_POS_X = l.LEVEL_BAR_POS_X = l.TEXT_LEVEL_POS_X = l.TEXT_SCORE_POS_X;
  const double rise = kLevelDigitRise * l.TEXT_LEVEL_FONT_SIZE;
  l.TEXT_LEVEL_POS_Y = l.LEVEL_BAR_POS_Y + rise;
  l.TEXT_TIMER_BG_POS_X = l.TEXT_TIMER_POS_X;
  l.TEXT_TIMER_BG_POS_Y = l.TEXT_TIMER_POS_Y - rise;
  const double counterRise = kLevelDigitRise * l.SCORE_PANIC_ATTACK_SCORE_FONT_SIZE;
  l.SCORE_PANIC_ATTACK_TEXT_POS_Y = l.SCORE_PANIC_ATTACK_SCORE_BG_POS_Y + counterRise;
  l.ARCADE_SCORE_TEXT_POS_Y = l.ARCADE_BAR_POS_Y + counterRise;
}

void setPhonePositions(HudLayout& l, bool slider, bool tall) {
  const double lift = tall ? 22 : 0;  // the tall phone's top rows stand higher
  l.SCORE_LEVEL_BAR_POS_Y = tall ? (slider ? -190 : -180) : (slider ? -174 : -154);
  l.LEVEL_BAR_POS_Y = -124 - lift;
  l.TEXT_SCORE_POS_X = slider ? -115 : -110;
  l.TEXT_SCORE_POS_Y = tall ? (slider ? -179 : -185) : (slider ? -164 : -160);
  l.LABEL_GAMEMODE_POS_X = 112;  // keeps the label off the right edge in both games
  l.LABEL_GAMEMODE_POS_Y = -180 - lift;
  l.TEXT_TIMER_POS_X = 0;
  // 15 units below the top edge, so the time's digits at the level's text size keep inside their
  // pill and the view.
  l.TEXT_TIMER_POS_Y = tall ? -260 : -225;
  l.PLAY_GAME_BTN_BACK_MENU_POS_X = 140;
  l.PLAY_GAME_BTN_BACK_MENU_POS_Y = tall ? -262 : -220;
  l.SCORE_PANIC_ATTACK_SCORE_BG_POS_X = 118;
  l.SCORE_PANIC_ATTACK_SCORE_BG_POS_Y = -142 - lift;
  l.SCORE_PANIC_ATTACK_ICON_POS_X = 86;
  l.SCORE_PANIC_ATTACK_ICON_POS_Y = -142 - lift;
  l.SCORE_PANIC_ATTACK_TEXT_POS_X = 250;
  l.SCORE_PANIC_ATTACK_TEXT_POS_Y = -142 - lift;
  l.ARCADE_BAR_POS_X = 118;
  l.ARCADE_BAR_POS_Y = -142 - lift;
  l.ARCADE_SCORE_ICON_POS_X = 86;
  l.ARCADE_ICON_POS_Y = -142 - lift;
  l.ARCADE_SCORE_TEXT_POS_X = 250;
  l.ARCADE_SCORE_TEXT_POS_Y = -142 - lift;
  l.CLOCK_POS_X = 0;
  l.CLOCK_POS_Y = slider ? -149 : -150;
  l.COMBO_METEOR_POS_X = 0;
  l.COMBO_METEOR_POS_Y = tall ? -210 : -195;
  l.METER_BAR_POS_X = l.METER_POS_X = -65;
  l.METER_BAR_POS_Y = l.METER_POS_Y = tall ? -260 : -225;
}

}  // namespace

HudLayout hudLayoutFor(bool slider, base::DeviceFamily family) {
  HudLayout l{};
  const bool phone = base::isPhoneFamily(family);
  setSizes(l, phone, slider);
  if (phone) {
    setPhonePositions(l, slider, family == base::DeviceFamily::TallPhone);
    centreNumbersOnTheirArt(l);
    return l;
  }
  const bool wide = family == base::DeviceFamily::Wide;
  setTabletPositions(l, slider, wide ? -640 : -512, wide ? 70 : 0);
  l.TEXT_SCORE_POS_X = slider ? -260 : -250;
  l.TEXT_SCORE_POS_Y = wide ? (slider ? -398 : -412) : (slider ? -328 : -330);
  // The score's panel lies under its text (2x units here).
  l.SCORE_LEVEL_BAR_POS_Y = l.TEXT_SCORE_POS_Y - 2 * scorePanelDrop(slider);
  l.TEXT_TIMER_POS_X = 0;
  l.TEXT_TIMER_POS_Y = wide ? -580 : -450;
  centreNumbersOnTheirArt(l);
  l.PLAY_GAME_BTN_BACK_MENU_POS_X = wide ? 325 : 335;
  l.PLAY_GAME_BTN_BACK_MENU_POS_Y = wide ? -584 : -464;
  l.CLOCK_POS_X = 0;
  l.CLOCK_POS_Y = wide ? (slider ? -278 : -280) : (slider ? -296 : -298);
  l.COMBO_METEOR_POS_Y = wide ? -460 : -406;
  l.METER_BAR_POS_X = l.METER_POS_X = -120;
  l.METER_BAR_POS_Y = l.METER_POS_Y = wide ? -580 : -480;
  return l;
}

HudLayout currentHudLayout() {
  return hudLayoutFor(base::isSliderEngine(), base::deviceFamily());
}

}  // namespace play
