/*
 * Measures the stored vertices and, on drawing, expands them into a plain triangle list tinted by
 * the colour passed in, sent to the sink in one untextured call.
 */
#include "flx/display/MeshDeck.hpp"

namespace fl {

std::optional<eng::Rect> MeshDeck::bounds(int /*index*/) const {
  if (vertices_.empty()) return std::nullopt;
  eng::Rect box{vertices_[0].x, vertices_[0].y, vertices_[0].x, vertices_[0].y};
  for (const auto& v : vertices_)
    box = box.united({v.x, v.y, v.x, v.y});
  return box;
}

void MeshDeck::draw(int /*index*/, const eng::Color& color, eng::DrawSink& sink) const {
  auto drawn = [&](const MeshVertex& v) {
    const eng::Color own{v.color[0] / 255.0, v.color[1] / 255.0, v.color[2] / 255.0,
                         v.color[3] / 255.0};
    return eng::Vertex{v.x, v.y, 0, 0, (own * color).clamped()};
  };
  std::vector<eng::Vertex> tris;
  const size_t n = vertices_.size();
  if (primitive_ == MeshPrimitive::TriangleFan) {
    // Four vertices give the triangles 0, 1, 2 and 0, 2, 3. Comparing i + 1 with n, not i with n -
    // 1, keeps an empty list from wrapping the unsigned count.
    for (size_t i = 1; i + 1 < n; ++i)
      for (size_t at : {size_t{0}, i, i + 1})
        tris.push_back(drawn(vertices_[at]));
  } else {
    // A trailing vertex or two that make no whole triangle draw nothing.
    for (size_t i = 0; i < n / 3 * 3; ++i)
      tris.push_back(drawn(vertices_[i]));
  }
  if (!tris.empty()) sink.triangles(nullptr, tris);
}

}  // namespace fl
