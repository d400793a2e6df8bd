// Any text either reads as absent or as frames whose deck entries are well-formed numbers.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "eng/core/Log.hpp"
#include "shell/atlas/AtlasData.hpp"
#include "shell/atlas/AtlasQuad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::LogCapture quiet;
  auto atlas = shell::readAtlasData(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!atlas) return 0;
  for (const shell::AtlasFrame& frame : atlas->frames) {
    shell::AtlasQuad quad = shell::atlasQuad(frame);
    for (int i = 0; i < 4; ++i)
      if (std::isnan(quad.corners[i].x) || std::isnan(quad.corners[i].y) ||
          !std::isfinite(quad.uvs[i].x) || !std::isfinite(quad.uvs[i].y))
        std::abort();
  }
  return 0;
}
