// Any text either reads as absent or as a table that writes and reads back to an equal table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "eng/core/Log.hpp"
#include "eng/io/TableText.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::LogCapture quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::TableTextLimits limits{.maxBytes = 1 << 16, .maxDepth = 32};
  auto value = eng::readTableText(text, limits);
  if (!value) return 0;
  if (!value->isTable()) std::abort();
  std::string written = eng::writeTableText(*value);
  auto again = eng::readTableText(written, {.maxBytes = 1 << 24, .maxDepth = 32});
  if (!again || !(*again == *value) || eng::writeTableText(*again) != written) std::abort();
  return 0;
}
