// Any text is either refused with a reason or read into bounded, finite values and a safe texture
// name.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "flx/particles/PexReader.hpp"

// An abort is what libFuzzer records as a finding; a refused input returns 0 like a good one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto result = fl::readPex(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.description) {
    if (result.error.empty()) std::abort();
    return 0;
  }
  const auto& d = *result.description;
  const double values[] = {d.lifespan,   d.frequency,        d.duration,         d.speed,
                           d.angle,      d.gravity.x,        d.gravity.y,        d.startSize,
                           d.finishSize, d.emitterRect.xMin, d.emitterRect.yMax, d.rotationEnd};
  // Finiteness is tested before the ranges because a NaN frequency would pass the `<= 0` test
  // below.
  for (double v : values)
    if (!std::isfinite(v)) std::abort();
  // Parent steps count only as whole path components: "a/../b" aborts, while "a..b" passes.
  if (d.maxParticles < 1 || d.maxParticles > fl::kPexMaxParticles || d.emission < 1 ||
      d.frequency <= 0 || d.textureName.empty() || d.textureName.front() == '/' ||
      d.textureName == ".." || d.textureName.starts_with("../") ||
      d.textureName.find("/../") != std::string::npos || d.textureName.ends_with("/.."))
    std::abort();
  return 0;
}
