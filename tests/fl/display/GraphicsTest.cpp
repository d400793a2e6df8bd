/*
 * Draws Graphics objects on a booted desktop view and checks the geometry and colours that reach
 * the renderer. A test builds an object on its own layer, queues pen and fill commands, then
 * records a frame and reads back the vertices belonging to that object's prop. Commands stay
 * queued between frames, so a second recording shows the effect of a later resize or clear. The
 * arc and round-rect helpers are static and are checked on their returned points, without any
 * frame.
 */
#include "fl/display/Graphics.hpp"

#include <gtest/gtest.h>

#include "../FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/TextLabel.hpp"

namespace {

using fl::Graphics;
using fl::Params;

class GraphicsTest : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first: boot() writes the simulated device into the engine that it has
    // just made fresh.
    FlFixture::SetUp();
    boot();
  }
  // A framework layer of the desktop view, drawn alone.
  std::shared_ptr<fl::Layer> addLayer() {
    auto layer = fl::make<fl::Layer>();
    display().setRenderList({layer});
    return layer;
  }
  // The triangles of the object's draws, in window pixels.
  std::vector<const eng::DrawCommand*> draws(const std::shared_ptr<Graphics>& g) {
    // Each call records a new frame, so the commands are replayed with the object's current size
    // and colour.
    return recordFrame().drawsOf(g->prop().get());
  }
};

eng::Rect boxOf(const eng::DrawCommand& d) {
  // Starts inside out, so the first vertex sets all four edges; a draw without vertices would
  // return this inverted box.
  eng::Rect r{1e9, 1e9, -1e9, -1e9};
  for (const auto& v : d.vertices)
    r = r.united({v.x, v.y, v.x, v.y});
  return r;
}

TEST_F(GraphicsTest, PenColourTimesObjectColourFillsTheWholeObject) {
  auto layer = addLayer();
  auto g = Graphics::make(Params{{"layer", layer}, {"width", 100}, {"height", 50}});
  g->setColor(1, 1, 1, 0.5);
  g->setPenColor(1, 0, 0).fillRect();
  auto d = draws(g);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]->vertices[0].color, (eng::Color{1, 0, 0, 0.5}));
  // Centred on the location: the layer's origin is the display's centre.
  double cx = display().width() / 2.0, cy = display().height() / 2.0;
  auto box = boxOf(*d[0]);
  EXPECT_NEAR(box.xMin, cx - 50, 1e-9);
  EXPECT_NEAR(box.xMax, cx + 50, 1e-9);
  EXPECT_NEAR(box.yMin, cy - 25, 1e-9);
  EXPECT_NEAR(box.yMax, cy + 25, 1e-9);

  // nullopt leaves the height at 50 while the width doubles.
  g->setSize(200, std::nullopt);
  box = boxOf(*draws(g)[0]);
  EXPECT_NEAR(box.xMax - box.xMin, 200, 1e-9) << "a command without corners reads the new size";
  EXPECT_NEAR(box.yMax - box.yMin, 50, 1e-9);
}

TEST_F(GraphicsTest, NothingIsDrawnWithoutCommandsAndThePenStartsAtTheObjectColour) {
  auto layer = addLayer();
  auto g = Graphics::make(Params{{"layer", layer}, {"width", 10}, {"height", 10}});
  EXPECT_TRUE(draws(g).empty());
  g->setColor(0, 1, 0, 1);
  g->fillRect(0, 0, 5, 5).setPenColor(0.5, 0.5, 0.5, 0.5).fillRect(5, 5, 10, 10);
  auto d = draws(g);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0]->vertices[0].color, (eng::Color{0, 1, 0, 1}));
  // Pen times object colour, per channel: 0.5 * (0, 1, 0, 1) gives (0, 0.5, 0, 0.5).
  EXPECT_EQ(d[1]->vertices[0].color, (eng::Color{0, 0.5, 0, 0.5}));
  // Replayed from the start at every draw: the first fill is in the object's colour again.
  EXPECT_EQ(draws(g)[0]->vertices[0].color, (eng::Color{0, 1, 0, 1}));
  g->clear();
  EXPECT_TRUE(draws(g).empty());
}

