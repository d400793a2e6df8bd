#pragma once
// A text shown in a rectangle centred on the label's location, over the engine's text box (font,
// size, alignment, word wrap, "<c:RRGGBB>...</>" colour spans). Labels can fit their rectangle to
// their text and render their glyphs at the device's resolution (fixScale).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "eng/gfx/Font.hpp"
#include "eng/gfx/Layer.hpp"
#include "eng/gfx/TextBox.hpp"
#include "fl/event/EventDispatcher.hpp"
#include "fl/util/Params.hpp"
#include "fl/util/PropertyRegistry.hpp"

namespace fl {

class TextLabel : public EventDispatcher, public PropertyObject {
 public:
  static constexpr const char* DEFAULT_FONT = "fonts/VL-PGothic.ttf";
  static constexpr const char* DEFAULT_CHARCODES =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";
  static constexpr double DEFAULT_TEXT_SIZE = 24;
  static constexpr double MAX_FIT_WIDTH = 10000000;
  static constexpr double MAX_FIT_HEIGHT = 10000000;
  static constexpr int DEFAULT_FIT_LENGTH = 1000000;

  // How a font name becomes a font: (name, points, charcodes, dpi) -> font, or null when no file.
  using FontRequest = std::function<std::shared_ptr<eng::Font>(
      const std::string&, double, const std::string&, std::optional<double>)>;
  // The font cache's request; by default the file is loaded from the resource folder.
  static void setFontRequest(FontRequest request);

  // Default font at 24 points, white, then the params.
  static std::shared_ptr<TextLabel> make(const Params& params = {});
  static std::shared_ptr<TextLabel> make(const std::string& text);
  virtual void init(const Params& params);

  const PropertyRegistry& propertyRegistry() const override;
  static const PropertyRegistry& registry();

  const std::shared_ptr<eng::TextBox>& textBox() const { return box_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  void setLayer(std::shared_ptr<eng::Layer> layer);
  std::shared_ptr<eng::Layer> getLayer() const { return box_->layer(); }
  void setLoc(double x, double y) { box_->setLoc(x, y); }
  void setColor(double r, double g, double b, std::optional<double> a = std::nullopt);

  // A w x h rectangle centred on the location; a missing value keeps the current one.
  void setSize(std::optional<double> w, std::optional<double> h = std::nullopt);
  void setTextSize(double points, std::optional<double> dpi = std::nullopt);
  std::pair<double, std::optional<double>> getTextSize() const { return {points_, dpi_}; }
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  // A font path or short name, requested at the current text size; "File not found error!" when
  // it names no file.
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
  double getWidth() const { return box_->rect().width(); }
  double getHeight() const { return box_->rect().height(); }
  // Edges in the label's own coordinates (not moved by its location).
  double getLeft() const { return box_->rect().xMin; }
  double getRight() const { return box_->rect().xMax; }
  double getTop() const { return box_->rect().yMin; }
  double getBottom() const { return box_->rect().yMax; }

  // A measured extent plus the 2-unit margin, rounded up to an even value.
  static double fitExtent(double measured);

 protected:
  TextLabel() = default;

 private:
  // The bounds of characters 1..length laid out in an open rectangle of width w.
  std::optional<eng::Rect> measure(double width, int length);

  std::shared_ptr<eng::TextBox> box_ = eng::TextBox::make();
  std::string name_;
  std::string text_;
  double points_ = DEFAULT_TEXT_SIZE;
  std::optional<double> dpi_;
};

}  // namespace fl
