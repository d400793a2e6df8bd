/*
 * Wraps the engine's text box as a display object and fits its rectangle to the laid-out text. The
 * label keeps its own copy of text, point size and dpi, because setFont requests fonts with them
 * and fixScale computes from them. The fitting methods save the current size, lay the text out in
 * an oversized rectangle through measure, then set the final size.
 */
#include "fl/display/TextLabel.hpp"

#include <cmath>

#include "base/WLP.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/manager/FontManager.hpp"
#include "fl/util/PropertyUtil.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {
namespace {

eng::TextBox::HAlign hAlignOf(const std::string& name) {
  if (name == "center") return eng::TextBox::HAlign::Center;
  if (name == "right") return eng::TextBox::HAlign::Right;
  return eng::TextBox::HAlign::Left;
}

eng::TextBox::VAlign vAlignOf(const std::string& name) {
  if (name == "center") return eng::TextBox::VAlign::Center;
  if (name == "bottom") return eng::TextBox::VAlign::Bottom;
  return eng::TextBox::VAlign::Top;
}

}  // namespace

std::shared_ptr<TextLabel> TextLabel::make(const Params& params) {
  return fl::make<TextLabel>(params);
}

std::shared_ptr<TextLabel> TextLabel::make(const std::string& text) {
  return make(Params{{"text", text}});
}

void TextLabel::init(const Params& params) {
  setTouchEnabled(true);
  // The defaults go in before the parameters, so that a given font, size or colour replaces them.
  setFont(DEFAULT_FONT);
  setTextSize(DEFAULT_TEXT_SIZE);
  setColor(1, 1, 1, 1);
  copyParams(params);
}

const PropertyRegistry& TextLabel::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    addResizableSetters<TextLabel>(reg);
    reg.addSetter("setText", &TextLabel::setText);
    reg.addSetter("setTextSize", &TextLabel::setTextSize);
    reg.addSetter("setAlign", &TextLabel::setAlign);
    reg.addSetterFunction<TextLabel>("setFont", [](TextLabel& self, const std::any& v) {
      // The cast matches the exact type, so a ready font is used directly and other values have to
      // be a path or short name.
      if (const auto* font = std::any_cast<std::shared_ptr<eng::Font>>(&v))
        self.setFont(*font);
      else
        self.setFont(valueAs<std::string>(v, "font"));
    });
    reg.addGetter("getText", &TextLabel::getText);
    return reg;
  }();
  return r;
}

void TextLabel::setSize(std::optional<double> w, std::optional<double> h) {
  // The base class is named because a plain setSize would call this override again without end.
  eng::TextBox::setSize(w.value_or(getWidth()), h.value_or(getHeight()));
}

void TextLabel::setTextSize(double points, std::optional<double> dpi) {
  // Kept for later font requests; the font already in use isn't requested again here.
  points_ = points;
  dpi_ = dpi;
  eng::TextBox::setTextSize(points, dpi);
}

void TextLabel::setText(const std::string& text) {
  text_ = text;
  setString(text);
}

void TextLabel::setFont(const std::string& font) {
  setFont(fontManager().request(font, points_, std::string(DEFAULT_CHARCODES), dpi_)->font);
}

void TextLabel::setFont(std::shared_ptr<eng::Font> font) {
  eng::TextBox::setFont(std::move(font));
}

void TextLabel::setAlign(const std::string& h, const std::string& v) {
  setAlignment(hAlignOf(h), vAlignOf(v));
}

double TextLabel::fitExtent(double measured) {
  // A measured 37 becomes 39 and then 40, while 38 becomes 40 at once. Half of an even extent is
  // whole, so a rectangle centred on the location gets whole edges.
  double v = measured + 2;
  if (std::fmod(v, 2) != 0) v += 1;
  return v;
}

std::optional<eng::Rect> TextLabel::measure(double width, int length) {
  // This replaces the label's rectangle, so callers read width and height beforehand and set a
  // size afterwards, even when no bounds come back.
  eng::TextBox::setRect({0, 0, width, MAX_FIT_HEIGHT});
  return eng::TextBox::getTextBounds(1, length);
}

void TextLabel::crop(int length) {
  double w = getWidth(), h = getHeight();
  // Measured in the present rectangle, without the margin that the fit methods add.
  auto bounds = eng::TextBox::getTextBounds(1, length);
  eng::TextBox::setSize(w, bounds ? bounds->height() : h);
}

void TextLabel::fitSize(int length) {
  double w = getWidth(), h = getHeight();
  auto bounds = measure(MAX_FIT_WIDTH, length);
  if (!bounds) return eng::TextBox::setSize(w, h);
  eng::TextBox::setSize(fitExtent(bounds->width()), fitExtent(bounds->height()));
}

void TextLabel::fitHeight(int length) {
  double w = getWidth(), h = getHeight();
  auto bounds = measure(w, length);
  eng::TextBox::setSize(w, bounds ? fitExtent(bounds->height()) : h);
}

void TextLabel::fixScale() {
  double gx = base::GLOBAL_SCALE_X(), gy = base::GLOBAL_SCALE_Y();
  if (gx == 1) return;
  double w = getWidth(), h = getHeight();
  // At a global scale of 2, 24 points become 12, a 200 x 50 rectangle becomes 100 x 25 and a scale
  // of 1 becomes 2, so the label covers the same area. A second call would divide and multiply
  // again.
  setTextSize(points_ / gx);
  if (!text_.empty()) setText(text_);
  eng::TextBox::setSize(w / gx, h / gy);
  const auto& s = eng::TextBox::scl();
  eng::TextBox::setScl(s.x * gx, s.y * gy, s.z);
}

}  // namespace fl
