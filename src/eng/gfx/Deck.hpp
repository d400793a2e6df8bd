#pragma once
// A deck is what a prop shows: shared by any number of props, each choosing an entry by its
// 1-based index.
#include <optional>

#include "eng/gfx/Color.hpp"
#include "eng/gfx/DrawSink.hpp"
#include "eng/gfx/Geometry.hpp"

namespace eng {

class Deck {
 public:
  virtual ~Deck() = default;
  // The entry's rectangle in model coordinates; none when the index has no entry.
  virtual std::optional<Rect> bounds(int index) const = 0;
  // Draws entry `index` tinted by `color` (the prop's drawn colour).
  virtual void draw(int index, const Color& color, DrawSink& sink) const = 0;
};

}  // namespace eng
