#pragma once
// Reads a particle description file (the pex XML that particle design tools write) as data: every
// value is checked and bounded, and a file that is malformed or out of bounds is refused whole.
#include <optional>
#include <string>
#include <string_view>

#include "flx/particles/PexDescription.hpp"

namespace fl {

inline constexpr int kPexMaxParticles = 10000;
inline constexpr double kPexMaxSeconds = 3600;
inline constexpr double kPexMaxMagnitude = 1e6;

struct PexReadResult {
  std::optional<PexDescription> description;
  std::string error;  // why it was refused
};

PexReadResult readPex(std::string_view text);

}  // namespace fl
