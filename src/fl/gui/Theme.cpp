/*
 * Builds the default theme as one nested table of engine values and hands out a single shared
 * copy. Small helpers each make one level: number lists, the styles of one state, then the states
 * of one component. `build` joins these under the component theme names. The work happens on the
 * first request, and later requests read the finished table.
 */
#include "fl/gui/Theme.hpp"

#include <initializer_list>
#include <utility>
#include <vector>

namespace fl::Theme {
namespace {

using Styles = std::vector<std::pair<const char*, eng::TValue>>;

// Numbers are stored under integer keys counted from 1, so `list({10, 5, 10, 8})` puts 10 at key 1
// and 8 at key 4.
eng::TValue list(std::initializer_list<double> numbers) {
  eng::TValue t = eng::TValue::table();
  int i = 1;
  for (double n : numbers)
    t.set(i++, n);
  return t;
}

eng::TValue styles(const Styles& entries) {
  eng::TValue t = eng::TValue::table();
  for (const auto& [name, value] : entries)
    t.set(name, value);
  return t;
}

// A theme entry: state name -> styles. A state lists only what differs from "normal".
eng::TValue states(const std::vector<std::pair<const char*, Styles>>& byState) {
  // Each state's pairs become a table of their own, nested under the state name.
  eng::TValue t = eng::TValue::table();
  for (const auto& [state, entries] : byState)
    t.set(state, styles(entries));
  return t;
}

eng::TValue build() {
  // Skin classes are named: a theme is data (it may come from a file), and the themed widgets
  // make the display object of that name.
  const eng::TValue white = list({1, 1, 1, 1});
  const eng::TValue grey = list({0.5, 0.5, 0.5, 1});
  const eng::TValue black = list({0, 0, 0, 1});
  eng::TValue theme = eng::TValue::table();
  theme.set("Button",
            states({{"normal",
                     {{"skin", "skins/button-normal.png"},
                      {"skinClass", "NinePatch"},
                      {"skinColor", white},
                      {"font", "VL-PGothic"},
                      {"textSize", 24},
                      {"textColor", black},
                      {"textPadding", list({10, 5, 10, 8})}}},
                    {"selected", {{"skin", "skins/button-selected.png"}}},
                    {"over", {{"skin", "skins/button-over.png"}}},
                    {"disabled", {{"skin", "skins/button-disabled.png"}, {"textColor", grey}}}}));
  // "disabled" changes only the two colours, so both images come from "normal" and a reader of the
  // theme must fall back to that state.
  theme.set("Joystick", states({{"normal",
                                 {{"baseSkin", "skins/joystick_base.png"},
                                  {"knobSkin", "skins/joystick_knob.png"},
                                  {"baseColor", white},
                                  {"knobColor", white}}},
                                {"disabled", {{"baseColor", grey}, {"knobColor", grey}}}}));
  theme.set("Panel", states({{"normal",
                              {{"backgroundSkin", "skins/panel.png"},
                               {"backgroundSkinClass", "NinePatch"},
                               {"backgroundColor", white}}},
                             {"disabled", {{"backgroundColor", grey}}}}));
  // Disabled text uses 0.2 and not the 0.5 of `grey`, which keeps it different from the disabled
  // background colour.
  theme.set(
      "MessageBox",
      states({{"normal",
               {{"backgroundSkin", "skins/panel.png"},
                {"backgroundSkinClass", "NinePatch"},
                {"backgroundColor", white},
                {"font", "VL-PGothic"},
                {"textPadding", list({20, 20, 15, 15})},
                {"textSize", 20},
                {"textColor", black}}},
              {"disabled", {{"backgroundColor", grey}, {"textColor", list({0.2, 0.2, 0.2, 1})}}}}));
  return theme;
}

}  // namespace

const eng::TValue& defaultTheme() {
  // A function-local static is initialised once, on the first call, so the returned reference
  // stays valid until the program's static objects are destroyed.
  static const eng::TValue theme = build();
  return theme;
}

}  // namespace fl::Theme
