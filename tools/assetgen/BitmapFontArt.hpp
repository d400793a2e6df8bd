#pragma once
// Bitmap fonts: glyphs rendered from a system font, each a white face with a dark rim so a tint
// colours the face and the rim stays readable over any background, packed on one page image and
// described in the common text descriptor form, kerning pairs included.
#include <string>

namespace assetgen {

struct BitmapFontSpec;

// Writes the descriptor and its page under root; throws when the glyphs do not fit the page.
void writeBitmapFont(const std::string& root, const BitmapFontSpec& spec);

}  // namespace assetgen
