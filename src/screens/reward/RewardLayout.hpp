#pragma once
// The reward scene's sizes and places per device family: the board's scale, the text size and
// places, the offers' scroll list and its window (a layer of its own at a pixel offset), the close
// button and the list's paddings. Computed from the current device profile when the scene module
// is made.
#include "base/Geometry.hpp"

namespace screens {

// One row as the design gives it (world units of the family's design space).
struct RewardLayoutRow {
  double boardScaleX, boardScaleY;
  double titleSize;
  base::Point text, thankYou;
  double scrollWidth, scrollHeight;
  double offsetX, offsetY;
  double gap;
  base::Point closeButton;
  double paddingTop, paddingBottom;
};

struct RewardLayout {
  RewardLayoutRow row;               // as designed
  double scrollWidth, scrollHeight;  // the list's size
  double windowWidth, windowHeight;  // the list window's layer, in pixels
  double offsetX, offsetY;           // the window's top-left, in pixels
  double labelWidth;                 // of both texts
  bool downscaled;  // a downscaled Android phone: the layers draw at twice the size
};

// The row of the current view; views of no family take the 768x1024 row.
RewardLayoutRow rewardLayoutRow();
RewardLayout rewardLayout(const RewardLayoutRow& row);
RewardLayout rewardLayout();

}  // namespace screens
