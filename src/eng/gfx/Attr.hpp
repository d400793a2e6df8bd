#pragma once
// The generic attributes of a prop, for setAttr/moveAttr/seekAttr and curve animators.
namespace eng {

enum class Attr {
  LOC_X,
  LOC_Y,
  LOC_Z,
  SCL_X,
  SCL_Y,
  SCL_Z,
  ROT_X,
  ROT_Y,
  ROT_Z,
  COL_R,
  COL_G,
  COL_B,
  COL_A,
  INDEX,
};

}  // namespace eng
