/*
 * Builds the buttons and text labels that the dialogs are assembled from. A button takes two
 * sprites from the dialog atlas, one under the given frame name and one under the name derived
 * from it, and wraps the click callback. A label takes its look from a style value, which the two
 * style functions fill from the current dialog layout, so a caller picks a style first and passes
 * it on.
 */
#include "screens/dialog/DialogWidgets.hpp"

#include "fl/core/Make.hpp"
#include "fl/event/Event.hpp"
#include "screens/dialog/DialogConstants.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace screens {

// The last ".png" marks the insertion point, so "OK.png" gives "OK-PRESSED.png"; a name without it
// gets the suffix at its end.
std::string pressedFrameName(const std::string& frame) {
  const auto dot = frame.rfind(".png");
  if (dot == std::string::npos) return frame + "-PRESSED";
  return frame.substr(0, dot) + "-PRESSED" + frame.substr(dot);
}

std::shared_ptr<fl::Button2> createDialogButton(const std::string& frame,
                                                const std::shared_ptr<fl::Layer>& layer, double x,
                                                double y, std::function<void()> onClick) {
  using Obj = std::shared_ptr<fl::DisplayObject>;
  const std::string atlas = shell::getDialogAssetId();
  auto image = shell::newSpriteFromSheet(frame, atlas);
  auto pressed = shell::newSpriteFromSheet(pressedFrameName(frame), atlas);
  pressed->setScale(BTN_PRESS_SCALE_X, BTN_PRESS_SCALE_Y);
  pressed->setColor(0.5, 0.5, 0.5, 1);
  auto button = fl::make<fl::Button2>(fl::Params{
      {"layer", layer}, {"image", Obj(image)}, {"imagePressed", Obj(pressed)}, {"x", x}, {"y", y}});
  button->setName(frame);
  // With an empty onClick no handler is set, since calling an empty std::function would throw.
  if (onClick)
    button->setOnClick(fl::Delegate([onClick = std::move(onClick)](fl::Event&) { onClick(); }));
  return button;
}

std::shared_ptr<fl::TextLabel> createDialogLabel(const std::string& text, const LabelStyle& style,
                                                 double w, double h,
                                                 const std::shared_ptr<fl::Layer>& layer) {
  auto label = fl::TextLabel::make();
  label->setTextSize(style.textSize);
  label->setFont(style.font);
  label->setSize(w, h);
  label->setAlign(style.hAlign, style.vAlign);
  label->setColor(style.color);
  label->setText(text);
  if (layer) label->setLayer(layer);
  return label;
}

LabelStyle bodyTextStyle(std::string hAlign, std::string vAlign) {
  return {DIALOG_TEXT_FONT, dialogLayout().DIALOG_TEXT_FONT_SIZE, DIALOG_TEXT_COLOR,
          std::move(hAlign), std::move(vAlign)};
}

LabelStyle dialogBodyStyle(std::string hAlign, std::string vAlign) {
  // Differs from the plain body style in its size alone, so a change of font or colour there
  // reaches both.
  LabelStyle style = bodyTextStyle(std::move(hAlign), std::move(vAlign));
  style.textSize = dialogLayout().bodyTextSize;
  return style;
}

}  // namespace screens
