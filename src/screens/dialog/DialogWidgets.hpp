#pragma once
// The building blocks every dialog kind shares: buttons from the dialog atlas, whose pressed frame
// ("-PRESSED" before ".png") shows smaller and darker, and text labels in the dialog styles.
#include <functional>
#include <memory>
#include <string>

#include "eng/gfx/Color.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/TextLabel.hpp"
#include "fl/gui/Button2.hpp"

namespace screens {

// "NAME.png" -> "NAME-PRESSED.png".
std::string pressedFrameName(const std::string& frame);

// A button showing `frame` of the dialog atlas, centred at (x, y) on `layer`; a press shows the
// pressed frame at BTN_PRESS_SCALE and tinted grey. The button is named after its frame. A click
// plays the button sound, then calls onClick.
std::shared_ptr<fl::Button2> createDialogButton(const std::string& frame,
                                                const std::shared_ptr<fl::Layer>& layer, double x,
                                                double y, std::function<void()> onClick);

struct LabelStyle {
  std::string font;
  double textSize = 0;
  eng::Color color;
  std::string hAlign = "center", vAlign = "center";
};

// A label of `text` in a w x h box centred on its location (the layer's origin until moved).
std::shared_ptr<fl::TextLabel> createDialogLabel(const std::string& text, const LabelStyle& style,
                                                 double w, double h,
                                                 const std::shared_ptr<fl::Layer>& layer);

// The body-text style (size DIALOG_TEXT_FONT_SIZE, DIALOG_TEXT_COLOR, DIALOG_TEXT_FONT).
LabelStyle bodyTextStyle(std::string hAlign = "center", std::string vAlign = "center");
// The same at the size the dialog kinds' own bodies and control labels take (bodyTextSize).
LabelStyle dialogBodyStyle(std::string hAlign = "center", std::string vAlign = "center");

}  // namespace screens
