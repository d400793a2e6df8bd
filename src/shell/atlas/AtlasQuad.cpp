/*
 * Converts a frame's y-down pixel rectangle to centred y-up corners and pairs them with texture
 * coordinates in the same order.
 */
#include "shell/atlas/AtlasQuad.hpp"

namespace shell {

eng::Rect atlasFrameGeometry(const AtlasFrame& frame) {
  const auto& c = frame.spriteColorRect;
  double halfW = frame.spriteSourceSize.width / 2;
  double halfH = frame.spriteSourceSize.height / 2;
  // A 100 by 80 source with its rectangle at (10, 20), sized 60 by 40, gives x from -40 to 20 and
  // y from -20 to 20.
  return {c.x - halfW, halfH - (c.y + c.height), c.x + c.width - halfW, halfH - c.y};
}

AtlasQuad atlasQuad(const AtlasFrame& frame) {
  eng::Rect g = atlasFrameGeometry(frame);
  const auto& uv = frame.uvRect;
  AtlasQuad q;
  q.corners = {{{g.xMin, g.yMax}, {g.xMax, g.yMax}, {g.xMax, g.yMin}, {g.xMin, g.yMin}}};
  if (frame.textureRotated)
    // Stored a quarter turn clockwise: read it back turned counter-clockwise.
    q.uvs = {{{uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}, {uv.u0, uv.v0}}};
  else
    q.uvs = {{{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}}};
  return q;
}

}  // namespace shell
