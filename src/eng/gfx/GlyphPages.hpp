#pragma once
// The textures a font face's glyphs share: pictures are packed on shelves of pages, each with a
// transparent pixel all round so linear filtering never pulls in a neighbour. Consecutive glyphs
// of one text then draw from one texture. Every placement counts a new revision of its page, so a
// page already uploaded goes up again; a glyph that no longer fits starts the next page, and
// earlier glyphs keep theirs. A page is as tall as its shelves need, in powers of two up to its
// full size: it starts one shelf high and is replaced by one twice as tall when a shelf would
// run past its bottom, so a face of few glyphs holds no rows it never fills. Pictures keep their
// pixels, and the page size a power of two, their v coordinates scale exactly.
// A page paints itself from the pictures placed on it (white ones, as glyphs are, kept as their
// alpha alone), so a window's backend can drop its pixels once uploaded.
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
    // Set when the open page grew to take the picture: `page` replaces it, holding every picture
    // placed on it earlier at the same pixels, so their v coordinates scale by
    // grownFrom->height() / page->height().
    std::shared_ptr<Texture> grownFrom;
  };

  explicit GlyphPages(int pageSize = kDefaultPageSize) : pageSize_(pageSize) {}
  // Copies a w x h RGBA8 picture onto a page. One larger than a page gets a page of its own size.
  Placement add(int w, int h, const std::vector<uint8_t>& rgba);
  const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

 private:
  // Where a cell of that size goes on the open page, grown to its full height: on this shelf, or
  // on a new one below it; none when the page is full (or there is none).
  struct Spot {
    int x, y;
    int bottom;  // the lowest row the shelf then reaches
  };
  std::optional<Spot> spotFor(int cellW, int cellH) const;
  void startPage(int w, int h);
  // Replaces the open page by one tall enough for `rows` (the old one is returned).
  std::shared_ptr<Texture> growPage(int rows);
  // What a page is painted from: each picture at its place, white ones as their alpha alone.
  struct Picture {
    int x, y, w, h;
    bool white;
    std::vector<uint8_t> bytes;  // alpha, or RGBA8 when not white
  };
  using Pictures = std::vector<Picture>;
  static std::shared_ptr<Texture> pageOf(int width, int height,
                                         std::shared_ptr<const Pictures> pictures);
  int pageSize_;
  std::shared_ptr<Pictures> openPictures_;  // those of the open page
  int fullHeight_ = 0;                      // the open page's height once grown all the way
  std::vector<std::shared_ptr<Texture>> pages_;
  // The open page's pen: the shelf's top, its height so far and the next free column.
  int shelfY_ = 0, shelfHeight_ = 0, penX_ = 0;
};

}  // namespace eng
