/*
 * Holds copies of one frame's draws until the next begin, so replay and drawsOf still work on it
 * after the frame has ended.
 */
#include "eng/headless/DrawRecorder.hpp"

namespace eng::headless {

void DrawRecorder::begin(int width, int height, const Color& clear) {
  // Moved out before the clear, which would otherwise free each list along with its command.
  for (DrawCommand& d : draws_)
    spareVertices_.push_back(std::move(d.vertices));
  draws_.clear();
  width_ = width;
  height_ = height;
  clear_ = clear;
}

void DrawRecorder::draw(const DrawCommand& command) {
  DrawCommand& kept = draws_.emplace_back();
  if (!spareVertices_.empty()) {
    kept.vertices = std::move(spareVertices_.back());
    spareVertices_.pop_back();
  }
  kept = command;  // the vertices copy into the reused list's room
}

void DrawRecorder::replay(RenderBackend& backend) const {
  backend.begin(width_, height_, clear_);
  for (const DrawCommand& d : draws_)
    backend.draw(d);
  backend.end();
}

// The pointers lead into draws_, so a later draw or begin can leave them dangling.
std::vector<const DrawCommand*> DrawRecorder::drawsOf(const Prop* prop) const {
  std::vector<const DrawCommand*> out;
  for (auto& d : draws_)
    if (d.prop == prop) out.push_back(&d);
  return out;
}

}  // namespace eng::headless
