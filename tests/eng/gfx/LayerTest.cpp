/*
 * Checks what a layer does with its props: their order, which one lies under a point, how world
 * and window coordinates map, and which draws a frame produces. Most tests build props over small
 * decks, insert them into a layer and then read the draw list that recordFrame() returns, with
 * vertices in window pixels, final colours, blend and clip. World coordinates start at the middle
 * of the viewport, so on a 200 x 100 display world (0, 0) is window (100, 50) unless a camera,
 * span or transform changes it. The second fixture covers decks that draw through a callback and
 * premultiplied textures.
 */
#include <gtest/gtest.h>

#include "eng/gfx/DrawingDeck.hpp"
#include "eng/gfx/IndexedQuadDeck.hpp"
#include "eng/gfx/Layer.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "eng/gfx/Texture.hpp"
#include "support/GfxFixture.hpp"

namespace {

using eng::Prop;

class Layers : public vantor::testing::GfxFixture {
 protected:
  // A square centred on the prop's origin, reaching half each way. The texture matters to the
  // tests that record frames; hit tests use only the rectangle. Leaving out the priority passes on
  // "none", which is a different setting from 0 though it sorts the same.
  std::shared_ptr<Prop> square(double half, std::optional<int> priority = std::nullopt) {
    auto deck = eng::QuadDeck::make();
    deck->setRect({-half, -half, half, half});
    deck->setTexture(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}));
    auto p = Prop::make();
    p->setDeck(deck);
    p->setPriority(priority);
    return p;
  }
};

TEST_F(Layers, SortIsPriorityThenInsertionAndNoPriorityCountsAsZero) {
  auto layer = addLayer();
  auto a = square(10, 1), b = square(10), c = square(10, 0), d = square(10, -1);
  for (auto& p : {a, b, c, d})
    layer->insertProp(p);
  // Priorities are a 1, b none, c 0, d -1. b and c tie at 0 and keep their insertion order; the
  // last in the list is drawn on top.
  EXPECT_EQ(layer->sortedProps(), (std::vector<std::shared_ptr<Prop>>{d, b, c, a}));
  EXPECT_EQ(layer->propForPoint(0, 0), a);
  a->setVisible(false);
  EXPECT_EQ(layer->propForPoint(0, 0), c);  // tie at 0: the later insertion is on top
  layer->insertProp(b);                     // inserting again puts it on top of its priority
  EXPECT_EQ(layer->propForPoint(0, 0), b);
  // The list runs from the top down, the reverse of the draw order, and leaves out the hidden a.
  EXPECT_EQ(layer->propListForPoint(0, 0), (std::vector<std::shared_ptr<Prop>>{b, c, d}));
  EXPECT_EQ(layer->propForPoint(11, 0), nullptr);
}

// The order is kept from one use to the next; a priority changed in between, a removal and an
// insertion each still reorder it.
TEST_F(Layers, TheOrderFollowsPrioritiesChangedSinceItsLastUse) {
  auto layer = addLayer();
  auto a = square(10), b = square(10), c = square(10);
  for (auto& p : {a, b, c})
    layer->insertProp(p);
  using Order = std::vector<std::shared_ptr<Prop>>;
  // Asking for the order here settles it once, so the changes below have an earlier result to
  // overturn. setPriority is called on the prop, not the layer, and must still be noticed.
  EXPECT_EQ(layer->sortedProps(), (Order{a, b, c}));
  a->setPriority(2);
  EXPECT_EQ(layer->sortedProps(), (Order{b, c, a}));
  c->setPriority(-1);
  layer->removeProp(b);
  auto d = square(10, 1);
  layer->insertProp(d);
  // c is at -1, d at 1, a at 2. Clearing a's priority then drops it to 0, between c and d.
  EXPECT_EQ(layer->sortedProps(), (Order{c, d, a}));
  a->setPriority(std::nullopt);
  EXPECT_EQ(layer->sortedProps(), (Order{c, a, d}));
}

