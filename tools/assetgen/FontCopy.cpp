#include "FontCopy.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

uint32_t readBig(const std::vector<unsigned char>& b, size_t at, int bytes) {
  if (at + bytes > b.size()) throw std::runtime_error("font file cut short");
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i)
    v = v << 8 | b[at + i];
  return v;
}

// The offset of the font header's units-per-em field, from the table directory.
size_t unitsPerEmOffset(const std::vector<unsigned char>& b) {
  const uint32_t tables = readBig(b, 4, 2);
  for (uint32_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + 16 * size_t{i};
    if (readBig(b, entry, 4) == 0x68656164)  // "head"
      return readBig(b, entry + 8, 4) + 18;
  }
  throw std::runtime_error("font has no header table");
}

}  // namespace

void copyFontWithInk(const std::string& source, const std::string& target, double ink) {
  std::ifstream in(source, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in.eof() && !in) throw std::runtime_error("cannot read " + source);
  if (ink != 1) {
    // Every other table counts in font units, so a smaller em scales the whole face alike; the
    // renderer does not check the tables' checksums.
    const size_t at = unitsPerEmOffset(bytes);
    const auto em = static_cast<uint32_t>(std::lround(readBig(bytes, at, 2) / ink));
    bytes[at] = static_cast<unsigned char>(em >> 8);
    bytes[at + 1] = static_cast<unsigned char>(em & 0xff);
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + target);
}

}  // namespace assetgen
