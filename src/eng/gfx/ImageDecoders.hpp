#pragma once
// The picture formats the game reads, each decoded from the file's bytes straight into RGBA8 rows
// (r, g, b, a in memory order, rows top to bottom) by its own library. None when the bytes are not
// of that format, or are damaged; a damaged picture also says why.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Pictures past this many pixels are no asset of ours, and are refused before any allocation.
inline constexpr uint64_t kMaxImagePixels = 16u << 20;

std::optional<DecodedImage> decodeWebp(const std::string& bytes, std::string& why);
std::optional<DecodedImage> decodePng(const std::string& bytes, std::string& why);
std::optional<DecodedImage> decodeJpeg(const std::string& bytes, std::string& why);

}  // namespace eng
