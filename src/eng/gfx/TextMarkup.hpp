#pragma once
// Inline colour spans: "<c:RRGGBB>" starts a colour, "</>" returns to the one before. Anything that
// is not a well-formed tag is shown as text.
#include <string>
#include <vector>

#include "eng/gfx/Color.hpp"

namespace eng {

struct StyledChar {
  char32_t codepoint;
  Color color;  // the span's colour (white outside any span)
};

std::vector<StyledChar> parseTextMarkup(const std::string& utf8);

}  // namespace eng
