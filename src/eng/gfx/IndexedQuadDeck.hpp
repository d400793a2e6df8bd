#pragma once
// Many textured quads on one texture, each with free corners and corner UVs, so a frame stored
// turned in an atlas draws upright. Entries are numbered from 1.
#include <array>
#include <memory>
#include <vector>

#include "eng/gfx/Deck.hpp"

namespace eng {

class IndexedQuadDeck : public Deck {
 public:
  static std::shared_ptr<IndexedQuadDeck> make() { return std::make_shared<IndexedQuadDeck>(); }
  // Room for n entries (existing entries up to n are kept).
  void reserve(int n);
  int size() const { return static_cast<int>(quads_.size()); }
  // Entry i (1-based): corners in order around the quad, with the UV of each corner.
  // An index outside 1..size() is ignored.
  void setQuad(int index, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs);
  // An entry's rectangle (defaults to the corners' bounding box).
  void setRect(int index, const Rect& rect);
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  std::optional<Rect> bounds(int index) const override;
  void draw(int index, const Color& color, DrawSink& sink) const override;

 private:
  struct Quad {
    std::array<Vec2, 4> corners{};
    std::array<Vec2, 4> uvs{};
    Rect rect;
    bool set = false;
  };
  const Quad* quad(int index) const;
  std::vector<Quad> quads_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace eng
