// Any text is either refused with a reason or reads as a descriptor that keeps its own bounds:
// glyphs inside their page, page files inside the font's folder, counts within the limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "eng/io/BitmapFontReader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using L = eng::BitmapFontLimits;
  auto read =
      eng::readBitmapFontDescriptor(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.descriptor) {
    if (read.error.empty()) std::abort();
    return 0;
  }
  const eng::BitmapFontDescriptor& d = *read.descriptor;
  if (d.size <= 0 || d.size > L::kMaxSize || d.pages.empty() ||
      d.pages.size() > static_cast<size_t>(L::kMaxPages) || d.chars.size() > L::kMaxChars ||
      d.kernings.size() > L::kMaxKernings)
    std::abort();
  for (const auto& page : d.pages)
    if (!eng::isContainedPagePath(page)) std::abort();
  for (const auto& c : d.chars)
    if (c.x < 0 || c.y < 0 || c.width < 0 || c.height < 0 || c.x + c.width > d.scaleW ||
        c.y + c.height > d.scaleH || c.page < 0 || static_cast<size_t>(c.page) >= d.pages.size())
      std::abort();
  return 0;
}
