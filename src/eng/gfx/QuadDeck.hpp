#pragma once
// One textured rectangle: corner (xMin, yMin) gets (u0, v0), (xMax, yMin) (u1, v0),
// (xMax, yMax) (u1, v1), (xMin, yMax) (u0, v1). Every index shows the same quad.
#include <memory>

#include "eng/gfx/Deck.hpp"

namespace eng {

class QuadDeck : public Deck {
 public:
  static std::shared_ptr<QuadDeck> make() { return std::make_shared<QuadDeck>(); }
  void setRect(const Rect& rect) { rect_ = rect; }
  const Rect& rect() const { return rect_; }
  void setUvRect(const UvRect& uv) { uv_ = uv; }
  const UvRect& uvRect() const { return uv_; }
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  std::optional<Rect> bounds(int index) const override;
  void draw(int index, const Color& color, DrawSink& sink) const override;

 private:
  Rect rect_{-0.5, -0.5, 0.5, 0.5};
  UvRect uv_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace eng