TEST_F(GraphicsTest, RoundRectVerticesFollowTheCornerArcs) {
  // Two segments give three points: 90 degrees is (10, 10 - 2), 180 degrees is (10 - 4, 10).
  auto arc = Graphics::arc(10, 10, 4, 2, 90, 180, 2);
  ASSERT_EQ(arc.size(), 3u);
  EXPECT_NEAR(arc[0].x, 10, 1e-9);
  EXPECT_NEAR(arc[0].y, 8, 1e-9) << "90 degrees is up on a y-down layer";
  EXPECT_NEAR(arc[2].x, 6, 1e-9);
  EXPECT_NEAR(arc[2].y, 10, 1e-9);

  // One zero radius is enough for square corners, even with the other at 3: four corners and a
  // closing point.
  auto square = Graphics::roundRectOutline(0, 0, 10, 10, 0, 3, 8);
  ASSERT_EQ(square.size(), 5u);
  EXPECT_NEAR(square[0].x, Graphics::ADJUST_OFFSET, 1e-12);
  EXPECT_EQ(square[4].x, 0);

  auto outline = Graphics::roundRectOutline(0, 0, 100, 50, 10, 10, 8);
  // Eight segments make nine points per corner, 44 points in all.
  EXPECT_EQ(outline.size(), 2u + 9 + 2 + 9 + 2 + 9 + 2 + 9);
  auto fans = Graphics::roundRectFans(0, 0, 100, 50, 10, 10, 8);
  ASSERT_EQ(fans.size(), 7u);
  EXPECT_EQ(fans[3].size(), 10u) << "a corner is its centre and its arc";
  EXPECT_NEAR(fans[3][0].x, 10, 1e-9);
  EXPECT_EQ(Graphics::roundRectFans(0, 0, 100, 50, 0, 10, 8).size(), 1u);
}

TEST_F(GraphicsTest, CirclesWithoutValuesFitTheObject) {
  auto layer = addLayer();
  auto g = Graphics::make(Params{{"layer", layer}, {"width", 40}, {"height", 20}});
  g->fillCircle();
  auto box = boxOf(*draws(g)[0]);
  EXPECT_NEAR(box.xMax - box.xMin, 20, 1e-6) << "radius min(w, h) / 2";
  // The circle's centre is therefore 10 left of the object's centre, touching its left edge.
  EXPECT_NEAR(box.xMin, display().width() / 2.0 - 20, 1e-6) << "in the top-left square";
  g->clear().fillEllipse();
  box = boxOf(*draws(g)[0]);
  EXPECT_NEAR(box.xMax - box.xMin, 40, 1e-6);
  EXPECT_NEAR(box.yMax - box.yMin, 20, 1e-6);
}

}  // namespace

namespace {

// The GUI components' hit rectangles and texts: a "parent" group takes them into its list and its
// layer, and its location carries them.
TEST_F(GraphicsTest, AGraphicsAndALabelJoinTheParentGroupOfTheirParams) {
  // The resource folder is this test's own temp folder, so the label's default font has to be
  // copied there first.
  installFont(fl::TextLabel::DEFAULT_FONT);
  auto layer = addLayer();
  auto group = fl::make<fl::Group>(Params{{"layer", layer}, {"loc", fl::List{100, 0}}});
  auto hit = Graphics::make(Params{{"parent", group}, {"width", 20}, {"height", 20}});
  auto label = fl::TextLabel::make(
      Params{{"parent", std::shared_ptr<fl::DisplayObject>(group)}, {"text", std::string("ok")}});
  // Children are listed in the order they were made.
  EXPECT_EQ(group->getChildren(), (fl::Group::Children{hit, label}));
  EXPECT_EQ(hit->getLayer(), layer);
  EXPECT_EQ(label->getLayer(), layer);
  hit->fillRect();
  auto box = boxOf(*draws(hit)[0]);
  EXPECT_NEAR(box.xMin, display().width() / 2.0 + 100 - 10, 1e-9) << "moved with the group";
  // The rectangle spans x 90 to 110 and y -10 to 10 in world units, so (105, 5) falls inside only
  // because the group's offset counts.
  EXPECT_TRUE(hit->hitTestWorld(105, 5));
}

}  // namespace
