#pragma once
// What decks and text boxes draw into: triangles in the prop's own coordinates. The renderer
// transforms them to the window and hands them to a backend.
#include <memory>
#include <span>

#include "eng/gfx/Color.hpp"
#include "eng/gfx/Texture.hpp"

namespace eng {

struct Vertex {
  double x = 0, y = 0;  // model coordinates before the draw, window pixels after
  double u = 0, v = 0;
  Color color;
  bool operator==(const Vertex&) const = default;
};

class DrawSink {
 public:
  virtual ~DrawSink() = default;
  // A list of triangles (three vertices each); a null texture draws plain colour.
  virtual void triangles(const std::shared_ptr<Texture>& texture,
                         std::span<const Vertex> vertices) = 0;
};

// Two triangles for the quad of corners p0..p3 (in order around the quad).
void emitQuad(DrawSink& sink, const std::shared_ptr<Texture>& texture, const Vertex (&corners)[4]);

}  // namespace eng
