#pragma once
// What a bitmap font is made of once read: its checked descriptor and one loaded texture per
// page, each of the size the descriptor gives.
#include <memory>
#include <vector>

#include "eng/gfx/Texture.hpp"
#include "eng/io/BitmapFontReader.hpp"

namespace eng {

struct BitmapFontSource {
  BitmapFontDescriptor descriptor;
  std::vector<std::shared_ptr<Texture>> pages;  // by page id
};

}  // namespace eng
