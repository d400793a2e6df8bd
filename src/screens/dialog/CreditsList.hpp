#pragma once
// The credits dialog's scrolling list: the makers' introduction, four link buttons to their pages,
// a thank-you line, the engine's logo and credit, seen through a clipped window of its own that
// draws above the dialog. A link opens outside the game and leaves the dialog open; a drag that
// starts on a link scrolls the list and opens nothing.
#include <memory>
#include <string>

#include "fl/display/Scene.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/gui/View.hpp"
#include "screens/BoardPane.hpp"
#include "screens/ScrollThumb.hpp"

namespace screens {

// The list window in design values of the view class: its size, its place on the screen (the
// window layer's location) and the list's top and bottom padding.
struct CreditsWindow {
  double w = 0, h = 0, x = 0, y = 0, padding = 0;
  bool operator==(const CreditsWindow&) const = default;
};

// The current view's row; a view of no known class takes the 768 x 1024 row, as the dialogs take
// the tablet set there.
CreditsWindow creditsWindowDesign();

// The engine credit's caption and link. Link buttons are named after their captions.
inline constexpr const char* ENGINE_CAPTION = "Vantor engine, on SDL2";
inline constexpr const char* ENGINE_URL = "https://www.libsdl.org";

struct CreditsList {
  std::shared_ptr<fl::View> view;
  std::shared_ptr<fl::Scroller> scroller;
  std::shared_ptr<ScrollThumb> thumb;  // at the window's right, while the list is longer
};

// The list window keeps this part of the board's width clear of the rim on every side.
inline constexpr double kCreditsPaneMargin = 0.02;
// The board's title takes this part of its height from the top, clear of the list window.
inline constexpr double kCreditsTitleRoom = 0.16;
// The credits' texts read larger than a dialog's body text: they are a list of names and
// addresses in condensed capitals.
inline constexpr double kCreditsTextScale = 1.3;
inline constexpr double kCreditsTextWidening = 1.1;
// The engine's logo spans this part of the window's width.
inline constexpr double kCreditsLogoSpan = 0.5;
inline constexpr eng::Color kCreditsThumbColor{0.271, 0, 0.98, 0.45};

// Builds the list for the dialog scene; texts are textWidth wide, the window stands inside the
// pane of the board drawn at `board` (window pixels, at rest). The view's layer is not yet a
// front layer.
CreditsList createCreditsList(const std::shared_ptr<fl::Scene>& scene, double textWidth,
                              const PixelRect& board);

// A link's click: the button sound, then the link opens (whatever the system answers).
void onCreditsUrlClick(const std::string& url);

}  // namespace screens
