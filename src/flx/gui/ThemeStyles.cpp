/*
 * Turns theme values into typed ones for widgets and applies them to skins and labels. The typed
 * readers go through require, then check the value's kind, and throw a ProgrammingError naming the
 * theme and style when it does not fit. The skin helpers take plain display objects and find the
 * needed ability by dynamic_cast.
 */
#include "flx/gui/ThemeStyles.hpp"

#include <algorithm>

#include "fl/core/Make.hpp"
#include "fl/display/Resizable.hpp"
#include "fl/display/TextureDrawable.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/display/NinePatch.hpp"

namespace fl::ThemeStyles {
namespace {

double listNumber(const eng::TValue& v, int i, double fallback) {
  const eng::TValue& n = v[i];
  // An entry that is not a number gives the fallback, which is also how a three-entry colour gets
  // alpha 1.
  return n.isNumber() ? n.number() : fallback;
}

ProgrammingError badStyle(const Component& c, std::string_view name, const char* what) {
  return ProgrammingError(c.getThemeName() + ": style " + std::string(name) + " " + what);
}

}  // namespace

eng::TValue require(const Component& c, std::string_view name) {
  auto v = c.getStyle(name);
  if (!v) throw ProgrammingError(c.getThemeName() + ": no style " + std::string(name));
  return *v;
}

std::string string(const Component& c, std::string_view name) {
  eng::TValue v = require(c, name);
  if (!v.isString()) throw badStyle(c, name, "is not a text");
  return v.str();
}

double number(const Component& c, std::string_view name) {
  eng::TValue v = require(c, name);
  if (!v.isNumber()) throw badStyle(c, name, "is not a number");
  return v.number();
}

eng::Color color(const Component& c, std::string_view name) {
  eng::TValue v = require(c, name);
  if (!v.isTable() || v.length() < 3) throw badStyle(c, name, "is not a colour");
  return {listNumber(v, 1, 0), listNumber(v, 2, 0), listNumber(v, 3, 0), listNumber(v, 4, 1)};
}

std::array<double, 4> padding(const Component& c, std::string_view name) {
  eng::TValue v = require(c, name);
  if (!v.isTable() || v.length() < 4) throw badStyle(c, name, "is not four insets");
  return {listNumber(v, 1, 0), listNumber(v, 2, 0), listNumber(v, 3, 0), listNumber(v, 4, 0)};
}

std::shared_ptr<DisplayObject> makeSkin(const std::string& className) {
  // The name comes from the theme, so a new skin class needs a branch here.
  if (className == "NinePatch") return fl::make<NinePatch>();
  throw ProgrammingError("unknown skin class: " + className);
}

void setSkinTexture(DisplayObject& skin, const std::string& path) {
  auto* drawable = dynamic_cast<TextureDrawable*>(&skin);
  if (!drawable) throw ProgrammingError("a skin without a texture");
  drawable->setTexture(path);
}

void setSkinSize(DisplayObject& skin, double w, double h) {
  if (auto* resizable = dynamic_cast<Resizable*>(&skin)) resizable->setSize(w, h);
}

void insetLabel(DisplayObject& label, double w, double h, const std::array<double, 4>& padding) {
  const auto [left, top, right, bottom] = padding;
  // With w 200, h 100 and insets 10, 20, 30, 40 the label is 160 x 40 at (-10, -10). Insets larger
  // than the box give size 0, not a negative one.
  const double lw = std::max(w - left - right, 0.0), lh = std::max(h - top - bottom, 0.0);
  setSkinSize(label, lw, lh);
  label.setLoc(-w / 2 + left + lw / 2, -h / 2 + top + lh / 2);
}

}  // namespace fl::ThemeStyles
