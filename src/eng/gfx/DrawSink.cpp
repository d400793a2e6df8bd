/*
 * Splits a quad along the diagonal from corner 0 to corner 2 into one six-vertex call.
 */
#include "eng/gfx/DrawSink.hpp"

namespace eng {

void emitQuad(DrawSink& sink, const std::shared_ptr<Texture>& texture, const Vertex (&corners)[4]) {
  const Vertex tri[6] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
  sink.triangles(texture, tri);
}

}  // namespace eng
