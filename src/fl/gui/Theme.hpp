#pragma once
// The framework's default theme: component theme name -> state name ("normal", "selected", "over",
// "disabled") -> style name -> value. Colours and text insets are lists of numbers; skin classes
// are named. It styles the themed widgets only; no "Component" or "Scroller" entry exists, so the
// game's widgets take an empty theme.
#include "eng/io/TValue.hpp"

namespace fl::Theme {

const eng::TValue& defaultTheme();

}  // namespace fl::Theme
