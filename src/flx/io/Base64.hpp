#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding) into bytes. White space anywhere is skipped.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace fl {

// None for a character outside the alphabet, a misplaced "=" or a dangling final character.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace fl
