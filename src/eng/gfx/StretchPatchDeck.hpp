#pragma once
// A textured rectangle cut into three columns and three rows, each a fraction of the image with a
// stretch flag. Drawn at a scale other than 1, the fixed rows and columns keep their size in image
// pixels and the stretching ones take up the difference, so corners never distort. When the drawn
// size is smaller than the fixed parts together, the fixed parts shrink in proportion and the
// stretching ones vanish.
#include <array>
#include <memory>

#include "eng/gfx/Deck.hpp"

namespace eng {

class StretchPatchDeck : public Deck {
 public:
  struct Span {
    double fraction = 1.0 / 3;
    bool stretch = false;
  };
  using Spans = std::array<Span, 3>;

  static std::shared_ptr<StretchPatchDeck> make() { return std::make_shared<StretchPatchDeck>(); }

  void setRect(const Rect& rect) { rect_ = rect; }
  const Rect& rect() const { return rect_; }
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setColumns(const Spans& columns) { columns_ = columns; }
  const Spans& columns() const { return columns_; }
  void setRows(const Spans& rows) { rows_ = rows; }
  const Spans& rows() const { return rows_; }

  std::optional<Rect> bounds(int index) const override;
  // Drawn at scale 1: every span at its fraction.
  void draw(int index, const Color& color, DrawSink& sink) const override;
  // Drawn by a prop of that scale.
  void drawScaled(const Color& color, DrawSink& sink, double scaleX, double scaleY) const;

  // The model lengths of three spans sharing `length` when drawn at `scale`: a fixed span is its
  // share of the length divided by the scale (so it keeps its drawn size), the stretching spans
  // share the rest by their fractions. Fractions count relative to their sum.
  static std::array<double, 3> spanLengths(const Spans& spans, double length, double scale);

 private:
  Rect rect_{-0.5, -0.5, 0.5, 0.5};
  std::shared_ptr<Texture> texture_;
  Spans columns_{Span{}, Span{1.0 / 3, true}, Span{}};
  Spans rows_{Span{}, Span{1.0 / 3, true}, Span{}};
};

}  // namespace eng
