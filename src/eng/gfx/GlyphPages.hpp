#pragma once
// The textures a font face's glyphs share: pictures are packed on shelves of square pages, each
// with a transparent pixel all round so linear filtering never pulls in a neighbour. Consecutive
// glyphs of one text then draw from one texture. Every placement counts a new revision of its
// page, so a page already uploaded goes up again; a glyph that no longer fits starts the next
// page, and earlier glyphs keep theirs.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "eng/gfx/Geometry.hpp"
#include "eng/gfx/Texture.hpp"

namespace eng {

class GlyphPages {
 public:
  static constexpr int kDefaultPageSize = 512;
  static constexpr int kPadding = 1;
  static constexpr int kMaxPageSize = 512;
  // A page side (a power of two) with seven shelves of glyphs this tall, some seventy glyphs: a
  // face's usual characters share one page, and no face holds a large page mostly empty. Large
  // faces (a title, a board message: a few glyphs each) get fewer shelves on a page of at most
  // kMaxPageSize, and a further page when they fill it.
  static int pageSizeFor(int glyphHeight);

  struct Placement {
    std::shared_ptr<Texture> page;  // null when no page could be made
    UvRect uv;                      // the picture's rectangle on the page
  };

  explicit GlyphPages(int pageSize = kDefaultPageSize) : pageSize_(pageSize) {}
  // Copies a w x h RGBA8 picture onto a page. One larger than a page gets a page of its own size.
  Placement add(int w, int h, const std::vector<uint8_t>& rgba);
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

 private:
  // Where a cell of that size goes on the open page: on this shelf, or on a new one below it;
  // none when the page is full (or there is none).
  struct Spot {
    int x, y;
  };
  std::optional<Spot> spotFor(int cellW, int cellH) const;
  void startPage(int w, int h);
  int pageSize_;
  std::vector<std::shared_ptr<Texture>> pages_;
  // The open page's pen: the shelf's top, its height so far and the next free column.
  int shelfY_ = 0, shelfHeight_ = 0, penX_ = 0;
};

}  // namespace eng
