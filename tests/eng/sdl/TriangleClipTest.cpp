#include "eng/sdl/TriangleClip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using eng::sdl::clipTriangles;

SDL_Vertex at(float x, float y, float u = 0, Uint8 grey = 0) {
  return {{x, y}, {grey, grey, grey, 255}, {u, 0}};
}

double area(const std::vector<SDL_Vertex>& tris) {
  double sum = 0;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const auto &a = tris[i].position, &b = tris[i + 1].position, &c = tris[i + 2].position;
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

// A 20 x 10 quad from x -10 to 10, its u and its grey rising from left to right.
std::vector<SDL_Vertex> quad() {
  const SDL_Vertex tl = at(-10, 0, 0, 0), tr = at(10, 0, 1, 200), br = at(10, 10, 1, 200),
                   bl = at(-10, 10, 0, 0);
  return {tl, tr, br, tl, br, bl};
}

// What is left of a quad cut by a box: its area, and every corner inside the box.
TEST(TriangleClip, KeepsOnlyWhatLiesInsideTheBox) {
  struct Case {
    SDL_Rect box;
    double area;
  } cases[] = {
      {{-20, -5, 40, 20}, 200},  // around it: kept
      {{0, 0, 40, 20}, 100},     // the right half
      {{-5, 2, 10, 4}, 40},      // inside it on all sides
      {{15, 0, 10, 10}, 0},      // beside it: gone
  };
  for (const Case& c : cases) {
    std::vector<SDL_Vertex> out;
    clipTriangles(quad(), c.box, out);
    EXPECT_NEAR(area(out), c.area, 1e-3) << "box at x " << c.box.x;
    EXPECT_EQ(out.size() % 3, 0u);
    for (const SDL_Vertex& v : out) {
      EXPECT_GE(v.position.x, c.box.x);
      EXPECT_LE(v.position.x, c.box.x + c.box.w);
      EXPECT_GE(v.position.y, c.box.y);
      EXPECT_LE(v.position.y, c.box.y + c.box.h);
    }
  }
}

// A triangle wholly inside goes as it is, so a batch of such draws is left untouched.
TEST(TriangleClip, ATriangleInsideIsKeptAsItIs) {
  const std::vector<SDL_Vertex> in{at(1, 1, 0.25f, 10), at(5, 1, 0.5f, 20), at(1, 5, 1, 30)};
  std::vector<SDL_Vertex> out;
  clipTriangles(in, {0, 0, 10, 10}, out);
  ASSERT_EQ(out.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(out[i].position.x, in[i].position.x);
    EXPECT_EQ(out[i].tex_coord.x, in[i].tex_coord.x);
    EXPECT_EQ(out[i].color.r, in[i].color.r);
  }
}

// Corners made on the cut lie exactly on the box's edge, with the texture coordinate and colour
// the quad has there (both rise evenly from left to right).
TEST(TriangleClip, ACutCornerTakesTheValuesTheQuadHasThere) {
  for (const SDL_Rect box :
       {SDL_Rect{0, 0, 40, 20}, SDL_Rect{-6, 3, 12, 4}, SDL_Rect{-8, -4, 2, 30}}) {
    std::vector<SDL_Vertex> out;
    clipTriangles(quad(), box, out);
    ASSERT_FALSE(out.empty());
    int onEdge = 0;
    for (const SDL_Vertex& v : out) {
      const float u = (v.position.x + 10) / 20;
      EXPECT_FLOAT_EQ(v.tex_coord.x, u) << "box at x " << box.x;
      EXPECT_NEAR(v.color.r, 200 * u, 0.5) << "box at x " << box.x;
      onEdge += v.position.x == box.x || v.position.x == box.x + box.w;
    }
    EXPECT_GT(onEdge, 0);
  }
}

// A sprite (one colour, texture coordinates along the axes) cut by the box stays two triangles,
// its corners in the same order, moved in to the box; its texture coordinates follow.
TEST(TriangleClip, ASpriteCutIsTheSameTwoTrianglesMovedInToTheBox) {
  std::vector<SDL_Vertex> sprite = quad();
  for (SDL_Vertex& v : sprite)
    v.color = {255, 255, 255, 255};
  std::vector<SDL_Vertex> out;
  clipTriangles(sprite, {-5, 2, 40, 4}, out);
  ASSERT_EQ(out.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const bool left = sprite[i].position.x == -10, top = sprite[i].position.y == 0;
    EXPECT_EQ(out[i].position.x, left ? -5.f : 10.f) << "vertex " << i;
    EXPECT_EQ(out[i].position.y, top ? 2.f : 6.f) << "vertex " << i;
    EXPECT_FLOAT_EQ(out[i].tex_coord.x, left ? 0.25f : 1.f) << "vertex " << i;
  }
  // Two triangles of one picture that do not tile their box are cut as triangles.
  std::vector<SDL_Vertex> overlapping(sprite.begin(), sprite.begin() + 3);
  overlapping.insert(overlapping.end(), {sprite[0], sprite[5], sprite[1]});
  out.clear();
  clipTriangles(overlapping, {-20, 5, 40, 20}, out);
  EXPECT_NEAR(area(out), 50, 1e-3);
}

}  // namespace
