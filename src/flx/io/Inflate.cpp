#include "flx/io/Inflate.hpp"

#include <zlib.h>

#include <climits>

namespace fl {

std::optional<std::vector<uint8_t>> inflateAuto(std::span<const uint8_t> data, size_t maxBytes) {
  if (data.size() > UINT_MAX) return std::nullopt;
  z_stream zs{};
  // 15 window bits + 32: detect a zlib or a gzip header.
  if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
  zs.next_in = const_cast<Bytef*>(data.data());
  zs.avail_in = static_cast<uInt>(data.size());
  std::vector<uint8_t> out;
  uint8_t chunk[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk;
    zs.avail_out = sizeof chunk;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    size_t got = sizeof chunk - zs.avail_out;
    if (out.size() + got > maxBytes) {
      rc = Z_MEM_ERROR;
      break;
    }
    out.insert(out.end(), chunk, chunk + got);
    // No input left and no output made: the stream ends early.
    if (rc == Z_OK && zs.avail_in == 0 && got == 0) rc = Z_BUF_ERROR;
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace fl
