// Any bytes are either refused with a reason, or decode to exactly width x height RGBA pixels of a
// size we accept, whichever format they claim to be.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "eng/gfx/ImageDecoders.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (auto decode : {eng::decodeWebp, eng::decodePng, eng::decodeJpeg}) {
    std::string why;
    const auto image = decode(bytes, why);
    if (!image) continue;
    if (!why.empty() || image->width <= 0 || image->height <= 0 ||
        uint64_t(image->width) * image->height > eng::kMaxImagePixels ||
        image->rgba.size() != size_t(image->width) * image->height * 4)
      std::abort();
  }
  return 0;
}
