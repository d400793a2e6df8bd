/*
 * Checks meshes made by the factories for rectangles, circles, polygons and raw vertex lists, from
 * their vertices to finished pixels. A factory turns a shape and a colour description into a deck
 * with vertices, primitive and shader, which the earlier tests read directly. The last two call
 * boot() first, put meshes on a layer in the render list, and inspect a recorded frame and a
 * software rendering.
 */
#include <gtest/gtest.h>

#include "eng/headless/SoftwareRenderer.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/FlxFixture.hpp"
#include "flx/display/Mesh.hpp"
#include "flx/manager/ShaderManager.hpp"
#include "support/ScreenshotChecks.hpp"

namespace {

using fl::Mesh;
using Rgb = std::array<uint8_t, 3>;

// The base fixture writes the shader stage files in SetUp, so they are in place before a test
// creates a mesh.
class MeshTest : public vantor::testing::FlxFixture {};

// Keeps the vertex order and drops alpha, so expected lists must follow the order in which a
// factory emits its vertices.
std::vector<Rgb> colours(const Mesh& mesh) {
  std::vector<Rgb> out;
  for (const auto& v : mesh.meshDeck()->vertices())
    out.push_back({v.color[0], v.color[1], v.color[2]});
  return out;
}

const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kMagenta{255, 0, 255};

TEST_F(MeshTest, RectangleHasItsTopLeftCornerAtTheLocation) {
  auto rect = Mesh::newRect(10, 20, 100, 50, std::string("#102030"));
  EXPECT_DOUBLE_EQ(rect->loc().x, 10);
  EXPECT_DOUBLE_EQ(rect->loc().y, 20);
  const auto& v = rect->meshDeck()->vertices();
  ASSERT_EQ(v.size(), 4u);
  // Corners are relative to the location, so 10 and 20 do not appear in them. They run clockwise
  // on screen from the top left.
  const float corners[4][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v[i].x, corners[i][0]);
    EXPECT_EQ(v[i].y, corners[i][1]);
    EXPECT_EQ(v[i].color, (std::array<uint8_t, 4>{0x10, 0x20, 0x30, 255}));
  }
  EXPECT_EQ(rect->meshDeck()->primitive(), fl::MeshPrimitive::TriangleFan);
  EXPECT_EQ(rect->meshDeck()->shader()->name, fl::BASIC_COLOR_SHADER);
}

