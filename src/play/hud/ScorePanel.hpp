#pragma once
// Where the score bar's panel stands from its frame's centre, in the phones' 1x units (y down).
// The phones' score text and bar positions are fixed a few units apart, the slider game's text
// below the bar's centre and the match game's above; the art puts the panel under the text, so
// the number sits in the middle of its panel at those positions.
namespace play {

inline constexpr double scorePanelDrop(bool slider) {
  return slider ? 10.5 : -5.5;
}

}  // namespace play
