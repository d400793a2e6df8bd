/*
 * Asks the font cache for one font, size and character set; font and size fall back to their
 * message defaults independently.
 */
#include "shell/assets/FontPreload.hpp"

#include "fl/core/FlContext.hpp"
#include "fl/manager/FontManager.hpp"
#include "shell/assets/AssetCatalogue.hpp"

namespace shell {

void preloadFontCache(const std::optional<std::string>& font, std::optional<double> size) {
  fl::fontManager().request(font.value_or(MESSAGE_FONT), size.value_or(MESSAGE_FONT_SIZE),
                            std::string(MESSAGE_FONT_CHARCODES));
}

}  // namespace shell