TEST_F(Layers, APropIsInAtMostOneLayer) {
  auto one = addLayer(), two = addLayer();
  auto p = square(5);
  one->insertProp(p);
  // Inserting into a second layer takes the prop out of the first; no removeProp is needed.
  two->insertProp(p);
  EXPECT_EQ(one->propCount(), 0u);
  EXPECT_EQ(p->layer(), two);
  two->removeProp(p);
  EXPECT_EQ(p->layer(), nullptr);
}

TEST_F(Layers, WindowToWorldGoesThroughLayerTransformViewportAndCamera) {
  display().setSize(200, 100);
  auto layer = addLayer();
  layer->viewport()->spanX = 400;   // 2 world units per pixel across
  layer->viewport()->spanY = -100;  // the sign of the span does not flip y
  auto cam = eng::Camera::make();
  cam->setLoc(50, 10);
  layer->setCamera(cam);
  layer->setLoc(20, 30);
  layer->setScl(2, 2);
  // World (50, 10) is the camera centre: viewport pixel (100, 50), window (20+200, 30+100).
  auto wnd = layer->worldToWnd(50, 10);
  EXPECT_NEAR(wnd.x, 220, 1e-9);
  EXPECT_NEAR(wnd.y, 130, 1e-9);
  // Undoing the layer's move and scale gives viewport pixel (0, 0). That is 100 pixels left of the
  // camera at 2 units each and 50 above it at 1 unit each: (-150, -40).
  auto world = layer->wndToWorld(20, 30);  // the viewport's top-left corner
  ASSERT_TRUE(world);
  EXPECT_NEAR(world->x, 50 - 200, 1e-9);
  EXPECT_NEAR(world->y, 10 - 50, 1e-9);

  auto parentScene = Prop::make();
  // A zero scale above the layer leaves the transform without an inverse, so there is no world
  // point to return.
  parentScene->setScl(0, 0);
  layer->setParent(parentScene);
  EXPECT_FALSE(layer->wndToWorld(0, 0));
}

TEST_F(Layers, SceneScaledAboutTheScreenCentreReachesItsLayers) {
  display().setSize(200, 100);
  auto layer = addLayer();
  auto scene = Prop::make();
  // With pivot and location the same, window point (100, 50) stays fixed while everything else
  // moves halfway toward it.
  scene->setPivot(100, 50);
  scene->setLoc(100, 50);
  scene->setScl(0.5, 0.5);
  scene->setColor(1, 1, 1, 0.5);
  layer->setParent(scene);
  auto p = square(10);
  p->setColor(2, 0.5, 1, 1);  // clamped before the layer's tint
  layer->insertProp(p);
  auto& rec = recordFrame();
  ASSERT_EQ(rec.draws().size(), 1u);
  const auto& d = rec.draws()[0];
  // Unscaled, the corner would be at window (90, 40). The clip goes from 0..200 by 0..100 to
  // 50..150 by 25..75.
  EXPECT_NEAR(d.vertices[0].x, 95, 1e-9);  // (-10,-10) from the centre, halved
  EXPECT_NEAR(d.vertices[0].y, 45, 1e-9);
  EXPECT_EQ(d.vertices[0].color, (eng::Color{1, 0.5, 1, 0.5}));
  EXPECT_NEAR(d.clip.xMin, 50, 1e-9);  // the viewport shrinks toward the middle
  EXPECT_NEAR(d.clip.yMax, 75, 1e-9);
}

