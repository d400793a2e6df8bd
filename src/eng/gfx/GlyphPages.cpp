/*
 * Packs glyph pictures onto texture pages in shelves, rows filled left to right and stacked
 * downward. Only the last page takes new pictures. It starts at a fraction of its full height and
 * is replaced by a taller texture when a shelf needs more rows; a picture that does not fit even
 * at full height starts another page. Each page's pictures are kept in a list from which its
 * pixels can be painted again.
 */
#include "eng/gfx/GlyphPages.hpp"

#include <algorithm>
#include <bit>
#include <optional>

namespace eng {

// Room for about seven padded rows, at least 64, rounded up to a power of two that heightFor can
// halve.
int GlyphPages::pageSizeFor(int glyphHeight) {
  const int wanted = 7 * (std::max(glyphHeight, 1) + 2 * kPadding);
  return static_cast<int>(
      std::bit_ceil(static_cast<unsigned>(std::clamp(wanted, 64, kMaxPageSize))));
}

// Tests against the full height, not the current one, so a spot may lie below the present texture;
// its bottom tells add() how many rows are needed.
std::optional<GlyphPages::Spot> GlyphPages::spotFor(int cellW, int cellH) const {
  if (pages_.empty()) return std::nullopt;
  const int width = pages_.back()->width();
  if (penX_ + cellW <= width && shelfY_ + std::max(shelfHeight_, cellH) <= fullHeight_)
    return Spot{penX_, shelfY_, shelfY_ + std::max(shelfHeight_, cellH)};
  // The next shelf, below the tallest picture of this one.
  if (cellW <= width && shelfY_ + shelfHeight_ + cellH <= fullHeight_)
    return Spot{0, shelfY_ + shelfHeight_, shelfY_ + shelfHeight_ + cellH};
  return std::nullopt;
}

namespace {

// The least power-of-two share of a full page height that holds `rows` (the full height itself
// when it is no power of two or `rows` needs all of it).
int heightFor(int rows, int full) {
  // 100 rows of a full 512 halve to 256, then 128, and stop because 64 would be too few.
  int height = full;
  while (height % 2 == 0 && height / 2 >= rows)
    height /= 2;
  return height;
}

// A white picture can be kept as alpha alone, a quarter of the bytes.
bool isWhite(const std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i < rgba.size(); i += 4)
    if (rgba[i] != 255 || rgba[i + 1] != 255 || rgba[i + 2] != 255) return false;
  return true;
}

}  // namespace

std::shared_ptr<Texture> GlyphPages::pageOf(int width, int height,
                                            std::shared_ptr<const Pictures> pictures) {
  // The callback shares the picture list instead of copying it, so a later painting includes
  // pictures added since.
  return Texture::painted(width, height, [width, height, pictures = std::move(pictures)] {
    // Cleared to transparent: the padding is what the page holds between pictures.
    std::vector<uint8_t> page(size_t(width) * height * 4);
    for (const Picture& p : *pictures) {
      // A page that grew leaves the pictures placed on its successor alone.
      if (p.y + p.h > height) continue;
      for (int r = 0; r < p.h; ++r) {
        uint8_t* to = page.data() + (size_t(p.y + r) * width + p.x) * 4;
        if (!p.white) {
          std::copy_n(p.bytes.data() + size_t(r) * p.w * 4, size_t(p.w) * 4, to);
          continue;
        }
        const uint8_t* alpha = p.bytes.data() + size_t(r) * p.w;
        for (int c = 0; c < p.w; ++c, to += 4)
          to[0] = to[1] = to[2] = 255, to[3] = alpha[c];
      }
    }
    return page;
  });
}

void GlyphPages::startPage(int w, int h) {
  // A picture larger than the usual page gets a page widened or heightened to fit it with its
  // padding.
  const int width = std::max(pageSize_, w + 2 * kPadding);
  fullHeight_ = std::max(pageSize_, h + 2 * kPadding);
  // A fresh list, not a cleared one: the previous page's callback still holds the old list.
  openPictures_ = std::make_shared<Pictures>();
  auto page = pageOf(width, heightFor(h + 2 * kPadding, fullHeight_), openPictures_);
  if (page) pages_.push_back(std::move(page));
  shelfY_ = shelfHeight_ = penX_ = 0;
}

std::shared_ptr<Texture> GlyphPages::growPage(int rows) {
  std::shared_ptr<Texture> old = pages_.back();
  auto page = pageOf(old->width(), heightFor(rows, fullHeight_), openPictures_);
  if (!page) return nullptr;
  // The taller page takes the old one's place, and the old one is returned so the caller can
  // redirect glyphs that still use it.
  pages_.back() = std::move(page);
  return old;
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
  std::shared_ptr<Texture> grownFrom;
  if (spot->bottom > pages_.back()->height()) {
    grownFrom = growPage(spot->bottom);
    if (!grownFrom) return {};
  }
  // Shelf state changes only after any growth succeeded, so a failed growth leaves the shelf as it
  // was.
  if (spot->y != shelfY_) shelfHeight_ = 0;  // a new shelf
  shelfY_ = spot->y;
  Texture& page = *pages_.back();
  const int x = spot->x + kPadding, y = spot->y + kPadding;
  Picture picture{x, y, w, h, isWhite(rgba), {}};
  if (picture.white) {
    picture.bytes.resize(size_t(w) * h);
    for (size_t i = 0; i < picture.bytes.size(); ++i)
      picture.bytes[i] = rgba[i * 4 + 3];
  } else {
    picture.bytes = rgba;
  }
  if (!page.writePixels(x, y, w, h, rgba.data())) return {};
  // Recorded only once the pixels were written, so the list holds no picture that add() reported
  // as failed.
  openPictures_->push_back(std::move(picture));
  penX_ = spot->x + cellW;
  shelfHeight_ = std::max(shelfHeight_, cellH);
  // Measured after any growth, so the returned coordinates fit the page that is returned.
  const double pw = page.width(), ph = page.height();
  return {pages_.back(), {x / pw, y / ph, (x + w) / pw, (y + h) / ph}, std::move(grownFrom)};
}

}  // namespace eng
