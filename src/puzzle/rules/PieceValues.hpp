#pragma once
// Piece value codes, their classes, the engine's state codes and the game/mode switches that the
// rules branch on. Everything here is independent of the device.
#include "base/GameMode.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

constexpr int BOARD_ROWS = 8;
constexpr int BOARD_COLS = 8;

enum class EngineType { Swap, Slider };
// The game modes under the names the rules use.
using base::GameMode;
constexpr GameMode GAME_MODE_ARCADE = GameMode::Arcade;
constexpr GameMode GAME_MODE_ENDLESS = GameMode::Endless;
constexpr GameMode GAME_MODE_SCORE_PANIC = GameMode::ScorePanic;

// The board core's state; a switch over it warns on a state it misses.
enum VantorState : int {
  VANTOR_STATE_INIT = 0,
  VANTOR_STATE_SETUP_BOARD = 1,
  VANTOR_STATE_READY = 2,
  VANTOR_STATE_PRE_LEVEL_UP = 3,
  VANTOR_STATE_PRE_GAME_OVER = 4,
  VANTOR_STATE_SLIDING = 5,
  VANTOR_STATE_PRE_SHUFFLE_BOARD = 10,
  VANTOR_STATE_SHUFFLE_BOARD = 11,
  VANTOR_STATE_ACTIVATING_POWERUP = 12,
  VANTOR_STATE_LEVEL_UP = 13,
};

constexpr int YELLOW_PIECE = 1;
constexpr int LIGHT_BLUE_PIECE = 2;
constexpr int GREEN_PIECE = 3;
constexpr int RED_PIECE = 4;
constexpr int BLUE_PIECE = 5;
constexpr int PINK_PIECE = 6;
constexpr int ORANGE_PIECE = 7;
constexpr int STONE_GREY_PIECE = 11;
constexpr int STONE_BROWN_PIECE = 12;
constexpr int STONE_BLACK_PIECE = 13;
constexpr int STONE_RED_PIECE = 14;
constexpr int BOMB_PIECE_VALUE = 101;
constexpr int MULTI_COLOR_PIECE_VALUE = 102;
constexpr int MULTI_DESTROY_PIECE_VALUE = 103;
constexpr int CROSS_DESTROY_PIECE_VALUE = 104;
constexpr int LEFT_BLOWING_PIECE_VALUE = 105;
constexpr int RIGHT_BLOWING_PIECE_VALUE = 106;
constexpr int HORIZONTAL_BLOWING_PIECE_VALUE = 107;
constexpr int VERTICAL_BLOWING_PIECE_VALUE = 108;
constexpr int FREEZE_TIME_PIECE_VALUE = 109;
constexpr int SEEKER_PIECE_VALUE = 110;
constexpr int LARGER_BOMB_PIECE_VALUE = 111;
constexpr int NUKE_PIECE_VALUE = 112;
constexpr int BOARD_BLAST_1_PIECE_VALUE = 113;
constexpr int BOARD_BLAST_2_PIECE_VALUE = 114;
constexpr int BOARD_BLAST_3_PIECE_VALUE = 115;
constexpr int BOARD_ROTATE_PIECE_VALUE = 116;

constexpr int MAX_PIECES = 7;
constexpr int MAX_DESTROYABLE_VAL = 15;
constexpr int FREEZE_TIME_DURATION = 10;

// Feature switches.
constexpr bool MATCH_3_NEW_PIECES_DROP = false;
constexpr bool MODULE_MATCH_3_MULTI_COLOR_PIECE = true;
constexpr bool MODULE_MATCH_3_MULTI_DESTROY_PIECE = true;
constexpr bool specialPieceAppearFromTop(EngineType e) {
  return e == EngineType::Swap;
}
// How the slider game is steered; its locked-piece allowance applies only to sliding.
inline constexpr std::string_view ENGINE_CONTROL_SLIDE = "slide";
inline constexpr std::string_view engineControl = ENGINE_CONTROL_SLIDE;

constexpr bool isColor(int v) {
  return v >= 1 && v <= MAX_PIECES;
}
constexpr bool isStone(int v) {
  return v > MAX_PIECES && v < MAX_DESTROYABLE_VAL;
}
constexpr bool isSpecial(int v) {
  return v > MAX_DESTROYABLE_VAL;
}
constexpr bool isPowerup(int v) {
  return isSpecial(v) && v != MULTI_COLOR_PIECE_VALUE;
}
// A code that a piece may carry (codes 8-10 and 15 are never given).
constexpr bool isKnownPieceValue(int v) {
  return isColor(v) || (v >= STONE_GREY_PIECE && v <= STONE_RED_PIECE) ||
         (v >= BOMB_PIECE_VALUE && v <= BOARD_ROTATE_PIECE_VALUE);
}
// Takes part in matches: colours, stones and the wildcard.
constexpr bool isMatchable(int v) {
  return (v > 0 && v <= MAX_DESTROYABLE_VAL) || v == MULTI_COLOR_PIECE_VALUE;
}

// The piece's frame in the play-screen atlas; nothing for codes without a frame and for a
// multi-destroy piece without a colour.
std::optional<std::string> getPieceGfxName(int value, int pieceGroup, int colorValue);
// The colour's part of the frame name ("RED.png"); empty outside 1-7.
const char* colorFrameName(int colorValue);

}  // namespace vantor
