/*
 * Turns pen calls into untextured triangles for a sink. Lines become one quad per segment, and
 * points and filled rectangles become quads too, while a fan goes out as a single triangle list.
 * The deck makes a context per draw and hands it to the callback, so pen settings do not carry
 * over between draws.
 */
#include "eng/gfx/DrawingDeck.hpp"

#include <cmath>

namespace eng {

void DrawContext::segment(Vec2 a, Vec2 b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len = std::hypot(dx, dy);
  // Without a length there is no direction, and the division below would be by zero.
  if (len <= 0) return;
  // A line is a quad of the pen width around the segment.
  double nx = -dy / len * penWidth_ / 2, ny = dx / len * penWidth_ / 2;
  Color c = color();
  // From (0,0) to (10,0) with width 2 the normal is (0,1), so the corners lie at y = 1 and y = -1.
  const Vertex q[4] = {{a.x + nx, a.y + ny, 0, 0, c},
                       {b.x + nx, b.y + ny, 0, 0, c},
                       {b.x - nx, b.y - ny, 0, 0, c},
                       {a.x - nx, a.y - ny, 0, 0, c}};
  emitQuad(sink_, nullptr, q);
}

void DrawContext::drawLine(const std::vector<Vec2>& points) {
  for (size_t i = 1; i < points.size(); ++i)
    segment(points[i - 1], points[i]);
}

void DrawContext::drawPoints(const std::vector<Vec2>& points) {
  double h = pointSize_ / 2;
  for (auto& p : points)
    fillRect(p.x - h, p.y - h, p.x + h, p.y + h);
}

void DrawContext::drawRect(double x0, double y0, double x1, double y1) {
  drawLine({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

void DrawContext::fillRect(double x0, double y0, double x1, double y1) {
  Color c = color();
  const Vertex q[4] = {{x0, y0, 0, 0, c}, {x1, y0, 0, 0, c}, {x1, y1, 0, 0, c}, {x0, y1, 0, 0, c}};
  emitQuad(sink_, nullptr, q);
}

void DrawContext::fillFan(const std::vector<Vec2>& points) {
  if (points.size() < 3) return;
  Color c = color();
  std::vector<Vertex> tris;
  // Each point after the second adds one triangle: five points make three triangles, nine
  // vertices.
  tris.reserve((points.size() - 2) * 3);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    tris.push_back({points[0].x, points[0].y, 0, 0, c});
    tris.push_back({points[i].x, points[i].y, 0, 0, c});
    tris.push_back({points[i + 1].x, points[i + 1].y, 0, 0, c});
  }
  sink_.triangles(nullptr, tris);
}

std::optional<Rect> DrawingDeck::bounds(int /*index*/) const {
  return rect_;
}

void DrawingDeck::draw(int /*index*/, const Color& color, DrawSink& sink) const {
  if (!callback_) return;
  DrawContext ctx(sink, color);
  callback_(ctx);
}

}  // namespace eng
