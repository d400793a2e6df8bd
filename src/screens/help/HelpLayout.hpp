#pragma once
// The help scene's sizes and places per device family: the text size, the scroll list's size and
// its window (a layer of its own at a pixel offset), the close button and the list's paddings.
// Computed from the current device profile when the scene module is made, then fitted to the
// board's pane when the scene opens.
#include "base/Geometry.hpp"
#include "screens/BoardPane.hpp"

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
  double textSize;                   // of the titles
  double bodyTextSize;               // of the texts under them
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

// The texts are set smaller than the titles, so each title heads its text and a text of many
// lines still fits the board's width.
inline constexpr double kHelpBodyScale = 0.7;
// The list window keeps this part of the board's width clear of the rim on every side.
inline constexpr double kHelpPaneMargin = 0.03;
// The texts span this part of the list's width, centred: the margin at the right holds the
// scroll thumb clear of the text.
inline constexpr double kHelpTextSpan = 0.9;

// The layout with its list window moved into the board's pane (in window pixels) where the row
// runs past it: the list and its texts narrow and shorten with the window.
HelpLayout fittedToPane(const HelpLayout& layout, const PixelRect& pane);

}  // namespace screens
