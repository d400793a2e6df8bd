#pragma once
// Makes the message font's glyphs before the first message shows.
#include <optional>
#include <string>

namespace shell {

// Requests the font (default the message font) at `size` points (default 24) with the fixed
// character set from the font cache; a font file that is not there raises.
void preloadFontCache(const std::optional<std::string>& font = std::nullopt,
                      std::optional<double> size = std::nullopt);

}  // namespace shell
