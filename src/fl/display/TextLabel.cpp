#include "fl/display/TextLabel.hpp"

#include <cmath>

#include "base/WLP.hpp"
#include "eng/io/Paths.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/PropertyUtil.hpp"

namespace fl {
namespace {

std::shared_ptr<eng::Font> loadFont(const std::string& name, double points,
                                    const std::string& charcodes, std::optional<double> dpi) {
  auto font = eng::Font::load(eng::resourcePath(name));
  if (font) font->preload(charcodes, points, dpi);
  return font;
}

TextLabel::FontRequest& fontRequest() {
  static TextLabel::FontRequest request = loadFont;
  return request;
}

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

void TextLabel::setFontRequest(FontRequest request) {
  fontRequest() = request ? std::move(request) : FontRequest(loadFont);
}

std::shared_ptr<TextLabel> TextLabel::make(const Params& params) {
  std::shared_ptr<TextLabel> label(new TextLabel());
  label->init(params);
  return label;
}

std::shared_ptr<TextLabel> TextLabel::make(const std::string& text) {
  return make(Params{{"text", text}});
}

void TextLabel::init(const Params& params) {
  setFont(DEFAULT_FONT);
  setTextSize(DEFAULT_TEXT_SIZE);
  setColor(1, 1, 1, 1);
  PropertyUtil::setProperties(*this, params);
}

const PropertyRegistry& TextLabel::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg;
    reg.addSetter("setText", &TextLabel::setText);
    reg.addSetter("setName", &TextLabel::setName);
    reg.addSetter("setLayer", &TextLabel::setLayer);
    reg.addSetter("setLoc", &TextLabel::setLoc);
    reg.addSetter("setColor", &TextLabel::setColor);
    reg.addSetter("setSize", &TextLabel::setSize);
    reg.addSetter("setTextSize", &TextLabel::setTextSize);
    reg.addSetter("setAlign", &TextLabel::setAlign);
    reg.addSetterFunction<TextLabel>("setFont", [](TextLabel& self, const std::any& v) {
      if (const auto* font = std::any_cast<std::shared_ptr<eng::Font>>(&v))
        self.setFont(*font);
      else
        self.setFont(valueAs<std::string>(v, "font"));
    });
    reg.addGetter("getText", &TextLabel::getText);
    reg.addGetter("getName", &TextLabel::name);
    return reg;
  }();
  return r;
}

const PropertyRegistry& TextLabel::propertyRegistry() const {
  return registry();
}

void TextLabel::setLayer(std::shared_ptr<eng::Layer> layer) {
  if (auto old = box_->layer(); old && old != layer) old->removeProp(box_);
  if (layer) layer->insertProp(box_);
}

void TextLabel::setColor(double r, double g, double b, std::optional<double> a) {
  box_->setColor(r, g, b, a.value_or(1));
}

void TextLabel::setSize(std::optional<double> w, std::optional<double> h) {
  box_->setSize(w.value_or(getWidth()), h.value_or(getHeight()));
}

void TextLabel::setTextSize(double points, std::optional<double> dpi) {
  points_ = points;
  dpi_ = dpi;
  box_->setTextSize(points, dpi);
}

void TextLabel::setText(const std::string& text) {
  text_ = text;
  box_->setString(text);
}

void TextLabel::setFont(const std::string& font) {
  auto f = fontRequest()(font, points_, DEFAULT_CHARCODES, dpi_);
  if (!f) throw ProgrammingError("File not found error!");
  setFont(std::move(f));
}

void TextLabel::setFont(std::shared_ptr<eng::Font> font) {
  box_->setFont(std::move(font));
}

void TextLabel::setAlign(const std::string& h, const std::string& v) {
  box_->setAlignment(hAlignOf(h), vAlignOf(v));
}

double TextLabel::fitExtent(double measured) {
  double v = measured + 2;
  if (std::fmod(v, 2) != 0) v += 1;
  return v;
}

std::optional<eng::Rect> TextLabel::measure(double width, int length) {
  box_->setRect({0, 0, width, MAX_FIT_HEIGHT});
  return box_->getTextBounds(1, length);
}

void TextLabel::crop(int length) {
  double w = getWidth(), h = getHeight();
  auto bounds = box_->getTextBounds(1, length);
  box_->setSize(w, bounds ? bounds->height() : h);
}

void TextLabel::fitSize(int length) {
  double w = getWidth(), h = getHeight();
  auto bounds = measure(MAX_FIT_WIDTH, length);
  if (!bounds) return box_->setSize(w, h);
  box_->setSize(fitExtent(bounds->width()), fitExtent(bounds->height()));
}

void TextLabel::fitHeight(int length) {
  double w = getWidth(), h = getHeight();
  auto bounds = measure(w, length);
  box_->setSize(w, bounds ? fitExtent(bounds->height()) : h);
}

void TextLabel::fixScale() {
  double gx = GLOBAL_SCALE_X(), gy = GLOBAL_SCALE_Y();
  if (gx == 1) return;
  double w = getWidth(), h = getHeight();
  setTextSize(points_ / gx);
  if (!text_.empty()) setText(text_);
  box_->setSize(w / gx, h / gy);
  const auto& s = box_->scl();
  box_->setScl(s.x * gx, s.y * gy, s.z);
}

}  // namespace fl
