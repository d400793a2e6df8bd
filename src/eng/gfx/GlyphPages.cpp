#include "eng/gfx/GlyphPages.hpp"

#include <algorithm>
#include <bit>

namespace eng {

int GlyphPages::pageSizeFor(int glyphHeight) {
  const int wanted = 7 * (std::max(glyphHeight, 1) + 2 * kPadding);
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(wanted, 64, 2048))));
}

bool GlyphPages::fits(int w, int h) const {
  if (pages_.empty()) return false;
  const Texture& page = *pages_.back();
  const int cellW = w + 2 * kPadding, cellH = h + 2 * kPadding;
  if (penX_ + cellW <= page.width() && shelfY_ + std::max(shelfHeight_, cellH) <= page.height())
    return true;
  // The next shelf, below the tallest picture of this one.
  return cellW <= page.width() && shelfY_ + shelfHeight_ + cellH <= page.height();
}

void GlyphPages::startPage(int w, int h) {
  const int width = std::max(pageSize_, w + 2 * kPadding);
  const int height = std::max(pageSize_, h + 2 * kPadding);
  // Cleared to transparent: the padding is what the page holds between pictures.
  auto page = Texture::fromPixels(width, height, std::vector<uint8_t>(size_t(width) * height * 4));
  if (page) pages_.push_back(std::move(page));
  shelfY_ = shelfHeight_ = penX_ = 0;
}

GlyphPages::Placement GlyphPages::add(int w, int h, const std::vector<uint8_t>& rgba) {
  if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * h * 4) return {};
  if (!fits(w, h)) {
    startPage(w, h);
    if (!fits(w, h)) return {};
  }
  Texture& page = *pages_.back();
  const int cellW = w + 2 * kPadding, cellH = h + 2 * kPadding;
  if (penX_ + cellW > page.width() || shelfY_ + std::max(shelfHeight_, cellH) > page.height()) {
    shelfY_ += shelfHeight_;
    shelfHeight_ = penX_ = 0;
  }
  const int x = penX_ + kPadding, y = shelfY_ + kPadding;
  if (!page.writePixels(x, y, w, h, rgba.data())) return {};
  penX_ += cellW;
  shelfHeight_ = std::max(shelfHeight_, cellH);
  const double pw = page.width(), ph = page.height();
  return {pages_.back(), {x / pw, y / ph, (x + w) / pw, (y + h) / ph}};
}

}  // namespace eng
