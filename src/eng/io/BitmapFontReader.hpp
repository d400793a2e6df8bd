#pragma once
// The reader of bitmap font descriptors in the common text form (".fnt"): one record a line, a
// tag and then key=value pairs (a value is a bare word or a quoted text):
//   info face="Score" size=48
//   common lineHeight=58 base=46 scaleW=512 scaleH=256 pages=1
//   page id=0 file="score_0.png"
//   chars count=95
//   char id=65 x=2 y=2 width=30 height=40 xoffset=1 yoffset=6 xadvance=31 page=0
//   kernings count=1
//   kerning first=65 second=86 amount=-2
// Descriptors come from outside the program, so everything is checked and bounded: sizes,
// counts, glyph rectangles inside their page, page files that stay inside the font's folder.
// Unknown tags and keys are skipped. A refused descriptor gives one line that says why.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct BitmapFontChar {
  uint32_t id = 0;                          // the code point
  int x = 0, y = 0, width = 0, height = 0;  // the picture on its page, in pixels
  int xoffset = 0, yoffset = 0;             // from the pen position and the line top
  int xadvance = 0;
  int page = 0;
};

struct BitmapFontKerning {
  uint32_t first = 0, second = 0;
  int amount = 0;  // added to the advance of `first` when `second` follows it
};

struct BitmapFontDescriptor {
  int size = 0;  // the pixel size the glyphs were drawn at
  int lineHeight = 0, base = 0;
  int scaleW = 0, scaleH = 0;      // the size of every page image
  std::vector<std::string> pages;  // by page id, relative to the descriptor's folder
  std::vector<BitmapFontChar> chars;
  std::vector<BitmapFontKerning> kernings;
};

// The limits a descriptor is held to.
struct BitmapFontLimits {
  static constexpr size_t kMaxBytes = 1u << 20;
  static constexpr int kMaxSize = 512;       // info size, line height, base
  static constexpr int kMaxPageSide = 4096;  // scaleW, scaleH
  static constexpr int kMaxPages = 16;
  static constexpr size_t kMaxChars = 4096;
  static constexpr size_t kMaxKernings = 65536;
  static constexpr int kMaxMetric = 1024;  // glyph size, offsets, advance, kerning amount
  static constexpr size_t kMaxPathLength = 255;
};

struct BitmapFontRead {
  std::optional<BitmapFontDescriptor> descriptor;
  std::string error;  // empty when read
};

BitmapFontRead readBitmapFontDescriptor(std::string_view text);

// A page file name that stays inside the font's folder: relative, no ".." step, no drive or
// scheme, no backslash or control character, not empty.
bool isContainedPagePath(std::string_view file);

}  // namespace eng
