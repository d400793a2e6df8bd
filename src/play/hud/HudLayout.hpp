#pragma once
// The head-up display's layout constants: fixed draw priorities and colours, and the positions and
// sizes chosen by game and device family when the play screen loads. Phone values are in the 1x
// design space (a world 320 wide), tablet and wide-screen values in the 2x space; positions are
// centres in the world units of the layer that carries the element, y down.
#include "base/DeviceFamily.hpp"
#include "eng/gfx/Color.hpp"
#include "puzzle/rules/BoardColors.hpp"
#include "puzzle/rules/BoardGeometry.hpp"
#include "puzzle/rules/PlayScreenConfig.hpp"

namespace play {

inline constexpr int GAME_BOARD_GAMEMODE_LABEL_LAYER = 2;
inline constexpr int GAME_BOARD_SCORE_LEVEL_BAR_LAYER = 2;
inline constexpr int GAME_BOARD_CLOCK_LAYER = 3;
inline constexpr int GAME_BOARD_MAIN_MENU_BUTTON_LAYER = 15;
// The HUD's other priorities.
inline constexpr int HUD_TEXT_LAYER = 14;
inline constexpr int HUD_TIME_BG_LAYER = 13;
inline constexpr int COMBO_METEOR_LAYER = 60;
inline constexpr int COMBO_TEXT_LAYER = 62;
inline constexpr int COMET_LAYER = 2;
inline constexpr int CLOCK_OVERLAY_LAYER = 55;
inline constexpr int FREEZE_EFFECT_LAYER = 58;

inline constexpr eng::Color TEXT_SCORE_COLOR{1, 0.8, 0.2, 1};
inline constexpr eng::Color TEXT_LEVEL_COLOR{0.08, 0.07, 0.22, 1};
inline constexpr eng::Color TEXT_LEVEL_MATCH_COLOR{0, 1, 0, 1};
inline constexpr eng::Color TEXT_TIMER_COLOR{1, 1, 1, 1};

inline constexpr double CLOCK_SCALE_X = 1, CLOCK_SCALE_Y = 1;
inline constexpr double CLOCK_HAND_SCALE_X = 1, CLOCK_HAND_SCALE_Y = 1;
inline constexpr double METER_GFX_SCALE_X = 1, METER_GFX_SCALE_Y = 1;
inline constexpr const char* COMBO_FONT = "Vertigo-2-BRK";
// The board's own colours and fonts, shared with the puzzle engine.
using vantor::GAME_BOARD_MESSAGE_TEXT_FONT;
using vantor::GOLD_COLOR;
using vantor::LEVEL_TEXT_FONT;
using vantor::SCORE_TEXT_FONT;

struct HudLayout {
  double SCORE_LEVEL_BAR_POS_X, SCORE_LEVEL_BAR_POS_Y, LEVEL_BAR_POS_X, LEVEL_BAR_POS_Y;
  double TEXT_SCORE_POS_X, TEXT_SCORE_POS_Y, TEXT_SCORE_FONT_SIZE, TEXT_SCORE_SIZE_W,
      TEXT_SCORE_SIZE_H;
  double TEXT_LEVEL_POS_X, TEXT_LEVEL_POS_Y, TEXT_LEVEL_FONT_SIZE, TEXT_LEVEL_SIZE_W,
      TEXT_LEVEL_SIZE_H;
  double LABEL_GAMEMODE_POS_X, LABEL_GAMEMODE_POS_Y;
  double TEXT_TIMER_POS_X, TEXT_TIMER_POS_Y, TEXT_TIMER_BG_POS_X, TEXT_TIMER_BG_POS_Y;
  double PLAY_GAME_BTN_BACK_MENU_POS_X, PLAY_GAME_BTN_BACK_MENU_POS_Y;
  double SCORE_PANIC_ATTACK_SCORE_FONT_SIZE;
  double SCORE_PANIC_ATTACK_SCORE_BG_POS_X, SCORE_PANIC_ATTACK_SCORE_BG_POS_Y;
  double SCORE_PANIC_ATTACK_ICON_POS_X, SCORE_PANIC_ATTACK_ICON_POS_Y;
  double SCORE_PANIC_ATTACK_TEXT_POS_X, SCORE_PANIC_ATTACK_TEXT_POS_Y;
  double ARCADE_BAR_POS_X, ARCADE_BAR_POS_Y, ARCADE_SCORE_ICON_POS_X, ARCADE_ICON_POS_Y;
  double ARCADE_SCORE_TEXT_POS_X, ARCADE_SCORE_TEXT_POS_Y;
  double CLOCK_POS_X, CLOCK_POS_Y, COMBO_METEOR_POS_X, COMBO_METEOR_POS_Y;
  double READY_MESSAGE_TEXT_FONT_SIZE, TEXT_READY_MESSAGE_SIZE_W, TEXT_READY_MESSAGE_SIZE_H;
  double TEXT_LEVELUP_MESSAGE_SIZE_W, TEXT_LEVELUP_MESSAGE_SIZE_H;
  double COMBO_MESSAGE_TEXT_FONT_SIZE, TEXT_COMBO_MESSAGE_SIZE_W, TEXT_COMBO_MESSAGE_SIZE_H;
  // Set again at each HUD set-up.
  double METER_BAR_POS_X, METER_BAR_POS_Y, METER_POS_X, METER_POS_Y;
};

// The table of one game (slider or match) and family.
HudLayout hudLayoutFor(bool slider, base::DeviceFamily family);
// The running game's table for the device profile.
HudLayout currentHudLayout();

}  // namespace play
