#pragma once
// The play screen's configuration, fixed for both games: which head-up display parts exist, the
// fonts of its texts, when the countdown sound starts. The game flow reads it; the sizes follow
// the board's layout family.
#include <array>

#include "puzzle/rules/BoardGeometry.hpp"

namespace vantor {

inline constexpr bool GAME_HELP_BUTTON_CONFIGURED = false;
inline constexpr bool GAME_MAIN_MENU_BUTTON_CONFIGURED = true;
// Also gates the level manager's extra hint removal at level completion and game over.
inline constexpr bool GAME_HINT_BUTTON_CONFIGURED = false;
inline constexpr bool GAME_SPINNER_BUTTON_CONFIGURED = false;
inline constexpr bool GAME_BACKGROUND_MANAGER_CONFIGURED = true;
// A fixed background, consulted only while the background manager is off.
inline constexpr bool GAME_BACKGROUND_CONFIGURED = true;
inline constexpr bool GAME_LEVEL_TEXT_CONFIGURED = true;
// "Get Ready!" and the level-start sound when level 1 starts.
inline constexpr bool GET_READY_MESSAGE_CONFIGURED = true;
inline constexpr bool GAME_MODE_TEXT_CONFIFURED = false;
inline constexpr bool GAME_MODE_LABEL_CONFIFURED = true;
// The score: a bitmap face drawn once by the asset generator from the level texts' font.
inline constexpr const char* SCORE_TEXT_FONT = "fonts/score-digits.fnt";
// The level, time, mode and counter texts.
inline constexpr const char* LEVEL_TEXT_FONT = "Vertigo-2-BRK";
inline constexpr const char* GAME_BOARD_MESSAGE_TEXT_FONT = "Vertigo-2-BRK";
inline constexpr const char* METER_VALUE_TEXT_FONT = "arial-rounded";
inline double METER_TEXT_FONT_SIZE(const BoardGeometry& g) {
  return g.iPhoneAdjust(18);
}
inline double METER_TEXT_SIZE_W(const BoardGeometry& g) {
  return g.iPhoneAdjust(82);
}
inline double METER_TEXT_SIZE_H(const BoardGeometry& g) {
  return g.iPhoneAdjust(30);
}
inline constexpr bool PROGRESS_METER_CONFIGURED = true;
inline constexpr bool COUNTDOWN_TIMER_METER_CONFIGURED = true;
inline constexpr bool COUNTDOWN_TIMER_METER_SHOW_VALUE_ON_SLIDER = true;
inline constexpr std::array<double, 4> COUNTDOWN_TIMER_METER_VALUE_TEXT_COLOR{0, 0, 0, 1};
inline constexpr bool LEVEL_TIMER_CONFIGURED = true;
inline constexpr bool LEVEL_COUNTDOWN_SOUND_CONFIGURED = true;
// The countdown sound plays when at most this percentage of the level time is left and at most
// LEVEL_COUNTDOWN_SOUND_TRIGGER_MIN_SECOND seconds (both must hold).
inline constexpr int LEVEL_COUNTDOWN_SOUND_TRIGGER = 20;
inline constexpr int LEVEL_COUNTDOWN_SOUND_TRIGGER_MIN_SECOND = 30;
inline constexpr bool THINKING_TIMER_CONFIGURED = false;
inline constexpr const char* THINKING_TIMER_ID = "thinkingTimer";
inline constexpr bool SHINE_EFFECT_CONFIGURED = true;
// No rating prompts; these would place them.
inline constexpr bool APPIRATER_CONFIGURED = false;
inline constexpr int APPIRATER_PROMPT_FIRST_LEVEL = 4;
inline constexpr int APPIRATER_PROMPT_LEVEL_GAPS = 10;

}  // namespace vantor
