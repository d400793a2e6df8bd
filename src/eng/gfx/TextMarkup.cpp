/*
 * Decodes the text, then walks it once with a stack of colours: a well-formed tag pushes or pops
 * and yields no character, and whatever else comes takes the colour on top.
 */
#include "eng/gfx/TextMarkup.hpp"

#include "eng/gfx/Font.hpp"

namespace eng {
namespace {

int hexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

// "<c:RRGGBB>" at position i; the colour when well formed.
bool colourTag(const std::u32string& s, size_t i, Color& out) {
  // The tag is ten characters long, and the length test must come before s[i + 9] is read.
  if (s.compare(i, 3, U"<c:") != 0 || i + 10 > s.size() || s[i + 9] != U'>') return false;
  int v[6];
  for (int k = 0; k < 6; ++k) {
    v[k] = hexDigit(s[i + 3 + k]);
    if (v[k] < 0) return false;
  }
  out = {(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0, 1};
  return true;
}

}  // namespace

std::vector<StyledChar> parseTextMarkup(const std::string& utf8) {
  std::u32string s = decodeUtf8(utf8);
  std::vector<StyledChar> out;
  out.reserve(s.size());
  // The bottom colour is never popped, so back() stays valid and a stray closing tag shows as
  // text.
  std::vector<Color> stack{Color{}};
  for (size_t i = 0; i < s.size();) {
    Color c;
    if (colourTag(s, i, c)) {
      stack.push_back(c);
      i += 10;
    } else if (stack.size() > 1 && s.compare(i, 3, U"</>") == 0) {
      stack.pop_back();
      i += 3;
    } else {
      out.push_back({s[i], stack.back()});
      ++i;
    }
  }
  return out;
}

}  // namespace eng
