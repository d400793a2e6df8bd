#pragma once
// A backend that keeps every draw of the last frame (layer, prop, vertices, uvs, colour, blend,
// clip), for tests that read what would be on screen and for handing one recorded frame to another
// backend again and again (a benchmark). A draw's layer and prop are the scene's: read them while
// the scene holds them.
#include <vector>

#include "eng/gfx/RenderBackend.hpp"

namespace eng::headless {

class DrawRecorder : public RenderBackend {
 public:
  void begin(int width, int height, const Color& clear) override;
  void draw(const DrawCommand& command) override;
  void end() override { ++frames_; }

  const std::vector<DrawCommand>& draws() const { return draws_; }
  // Hands the last frame, as it was drawn here, to another backend.
  void replay(RenderBackend& backend) const;
  // The draws of one prop, in order.
  std::vector<const DrawCommand*> drawsOf(const Prop* prop) const;
  int frames() const { return frames_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const Color& clearColor() const { return clear_; }

 private:
  std::vector<DrawCommand> draws_;
  // The vertex lists of the frame before, reused: a run that records every frame allocates
  // nothing per draw.
  std::vector<std::vector<Vertex>> spareVertices_;
  int frames_ = 0;
  int width_ = 0, height_ = 0;
  Color clear_;
};

}  // namespace eng::headless