TEST_F(Layers, RenderListDrawsDuplicatesAndScissorIntersectsTheViewport) {
  display().setSize(200, 100);
  auto layer = addLayer();
  // This replaces the list addLayer() set up, so the layer is drawn exactly twice.
  display().setRenderList({layer, layer});
  auto p = square(10);
  p->setBlendMode(eng::BlendMode::additive());
  p->setScissorRect(eng::ScissorRect::make({0, -100, 500, 0}));  // world units, origin at centre
  layer->insertProp(p);
  auto hidden = square(10);
  hidden->setScissorRect(eng::ScissorRect::make({500, 500, 600, 600}));  // outside: not drawn
  layer->insertProp(hidden);
  auto& rec = recordFrame();
  ASSERT_EQ(rec.draws().size(), 2u);
  // The second pass over the same layer. The scissor maps to window x 100 to 600 and y -50 to 50,
  // then is cut to the 200 x 100 viewport.
  const auto& d = rec.draws()[1];
  EXPECT_EQ(d.layer, layer.get());
  EXPECT_EQ(d.blend, eng::BlendMode::additive());
  EXPECT_NEAR(d.clip.xMin, 100, 1e-9);
  EXPECT_NEAR(d.clip.yMin, 0, 1e-9);
  EXPECT_NEAR(d.clip.xMax, 200, 1e-9);
  EXPECT_NEAR(d.clip.yMax, 50, 1e-9);
}

TEST_F(Layers, ReleasedTextureAndDetachedIndexedDeckDrawNothing) {
  auto layer = addLayer();
  auto p = square(10);
  layer->insertProp(p);
  std::static_pointer_cast<eng::QuadDeck>(p->deck())->texture()->release();
  // The size outlives the released pixels.
  EXPECT_EQ(std::static_pointer_cast<eng::QuadDeck>(p->deck())->texture()->width(), 1);
  EXPECT_TRUE(recordFrame().draws().empty());

  // A frame stored turned: each corner keeps its own UV.
  auto deck = eng::IndexedQuadDeck::make();
  deck->reserve(2);
  deck->setTexture(eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}));
  // Quads are indexed from 1, so 2 is the last of the two reserved. Along the top edge u stays 0.5
  // while v runs 0 to 1, as for a picture stored on its side.
  deck->setQuad(2, {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}}, {{{0.5, 0}, {0.5, 1}, {0, 1}, {0, 0}}});
  auto frame = Prop::make();
  frame->setDeck(deck);
  frame->setIndex(2);
  layer->insertProp(frame);
  auto& rec = recordFrame();
  // The first prop is still in the layer, but its texture is released, so the only draw is the
  // frame's.
  ASSERT_EQ(rec.draws().size(), 1u);
  EXPECT_EQ(rec.draws()[0].vertices[1].u, 0.5);
  EXPECT_EQ(rec.draws()[0].vertices[1].v, 1);
  EXPECT_EQ(frame->getBounds()->xMax, 4);
  frame->setIndex(1);  // an entry never set draws nothing and has no bounds
  EXPECT_FALSE(frame->getBounds());
  EXPECT_TRUE(recordFrame().draws().empty());
  // Back to the entry that did draw, so the empty frame below is due to the missing texture alone.
  frame->setIndex(2);
  deck->setTexture(nullptr);
  EXPECT_TRUE(recordFrame().draws().empty());
}

// Children of two parents (one of them nested) taking turns in the draw order, beside a prop of
// none: each draws exactly where its own world transform puts it, in its own world colour, also
// after a parent moves between frames.
TEST_F(Layers, EachPropDrawsByItsOwnWorldTransformAndColourWhateverItsNeighboursParents) {
  display().setSize(200, 100);
  auto layer = addLayer();
  auto a = Prop::make(), b = Prop::make(), outer = Prop::make();
  a->setLoc(30, 10);
  a->setRot(30);
  a->setColor(0.5, 1, 1, 1);
  outer->setScl(2, 3);
  outer->setColor(1, 0.5, 1, 1);
  b->setLoc(-20, 5);
  ASSERT_TRUE(b->setParent(outer));
  std::vector<std::shared_ptr<Prop>> props;
  // No two neighbours share a parent, so a transform or colour carried over from the previous prop
  // would show. The empty pointer stands for the prop without a parent.
  for (const auto& parent : {a, b, a, b, std::shared_ptr<Prop>{}, a}) {
    auto p = square(4);
    p->setLoc(double(props.size()), 1);
    if (parent) {
      ASSERT_TRUE(p->setParent(parent));
    }
    layer->insertProp(p);
    props.push_back(p);
  }
  for (int frame = 0; frame < 2; ++frame) {
    // Only the parent moves; its children are not touched, yet must follow it in the second frame.
    if (frame == 1) a->setLoc(-7, 3);
    const auto& draws = recordFrame().draws();
    ASSERT_EQ(draws.size(), props.size());
    const eng::Affine toWnd = layer->worldToWndTransform();
    for (size_t i = 0; i < props.size(); ++i) {
      // The comparison below is exact, so the matrices are multiplied first and then applied to
      // the corner. Grouping the steps differently could change the last bits.
      const eng::Vec2 corner = (toWnd * props[i]->worldTransform()).apply(-4, -4);
      EXPECT_EQ(draws[i].vertices[0].x, corner.x) << "frame " << frame << ", prop " << i;
      EXPECT_EQ(draws[i].vertices[0].y, corner.y) << "frame " << frame << ", prop " << i;
      // Green is the channel outer tints, so it tells b's children, which inherit through two
      // levels, from the others.
      EXPECT_EQ(draws[i].vertices[0].color.g, props[i]->worldColor().g) << "prop " << i;
    }
  }
}

}  // namespace

