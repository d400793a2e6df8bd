#pragma once
// zlib or gzip data (the header tells which) inflated into bytes, with a cap on the output.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace fl {

// None for data that does not inflate, ends early or would exceed maxBytes.
std::optional<std::vector<uint8_t>> inflateAuto(std::span<const uint8_t> data,
                                                size_t maxBytes = 64u << 20);

}  // namespace fl
