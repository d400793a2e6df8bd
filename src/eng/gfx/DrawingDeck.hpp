#pragma once
// A deck whose entry is drawn by a callback each time it is drawn, in model coordinates, with
// plain-colour primitives.
#include <functional>
#include <memory>
#include <vector>

#include "eng/gfx/Deck.hpp"

namespace eng {

class DrawContext {
 public:
  DrawContext(DrawSink& sink, const Color& propColor) : sink_(sink), propColor_(propColor) {}
  // The pen colour multiplies the prop's drawn colour.
  void setPenColor(const Color& c) { pen_ = c; }
  void setPenWidth(double w) { penWidth_ = w; }
  void setPointSize(double s) { pointSize_ = s; }
  const Color& propColor() const { return propColor_; }

  // A polyline through the points.
  void drawLine(const std::vector<Vec2>& points);
  void drawPoints(const std::vector<Vec2>& points);
  void drawRect(double x0, double y0, double x1, double y1);
  void fillRect(double x0, double y0, double x1, double y1);
  // A triangle fan: the first point is shared by every triangle.
  void fillFan(const std::vector<Vec2>& points);

 private:
  Color color() const { return (pen_ * propColor_).clamped(); }
  void segment(Vec2 a, Vec2 b);
  DrawSink& sink_;
  Color propColor_;
  Color pen_;
  double penWidth_ = 1;
  double pointSize_ = 1;
};

class DrawingDeck : public Deck {
 public:
  using Callback = std::function<void(DrawContext&)>;
  static std::shared_ptr<DrawingDeck> make() { return std::make_shared<DrawingDeck>(); }
  void setRect(const Rect& rect) { rect_ = rect; }
  void setCallback(Callback cb) { callback_ = std::move(cb); }

  std::optional<Rect> bounds(int index) const override;
  void draw(int index, const Color& color, DrawSink& sink) const override;

 private:
  Rect rect_;
  Callback callback_;
};

}  // namespace eng
