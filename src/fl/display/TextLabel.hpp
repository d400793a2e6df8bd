#pragma once
// A text shown in a rectangle centred on the label's location, over the engine's text box (font,
// size, alignment, word wrap, "<c:RRGGBB>...</>" colour spans). Labels can fit their rectangle to
// their text and render their glyphs at the device's resolution (fixScale).
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "eng/gfx/Font.hpp"
#include "eng/gfx/TextBox.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/Resizable.hpp"

namespace fl {

class TextLabel : public eng::TextBox, public DisplayObject, public Resizable {
 public:
  static constexpr const char* DEFAULT_FONT = "fonts/VL-PGothic.ttf";
  static constexpr const char* DEFAULT_CHARCODES =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";
  static constexpr double DEFAULT_TEXT_SIZE = 24;
  static constexpr double MAX_FIT_WIDTH = 10000000;
  static constexpr double MAX_FIT_HEIGHT = 10000000;
  static constexpr int DEFAULT_FIT_LENGTH = 1000000;

  // fl::make<TextLabel>(params), or a label of that text.
  static std::shared_ptr<TextLabel> make(const Params& params = {});
  static std::shared_ptr<TextLabel> make(const std::string& text);
  // Display-object set-up, the default font at 24 points, white, then the params.
  void init(const Params& params) override;

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // The engine text box (the label itself).
  std::shared_ptr<eng::TextBox> textBox() {
    return std::dynamic_pointer_cast<eng::TextBox>(shared_from_this());
  }
  std::shared_ptr<const eng::TextBox> textBox() const {
    return std::dynamic_pointer_cast<const eng::TextBox>(shared_from_this());
  }

  // A w x h rectangle centred on the location; a missing value keeps the current one.
  void setSize(std::optional<double> w, std::optional<double> h = std::nullopt) override;
  void setTextSize(double points, std::optional<double> dpi = std::nullopt);
  std::pair<double, std::optional<double>> getTextSize() const { return {points_, dpi_}; }
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  // A font path or short name, requested from the font cache at the current text size with
  // DEFAULT_CHARCODES and the current dpi; "File not found error!" when it names no file.
  void setFont(const std::string& font);
  void setFont(std::shared_ptr<eng::Font> font);
  // "left"/"center"/"right" and "top"/"center"/"bottom"; another name leaves that axis at the
  // engine's default (left, top).
  void setAlign(const std::string& h, const std::string& v);

  // Height becomes that of the first `length` laid-out characters.
  void crop(int length);
  // Size fitted to the text (then made even); an empty text leaves the size as it was.
  void fitSize(int length = DEFAULT_FIT_LENGTH);
  // Height fitted to the text wrapped at the current width (then made even).
  void fitHeight(int length = DEFAULT_FIT_LENGTH);
  // Glyphs at the device's resolution: text size and rectangle divided by the global scale, the
  // scale multiplied by it; nothing at a global scale of 1. Call once.
  void fixScale();

  std::pair<double, double> getSize() const { return {getWidth(), getHeight()}; }
  double getWidth() const override { return rect().width(); }
  double getHeight() const override { return rect().height(); }
  // Edges in the label's own coordinates (not moved by its location).
  double getLeft() const { return rect().xMin; }
  double getRight() const { return rect().xMax; }
  double getTop() const { return rect().yMin; }
  double getBottom() const { return rect().yMax; }

  // A measured extent plus the 2-unit margin, rounded up to an even value.
  static double fitExtent(double measured);

 private:
  // The bounds of characters 1..length laid out in an open rectangle of width w.
  std::optional<eng::Rect> measure(double width, int length);

  std::string text_;
  double points_ = DEFAULT_TEXT_SIZE;
  std::optional<double> dpi_;
};

}  // namespace fl
