#pragma once
// The help scene's sizes and places per device family: the text size, the scroll list's size and
// its window (a layer of its own at a pixel offset), the close button and the list's paddings.
// Computed from the current device profile when the scene module is made.
#include "base/Geometry.hpp"

namespace screens {

// One row as the design gives it (world units of the family's design space).
struct HelpLayoutRow {
  double textSize;
  double scrollWidth, scrollHeight;
  double offsetX, offsetY;
  base::Point closeButton;
  double padding;  // top and bottom
};

struct HelpLayout {
  double textSize;
  double scrollWidth, scrollHeight;  // the list's size
  double windowWidth, windowHeight;  // the list window's layer, in pixels
  double offsetX, offsetY;           // the window's top-left, in pixels
  base::Point closeButton;
  double padding;
  double textWidth;  // of each entry's labels
};

// The row of the current view; views of no family take the 768x1024 row.
HelpLayoutRow helpLayoutRow();
HelpLayout helpLayout(const HelpLayoutRow& row);
HelpLayout helpLayout();

}  // namespace screens
