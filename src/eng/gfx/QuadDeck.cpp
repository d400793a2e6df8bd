/*
 * Emits one quad over the stored rectangle, with the caller's colour at all four corners, or
 * nothing when the texture is absent or released; the index changes nothing.
 */
#include "eng/gfx/QuadDeck.hpp"

namespace eng {

std::optional<Rect> QuadDeck::bounds(int /*index*/) const {
  return rect_;
}

void QuadDeck::draw(int /*index*/, const Color& color, DrawSink& sink) const {
  if (!texture_ || texture_->isReleased()) return;
  const Rect& r = rect_;
  const Vertex q[4] = {{r.xMin, r.yMin, uv_.u0, uv_.v0, color},
                       {r.xMax, r.yMin, uv_.u1, uv_.v0, color},
                       {r.xMax, r.yMax, uv_.u1, uv_.v1, color},
                       {r.xMin, r.yMax, uv_.u0, uv_.v1, color}};
  emitQuad(sink, texture_, q);
}

}  // namespace eng