TEST_F(MeshTest, RectangleColoursByCornerGradientOrDefault) {
  struct Case {
    const char* name;
    fl::MeshColour colour;
    std::vector<Rgb> expected;
  };
  // Without an angle a gradient runs at 90, from top to bottom. At 0 it runs left to right, so the
  // first and fourth corners, both at x = 0, are black.
  const Case cases[] = {
      {"gradient at 90", Mesh::newGradient("#000000", "#FFFFFF"), {kBlack, kBlack, kWhite, kWhite}},
      {"gradient at 0",
       Mesh::newGradient("#000000", "#FFFFFF", 0),
       {kBlack, kWhite, kWhite, kBlack}},
      {"corners",
       std::vector<std::string>{"#FF0000", "#00FF00", "#0000FF", "#FFFFFF"},
       {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, kWhite}},
      {"none", {}, {kMagenta, kMagenta, kMagenta, kMagenta}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(colours(*Mesh::newRect(0, 0, 100, 50, c.colour)), c.expected) << c.name;
}

TEST_F(MeshTest, AFlatGradientTakesItsFirstColour) {
  // With height 0 the default vertical gradient has no length to spread over, and each corner gets
  // the start colour.
  EXPECT_EQ(colours(*Mesh::newRect(0, 0, 100, 0, Mesh::newGradient("#000000", "#FFFFFF"))),
            (std::vector<Rgb>{kBlack, kBlack, kBlack, kBlack}));
}

TEST_F(MeshTest, CircleSegments) {
  struct Case {
    double radius;
    std::optional<int> segments;
    size_t expected;
  };
  // Without a count the radius decides: 20 gives 12 segments, 30 gives 24 and 2000 gives 128. A
  // given count is taken as it is, even 200 at that last radius.
  for (auto c : {Case{30, 24, 24}, Case{30, {}, 24}, Case{20, {}, 12}, Case{2000, {}, 128},
                 Case{2000, 200, 200}}) {
    auto circle =
        c.segments ? Mesh::newCircle(0, 0, c.radius, *c.segments) : Mesh::newCircle(0, 0, c.radius);
    EXPECT_EQ(circle->meshDeck()->vertices().size(), c.expected) << c.radius;
  }
  auto circle = Mesh::newCircle(5, 6, 30, 24);
  EXPECT_EQ(colours(*circle)[0], kMagenta);
  const auto& v = circle->meshDeck()->vertices();
  EXPECT_FLOAT_EQ(v[0].x, 30);    // the fan starts on the rim, at angle 0
  // Six of 24 segments are 6 * 15 = 90 degrees. The tolerance absorbs rounding in the computed rim
  // point.
  EXPECT_NEAR(v[6].y, 30, 1e-4);  // a quarter turn on: down the screen
  EXPECT_DOUBLE_EQ(circle->loc().x, 5);
}

TEST_F(MeshTest, PolygonGradientCountsTheFrameOrigin) {
  // Wholly right of the origin: its leftmost points sit halfway along the range 0..20.
  auto poly = Mesh::newPolygon(0, 0, {{10, 0}, {20, 0}, {20, 10}, {10, 10}},
                               Mesh::newGradient("#000000", "#FFFFFF", 0));
  EXPECT_EQ(poly->meshDeck()->primitive(), fl::MeshPrimitive::Triangles);
  const auto& v = poly->meshDeck()->vertices();
  // Four corners are cut into two triangles with three vertices each; unlike the rectangle's fan,
  // shared corners are repeated.
  ASSERT_EQ(v.size(), 6u);
  // x = 10 is 10 / 20 = 0.5 of the range, and 0.5 * 255 = 127.5 rounds to 128. Measured from the
  // polygon's own left edge it would be 0.
  for (const auto& p : v)
    EXPECT_EQ(p.color[0], p.x == 10 ? 128 : 255);
}

TEST_F(MeshTest, FactoryFailures) {
  const std::vector<std::string> corners{"#000000", "#000000", "#000000", "#000000"};
  // Corner colours belong to rectangles; circles and polygons refuse them even when there are
  // four.
  EXPECT_THROW(Mesh::newCircle(0, 0, 10, corners), fl::ProgrammingError);
  EXPECT_THROW(Mesh::newPolygon(0, 0, {{0, 0}, {10, 0}, {0, 10}}, corners), fl::ProgrammingError);
  EXPECT_THROW(Mesh::newRect(0, 0, 1, 1, std::vector<std::string>{"#000000"}),
               fl::ProgrammingError);
  EXPECT_THROW(Mesh::newRect(0, 0, 1, 1, std::string("#00ZZ00")), fl::ProgrammingError);
  // The three points lie on one line, so there is no area to cut into triangles.
  EXPECT_THROW(Mesh::newPolygon(0, 0, {{0, 0}, {5, 5}, {10, 10}}), fl::ProgrammingError);
  // Three vertices with a single colour do not match up.
  EXPECT_THROW(Mesh::create(std::vector<eng::Vec2>{{0, 0}, {1, 0}, {1, 1}},
                            std::vector<fl::VertexColor>{{1, 1, 1}}),
               fl::ProgrammingError);
  // Leaving the vertices out is allowed and gives a mesh without a deck.
  EXPECT_FALSE(Mesh::create(std::nullopt, std::vector<fl::VertexColor>{})->deck());
}

TEST_F(MeshTest, DrawsVertexColoursTimesTheObjectColour) {
  boot();
  auto layer = fl::make<fl::Layer>();
  display().setRenderList({layer});
  auto rect = Mesh::newRect(0, 0, 10, 10,
                            std::vector<std::string>{"#FF0000", "#00FF00", "#0000FF", "#FFFFFF"});
  rect->setLayer(layer);
  rect->setColor(0.5, 1, 1, 1);
  const auto& frame = recordFrame();
  auto draws = frame.drawsOf(rect.get());
  ASSERT_EQ(draws.size(), 1u);
  // The fan is drawn as the triangles 0, 1, 2 and 0, 2, 3, so the sixth vertex is the fourth
  // corner, the white one.
  ASSERT_EQ(draws[0]->vertices.size(), 6u);  // a fan of four corners
  EXPECT_EQ(draws[0]->texture, nullptr);
  // The red corner has r = 1, and 1 * 0.5 from setColor gives 0.5.
  EXPECT_DOUBLE_EQ(draws[0]->vertices[0].color.r, 0.5);
  EXPECT_DOUBLE_EQ(draws[0]->vertices[1].color.g, 1);
  EXPECT_DOUBLE_EQ(draws[0]->vertices[5].color.r, 0.5);  // white corner, halved red
}

// A rectangle with four corner colours, a gradient circle and a polygon, rendered headless.
TEST_F(MeshTest, ScreenshotOfVertexColourMeshes) {
  using eng::headless::rgba;
  boot();
  auto layer = fl::make<fl::Layer>();
  display().setRenderList({layer});
  display().setClearColor({0, 0, 0, 1});
  // Window (384 + x, 512 + y) is world (x, y).
  Mesh::newRect(-300, -450, 600, 300,
                std::vector<std::string>{"#FF0000", "#00FF00", "#0000FF", "#FFFF00"})
      ->setLayer(layer);
  // The returned pointer is dropped right after setLayer, so the layer has to keep the mesh alive
  // until rendering.
  Mesh::newCircle(-150, 100, 120, Mesh::newGradient("#FFFFFF", "#FF00FF"))->setLayer(layer);
  Mesh::newPolygon(100, 0, {{0, 0}, {250, 0}, {250, 250}, {125, 120}, {0, 250}},
                   std::string("#00FFFF"))
      ->setLayer(layer);

  eng::headless::SoftwareRenderer renderer(display().width(), display().height());
  ASSERT_TRUE(renderer.ok());
  renderer.render(display());
  auto png = (tempDir() / "meshes.png").string();
  // Saved before the pixel checks, so the picture is there to look at when one of them fails.
  ASSERT_TRUE(renderer.savePng(png));
  vantor::testing::keepScreenshot(png, "flx-meshes.png");

  // The rectangle spans 384 - 300 = 84 to 684 across and 512 - 450 = 62 to 362 down. The boxes
  // cover ten pixels inside a corner, since colours blend away from it.
  EXPECT_TRUE(
      vantor::testing::anyPixelNear(renderer, {84, 62, 94, 72}, 255, 0, 0));  // red top-left
  EXPECT_TRUE(
      vantor::testing::anyPixelNear(renderer, {674, 62, 684, 72}, 0, 255, 0));  // green top-right
  EXPECT_TRUE(vantor::testing::anyPixelNear(renderer, {674, 352, 684, 362}, 0, 0,
                                            255));  // blue bottom-right
  // The circle's centre is at (234, 612) in the window, so its rim is at 492 above and 732 below.
  // The tolerance of 50 allows for the gradient having moved slightly from its end colours.
  EXPECT_TRUE(vantor::testing::anyPixelNear(renderer, {230, 495, 240, 505}, 255, 255, 255,
                                            50));  // circle top
  EXPECT_TRUE(vantor::testing::anyPixelNear(renderer, {230, 725, 240, 735}, 255, 0, 255,
                                            50));                  // its bottom
  // The polygon starts at window (484, 512). At x = 125 it ends at the inward corner, y = 120, so
  // y = 200 shows the background.
  EXPECT_EQ(renderer.pixel(484 + 125, 512 + 200), rgba(0, 0, 0));  // the polygon's notch
  // At x = 20 the slanted lower edge is at about y = 229, so y = 200 is still inside.
  EXPECT_EQ(renderer.pixel(484 + 20, 512 + 200), rgba(0, 255, 255));
  // World (0, 400) lies below the three shapes, whose lowest point is y = 250, and shows the clear
  // colour.
  EXPECT_EQ(renderer.pixel(384, 512 + 400), rgba(0, 0, 0));
}

}  // namespace
