#include "eng/gfx/GlyphPages.hpp"

#include <algorithm>
#include <bit>
#include <optional>

namespace eng {

int GlyphPages::pageSizeFor(int glyphHeight) {
  const int wanted = 7 * (std::max(glyphHeight, 1) + 2 * kPadding);
  return static_cast<int>(
      std::bit_ceil(static_cast<unsigned>(std::clamp(wanted, 64, kMaxPageSize))));
}

std::optional<GlyphPages::Spot> GlyphPages::spotFor(int cellW, int cellH) const {
  if (pages_.empty()) return std::nullopt;
  const Texture& page = *pages_.back();
  if (penX_ + cellW <= page.width() && shelfY_ + std::max(shelfHeight_, cellH) <= page.height())
    return Spot{penX_, shelfY_};
  // The next shelf, below the tallest picture of this one.
  if (cellW <= page.width() && shelfY_ + shelfHeight_ + cellH <= page.height())
    return Spot{0, shelfY_ + shelfHeight_};
  return std::nullopt;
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
  const int cellW = w + 2 * kPadding, cellH = h + 2 * kPadding;
  auto spot = spotFor(cellW, cellH);
  if (!spot) {
    startPage(w, h);
    spot = spotFor(cellW, cellH);
    if (!spot) return {};
  }
  if (spot->y != shelfY_) shelfHeight_ = 0;  // a new shelf
  shelfY_ = spot->y;
  Texture& page = *pages_.back();
  const int x = spot->x + kPadding, y = spot->y + kPadding;
  if (!page.writePixels(x, y, w, h, rgba.data())) return {};
  penX_ = spot->x + cellW;
  shelfHeight_ = std::max(shelfHeight_, cellH);
  const double pw = page.width(), ph = page.height();
  return {pages_.back(), {x / pw, y / ph, (x + w) / pw, (y + h) / ph}};
}

}  // namespace eng
