#include "fl/gui/Theme.hpp"

#include <string>
#include <utility>
#include <vector>

namespace fl::Theme {
namespace {

using Styles = std::vector<std::pair<const char*, eng::TValue>>;

eng::TValue styles(const Styles& entries) {
  eng::TValue t = eng::TValue::table();
  for (const auto& [name, value] : entries)
    t.set(name, value);
  return t;
}

eng::TValue skinStates(const std::string& skin, const Styles& shared) {
  eng::TValue states = eng::TValue::table();
  for (const char* state : {"normal", "selected", "over", "disabled"}) {
    Styles s = shared;
    s.emplace_back("skin", skin + "-" + state + ".png");
    states.set(state, styles(s));
  }
  return states;
}

eng::TValue build() {
  const Styles text = {{"font", "fonts/VL-PGothic.ttf"}, {"textSize", 24}, {"textColor", "ffffff"}};
  eng::TValue theme = eng::TValue::table();
  theme.set("Button", skinStates("skins/button", text));
  eng::TValue joystick = eng::TValue::table();
  joystick.set("normal", styles({{"baseSkin", "skins/joystick_base.png"},
                                 {"knobSkin", "skins/joystick_knob.png"}}));
  theme.set("Joystick", std::move(joystick));
  eng::TValue panel = eng::TValue::table();
  panel.set("normal", styles({{"backgroundSkin", "skins/panel.png"}}));
  theme.set("Panel", std::move(panel));
  eng::TValue box = eng::TValue::table();
  Styles boxStyles = text;
  boxStyles.emplace_back("backgroundSkin", "skins/panel.png");
  box.set("normal", styles(boxStyles));
  theme.set("MessageBox", std::move(box));
  return theme;
}

}  // namespace

const eng::TValue& defaultTheme() {
  static const eng::TValue theme = build();
  return theme;
}

}  // namespace fl::Theme
