/*
 * Keeps a table of textured quads that callers size with reserve, fill by 1-based index and then
 * measure or draw. An entry that setQuad has not filled gives neither bounds nor vertices.
 */
#include "eng/gfx/IndexedQuadDeck.hpp"

namespace eng {

void IndexedQuadDeck::reserve(int n) {
  quads_.resize(n > 0 ? static_cast<size_t>(n) : 0);
}

void IndexedQuadDeck::setQuad(int index, const std::array<Vec2, 4>& corners,
                              const std::array<Vec2, 4>& uvs) {
  if (index < 1 || index > size()) return;
  Quad& q = quads_[index - 1];
  q.corners = corners;
  q.uvs = uvs;
  // The box starts at the first corner rather than at a default rectangle, which need not touch
  // the quad. It replaces what an earlier setRect stored, so a custom rectangle has to be set
  // after the quad.
  Rect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (auto& c : corners)
    r = r.united({c.x, c.y, c.x, c.y});
  q.rect = r;
  q.set = true;
}

void IndexedQuadDeck::setRect(int index, const Rect& rect) {
  if (index < 1 || index > size()) return;
  quads_[index - 1].rect = rect;
}

const IndexedQuadDeck::Quad* IndexedQuadDeck::quad(int index) const {
  if (index < 1 || index > size() || !quads_[index - 1].set) return nullptr;
  return &quads_[index - 1];
}

std::optional<Rect> IndexedQuadDeck::bounds(int index) const {
  const Quad* q = quad(index);
  if (!q) return std::nullopt;
  return q->rect;
}

void IndexedQuadDeck::draw(int index, const Color& color, DrawSink& sink) const {
  const Quad* q = quad(index);
  if (!q || !texture_ || texture_->isReleased()) return;
  Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {q->corners[i].x, q->corners[i].y, q->uvs[i].x, q->uvs[i].y, color};
  emitQuad(sink, texture_, v);
}

}  // namespace eng
