#include "eng/gfx/StretchPatchDeck.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using eng::StretchPatchDeck;

// Keeps the triangles in model coordinates.
class Capture : public eng::DrawSink {
 public:
  void triangles(const std::shared_ptr<eng::Texture>&,
                 std::span<const eng::Vertex> vertices) override {
    v.insert(v.end(), vertices.begin(), vertices.end());
  }
  // The distinct x (or u) values of the drawn corners, in order.
  std::vector<double> xs() const {
    return distinct([](const eng::Vertex& p) { return p.x; });
  }
  std::vector<double> us() const {
    return distinct([](const eng::Vertex& p) { return p.u; });
  }
  template <typename F>
  std::vector<double> distinct(F f) const {
    std::set<double> s;
    for (auto& p : v)
      s.insert(f(p));
    return {s.begin(), s.end()};
  }
  std::vector<eng::Vertex> v;
};

std::shared_ptr<StretchPatchDeck> deckOf(double w, double h) {
  auto deck = StretchPatchDeck::make();
  deck->setTexture(eng::Texture::fromPixels(static_cast<int>(w), static_cast<int>(h),
                                            std::vector<uint8_t>(w * h * 4, 255), false));
  deck->setRect({-w / 2, -h / 2, w / 2, h / 2});
  return deck;
}

// Drawn width of each column (model length times the scale) for a 30-unit image.
struct SliceCase {
  double scale;
  double left, middle, right;
};

TEST(StretchPatchDeck, FixedColumnsKeepTheirDrawnSizeAtEveryScale) {
  const SliceCase cases[] = {
      {1, 10, 10, 10},      // the image as it is
      {2, 10, 40, 10},      // twice as wide: the middle takes four thirds of the image
      {3.5, 10, 85, 10},    // wider still
      {0.5, 7.5, 0, 7.5},   // smaller than the two corners: they share the width, no middle
      {2.0 / 3, 10, 0, 10}  // exactly the two corners
  };
  for (const auto& c : cases) {
    auto lengths = StretchPatchDeck::spanLengths(deckOf(30, 30)->columns(), 30, c.scale);
    EXPECT_NEAR(lengths[0] * c.scale, c.left, 1e-9) << c.scale;
    EXPECT_NEAR(lengths[1] * c.scale, c.middle, 1e-9) << c.scale;
    EXPECT_NEAR(lengths[2] * c.scale, c.right, 1e-9) << c.scale;
  }
}

TEST(StretchPatchDeck, DrawsNineQuadsCutAtTheFractionsOfTheImage) {
  auto deck = deckOf(40, 20);
  StretchPatchDeck::Spans cols{StretchPatchDeck::Span{1, false}, StretchPatchDeck::Span{2, true},
                               StretchPatchDeck::Span{1, false}};
  deck->setColumns(cols);
  Capture sink;
  deck->drawScaled({1, 1, 1, 1}, sink, 2, 1);
  EXPECT_EQ(sink.v.size(), 9u * 6);
  // Fractions 1:2:1 of the image: u cuts at a quarter and three quarters.
  EXPECT_EQ(sink.us(), (std::vector<double>{0, 0.25, 0.75, 1}));
  // A 10-pixel column at scale 2 is 5 model units; the middle fills the rest of the 40.
  EXPECT_EQ(sink.xs(), (std::vector<double>{-20, -15, 15, 20}));

  Capture plain;
  deck->draw(1, {1, 1, 1, 1}, plain);
  EXPECT_EQ(plain.xs(), (std::vector<double>{-20, -10, 10, 20}));
}

TEST(StretchPatchDeck, ANullOrReleasedTextureDrawsNothing) {
  auto deck = deckOf(8, 8);
  deck->texture()->release();
  Capture sink;
  deck->draw(1, {1, 1, 1, 1}, sink);
  deck->setTexture(nullptr);
  deck->draw(1, {1, 1, 1, 1}, sink);
  EXPECT_TRUE(sink.v.empty());
  EXPECT_EQ(deck->bounds(1)->width(), 8);
}

}  // namespace