namespace {

class DrawnContent : public vantor::testing::GfxFixture {};

TEST_F(DrawnContent, DrawingDeckUsesPenColourTimesPropColour) {
  auto layer = addLayer();
  auto deck = eng::DrawingDeck::make();
  deck->setRect({0, 0, 10, 10});
  // The pen colour holds until it is set again, so the line takes the fan's half-transparent blue.
  // Each shape becomes a draw of its own, in call order.
  deck->setCallback([](eng::DrawContext& dc) {
    dc.setPenColor({1, 0, 0, 1});
    dc.fillRect(0, 0, 10, 10);
    dc.setPenColor({0, 0, 1, 0.5});
    dc.fillFan({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    dc.drawLine({{0, 0}, {10, 0}});
  });
  auto p = eng::Prop::make();
  p->setDeck(deck);
  p->setColor(0.5, 1, 1, 1);
  layer->insertProp(p);
  auto& rec = recordFrame();
  ASSERT_EQ(rec.draws().size(), 3u);
  EXPECT_EQ(rec.draws()[0].texture, nullptr);
  // Red pen (1, 0, 0, 1) times the prop's (0.5, 1, 1, 1).
  EXPECT_EQ(rec.draws()[0].vertices[0].color, (eng::Color{0.5, 0, 0, 1}));
  EXPECT_EQ(rec.draws()[1].vertices.size(), 6u);  // a fan of 4 points: 2 triangles
  EXPECT_EQ(rec.draws()[2].vertices[0].color, (eng::Color{0, 0, 1, 0.5}));
  // The hit test goes by the deck's rectangle, and its far corner counts as inside.
  EXPECT_TRUE(p->inside(10, 10));
}

TEST_F(DrawnContent, PremultipliedTextureDrawsWithPremultipliedBlend) {
  auto layer = addLayer();
  auto deck = eng::QuadDeck::make();
  deck->setTexture(eng::Texture::fromPixels(1, 1, {128, 128, 128, 128}, true));
  auto p = eng::Prop::make();
  p->setDeck(deck);
  p->setColor(1, 1, 1, 0.5);
  layer->insertProp(p);
  auto& rec = recordFrame();
  ASSERT_EQ(rec.draws().size(), 1u);
  // No blend mode was set on the prop; the texture's premultiplied flag chose this one. The prop's
  // alpha 0.5 then has to scale red, green and blue too, or the faded picture would come out too
  // bright.
  EXPECT_EQ(rec.draws()[0].blend, eng::BlendMode::premultiplied());
  EXPECT_EQ(rec.draws()[0].vertices[0].color, (eng::Color{0.5, 0.5, 0.5, 0.5}));
  // A custom pair is passed through as it stands.
  eng::BlendMode tutorial{eng::BlendFactor::OneMinusDstAlpha, eng::BlendFactor::OneMinusSrcColor};
  p->setBlendMode(tutorial);
  EXPECT_EQ(recordFrame().draws()[0].blend, tutorial);
}

}  // namespace
