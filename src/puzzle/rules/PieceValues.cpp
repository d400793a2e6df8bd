/*
 * Turns a piece's value code, with its art group or colour where one applies, into an image frame
 * name, using constant tables indexed by the offset from the first code of each range.
 */
#include "puzzle/rules/PieceValues.hpp"

namespace vantor {

namespace {
// Indexed by colour value minus 1, so the order is fixed: colour 3 reads entry 2, GREEN.
constexpr const char* kColorNames[MAX_PIECES] = {
    "YELLOW.png", "LIGHT-BLUE.png", "GREEN.png", "RED.png", "BLUE.png", "PINK.png", "ORANGE.png"};
constexpr const char* kStoneFrames[4] = {"ARCADE-GREY.png", "ARCADE-BROWN.png", "ARCADE-BLACK.png",
                                         "ARCADE-RED.png"};
// Frames of 101..116; the multi-destroy entry is built from its colour.
constexpr const char* kSpecialFrames[16] = {
    "BOMB.png",          "COLOR_MATCH.png",   nullptr,
    "FIRE.png",          "LEFT_BLOWING.png",  "RIGHT_BLOWING.png",
    "X_BLOWING.png",     "Y_BLOWING.png",     "FREEZE_TIME.png",
    "BOLT-POWER-UP.png", "LARGER-BOMB.png",   "NUKE.png",
    "BOARD-BLAST-1.png", "BOARD-BLAST-2.png", "BOARD-BLAST-3.png",
    "ROTATE.png"};
}  // namespace

const char* colorFrameName(int colorValue) {
  return isColor(colorValue) ? kColorNames[colorValue - 1] : "";
}

std::optional<std::string> getPieceGfxName(int value, int pieceGroup, int colorValue) {
  // Value 3 in group 2 gives "2-GREEN.png"; colorValue plays no part here.
  if (isColor(value)) return std::to_string(pieceGroup) + "-" + kColorNames[value - 1];
  if (value >= STONE_GREY_PIECE && value <= STONE_RED_PIECE)
    return std::string(kStoneFrames[value - STONE_GREY_PIECE]);
  // Must precede the range test below: this value's table entry is null, and a std::string cannot
  // be built from a null pointer.
  if (value == MULTI_DESTROY_PIECE_VALUE) {
    if (!isColor(colorValue)) return std::nullopt;
    return std::string("BLEND-") + kColorNames[colorValue - 1];
  }
  if (value >= BOMB_PIECE_VALUE && value <= BOARD_ROTATE_PIECE_VALUE)
    return std::string(kSpecialFrames[value - BOMB_PIECE_VALUE]);
  return std::nullopt;
}

}  // namespace vantor
