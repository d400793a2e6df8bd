#pragma once
// Draws render commands into an RGBA8 picture in memory, in software, the way the window's GPU
// target blends them: every blend factor pair is honoured, and the same factors weigh the
// target's alpha as its colour (normal blending keeps alpha as "over" does), so a pass that lowers
// the alpha shapes what a later pass reading it draws. Triangles cover the pixels whose centres
// they hold (shared edges drawn once); colours are interpolated across them; textures sample
// nearest or bilinear as their filter says, clamped at the edges.
#include <cstdint>
#include <vector>

#include "eng/gfx/RenderBackend.hpp"

namespace eng::headless {

class RasterBackend : public RenderBackend {
 public:
  // A picture of this size, cleared to transparent black; a frame of another size is cut to it.
  RasterBackend(int width, int height);
  void begin(int width, int height, const Color& clear) override;
  void draw(const DrawCommand& command) override;
  void end() override {}

  int width() const { return width_; }
  int height() const { return height_; }
  // r, g, b, a per pixel in memory order, rows top to bottom.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace eng::headless
