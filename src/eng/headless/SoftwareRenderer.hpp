#pragma once
// Renders the display into an RGBA picture in memory, with no window and no GPU, blending as the
// window's target does (see RasterBackend), and writes it as PNG: screenshots for tests and tools.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/gfx/Display.hpp"

namespace eng::headless {

class SoftwareRenderer {
 public:
  // A picture of the display's size (or the given one).
  SoftwareRenderer(int width, int height);
  ~SoftwareRenderer();
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  // False when the software renderer could not be made (the reason is logged).
  bool ok() const;
  void render(const Display& display);
  // RGBA of a pixel of the last render (0 outside).
  uint32_t pixel(int x, int y) const;
  bool savePng(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders one moment of the display to a PNG file; false when it could not be written.
bool renderToPng(const Display& display, const std::string& path);

// Writes RGBA8 bytes (r, g, b, a in memory order, rows top to bottom) as a PNG file; false (logged)
// when the bytes do not match the size or the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// Packs a colour the way pixel() reports it: r in the high byte, then g, b, a.
constexpr uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

}  // namespace eng::headless
