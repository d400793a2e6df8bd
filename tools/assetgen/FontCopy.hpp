#pragma once
// Copies a TrueType or OpenType font under the name the game opens, its glyphs enlarged for
// their point size.
#include <string>

namespace assetgen {

// Writes `source` to `target` with its em shrunk by `ink` (1: a plain copy), so every glyph,
// advance and line metric comes out `ink` times larger at any point size. Throws when the file
// cannot be read or holds no font header.
void copyFontWithInk(const std::string& source, const std::string& target, double ink);

}  // namespace assetgen
