/*
 * Lists frames into pairs of draw batchers and asks whether the second repeats the first. A base
 * frame is set against copies that differ in one respect, then against itself after the pixels of
 * one of its textures were rewritten.
 */
#include "eng/sdl/DrawBatcher.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "eng/gfx/Texture.hpp"

namespace {

// A frame repeats the one before only when it would put the very same pixels on screen.
TEST(DrawBatcherTest, AFrameRepeatsTheOneBeforeOnlyWhenItDrawsTheSame) {
  const auto picture = eng::Texture::fromPixels(2, 2, std::vector<uint8_t>(16, 200));
  // Same size and same pixels as `picture`, on purpose: swapping the two must still count as a
  // change, so equal content is not enough for a repeat.
  const auto other = eng::Texture::fromPixels(2, 2, std::vector<uint8_t>(16, 200));
  struct Frame {
    int width = 40, height = 20;
    eng::Color clear{0, 0, 0, 1};
    std::vector<eng::DrawCommand> draws;
  };
  const auto quad = [](std::shared_ptr<eng::Texture> texture, double x) {
    eng::DrawCommand c;
    c.texture = std::move(texture);
    c.clip = {0, 0, 40, 20};
    // Two triangles that share the corners (0, 0) and (8, 8) make an 8-by-8 square, with u and v
    // running from 0 to 1 across it.
    for (auto [dx, dy] : {std::pair{0, 0}, {8, 0}, {8, 8}, {0, 0}, {8, 8}, {0, 8}})
      c.vertices.push_back({x + dx, 4.0 + dy, dx / 8.0, dy / 8.0, {1, 1, 1, 0.5}});
    return c;
  };
  const Frame base{40, 20, {0, 0, 0, 1}, {quad(picture, 2), quad(other, 20)}};
  const auto list = [](eng::sdl::DrawBatcher& into, const Frame& f) {
    into.begin(f.width, f.height, f.clear);
    for (const auto& d : f.draws)
      into.draw(d);
    into.end();
  };
  // `make` applies one change to a copy of the base frame, and `repeats` is the answer expected
  // for it. The untouched copy guards against a batcher that never reports a repeat.
  const struct {
    const char* change;
    std::function<void(Frame&)> make;
    bool repeats;
  } cases[] = {
      {"nothing", [](Frame&) {}, true},
      {"a draw moved", [](Frame& f) { f.draws[1].vertices[0].x += 0.5; }, false},
      {"a draw's colour", [](Frame& f) { f.draws[0].vertices[2].color.g = 0.5; }, false},
      {"a draw's texture coordinates", [](Frame& f) { f.draws[0].vertices[1].u = 0.5; }, false},
      {"another picture", [&](Frame& f) { f.draws[1].texture = picture; }, false},
      {"another blend", [](Frame& f) { f.draws[0].blend = eng::BlendMode::additive(); }, false},
      {"the clear colour", [](Frame& f) { f.clear.r = 0.5; }, false},
      {"the frame's size", [](Frame& f) { f.width = 41; }, false},
      {"a draw more", [&](Frame& f) { f.draws.push_back(quad(picture, 30)); }, false},
      {"a draw less", [](Frame& f) { f.draws.pop_back(); }, false},
  };
  for (const auto& c : cases) {
    eng::sdl::DrawBatcher before(eng::sdl::BlendSupport::all()), now(eng::sdl::BlendSupport::all());
    Frame changed = base;
    c.make(changed);
    list(before, base);
    list(now, changed);
    EXPECT_EQ(now.repeats(before), c.repeats) << c.change;
  }

  // Pixels written on a picture after the frame before was listed: the same draws show otherwise.
  eng::sdl::DrawBatcher before(eng::sdl::BlendSupport::all()), now(eng::sdl::BlendSupport::all());
  list(before, base);
  const uint8_t red[4] = {255, 0, 0, 255};
  ASSERT_TRUE(other->writePixels(0, 0, 1, 1, red));
  // The commands equal those in `before`, which was listed ahead of the write, so the difference
  // has to come from the texture's state at listing time.
  list(now, base);
  EXPECT_FALSE(now.repeats(before));
  // Listing into `before` again replaces its earlier frame; both batchers have now seen the
  // rewritten picture and match.
  list(before, base);
  EXPECT_TRUE(now.repeats(before));
}

}  // namespace
