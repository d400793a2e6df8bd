#pragma once
// Reading a themed widget's look: every style it reads must be there (a theme without one is a
// programming error), colours and insets are lists of numbers, skins are display objects made by
// their class name.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "eng/gfx/Color.hpp"
#include "fl/gui/Component.hpp"

namespace fl {

class DisplayObject;

namespace ThemeStyles {

// The style of the current state; raises "<theme>: no style <name>" when nothing holds it.
eng::TValue require(const Component& c, std::string_view name);
std::string string(const Component& c, std::string_view name);
double number(const Component& c, std::string_view name);
// (red, green, blue, alpha); alpha 1 when left out.
eng::Color color(const Component& c, std::string_view name);
// (left, top, right, bottom).
std::array<double, 4> padding(const Component& c, std::string_view name);

// A skin object of a class the themes name ("NinePatch"); raises for another name.
std::shared_ptr<DisplayObject> makeSkin(const std::string& className);
// Gives a skin object its image (a path through the texture manager).
void setSkinTexture(DisplayObject& skin, const std::string& path);
// Sizes a skin object (a class without a size of its own is left as it is).
void setSkinSize(DisplayObject& skin, double w, double h);

// Places a label in the box (w x h, centred on the origin) inset by (left, top, right, bottom).
void insetLabel(DisplayObject& label, double w, double h, const std::array<double, 4>& padding);

}  // namespace ThemeStyles
}  // namespace fl
