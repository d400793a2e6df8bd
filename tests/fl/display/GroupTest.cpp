/*
 * Checks that a group passes its own state on to its children: layer, priority, visibility and
 * disposal. The fixture boots the engine and makes an empty layer; the tests then build small
 * trees of groups and sprites and read back both the fl parent and the engine's parent link. The
 * layer's prop count shows what has really entered it, since groups do not count there. The last
 * test goes through an animation, so it has to step the engine before it looks.
 */
#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Animation.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"

namespace {

using fl::DisplayObject;
using fl::Group;
using fl::make;
using fl::Params;
using fl::Sprite;

class Groups : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
    layer = make<fl::Layer>();
  }
  std::shared_ptr<Sprite> named(const std::string& name) {
    return make<Sprite>(Params{{"name", name}});
  }
  std::shared_ptr<fl::Layer> layer;
};

TEST_F(Groups, AddingIsOnceAndBringsTheChildIntoTheGroupsLayer) {
  auto g = make<Group>(Params{{"layer", layer}, {"width", 30}, {"height", 40}});
  EXPECT_EQ(g->getWidth(), 30);
  EXPECT_EQ(g->getHeight(), 40);
  EXPECT_EQ(layer->propCount(), 0u);  // a group is never in a layer itself
  auto child = make<Sprite>();
  EXPECT_TRUE(g->addChild(child));
  // A second add of the same child returns false and leaves the count at 1.
  EXPECT_FALSE(g->addChild(child));
  EXPECT_EQ(g->getNumChildren(), 1u);
  EXPECT_EQ(child->getLayer(), layer);
  EXPECT_EQ(child->getParent(), g);
  EXPECT_EQ(child->parent(), g);  // the engine link follows
  EXPECT_EQ(child->getNestLevel(), 2);

  // Removal clears the child's layer as well as the engine link. A sprite that was never in the
  // group gives false.
  EXPECT_TRUE(g->removeChild(child));
  EXPECT_EQ(child->getLayer(), nullptr);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_FALSE(g->removeChild(make<Sprite>()));
}

TEST_F(Groups, SetParentMovesAChildBetweenGroups) {
  auto a = make<Group>();
  auto b = make<Group>();
  auto child = make<Sprite>();
  a->addChild(child);
  // Setting the parent from the child's side must also take it out of the old group's list, or it
  // would stand in two groups. Null just takes it out.
  child->setParent(b);
  EXPECT_EQ(a->getNumChildren(), 0u);
  EXPECT_EQ(b->getChildren(), Group::Children{child});
  EXPECT_EQ(child->getParent(), b);
  child->setParent(nullptr);
  EXPECT_EQ(b->getNumChildren(), 0u);
}

TEST_F(Groups, DisposeReachesEveryDescendant) {
  auto g = make<Group>(Params{{"layer", layer}});
  auto inner = make<Group>();
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 4; ++i) {
    // Sprites 0 to 2 go into g and sprite 3 into inner, which has no layer yet. Adding inner to g
    // afterwards must bring that sprite along, which makes 4 props.
    sprites.push_back(make<Sprite>());
    (i < 3 ? g : inner)->addChild(sprites.back());
  }
  g->addChild(inner);
  EXPECT_EQ(layer->propCount(), 4u);
  // The pointers held here keep the sprites and inner alive, so they can still be asked after the
  // disposal.
  g->dispose();
  EXPECT_EQ(layer->propCount(), 0u);
  EXPECT_EQ(g->getNumChildren(), 0u);
  EXPECT_EQ(inner->getNumChildren(), 0u);
  for (auto& s : sprites)
    EXPECT_EQ(s->getParent(), nullptr);
}

TEST_F(Groups, ChildrenByNameDepthFirstAndByPosition) {
  auto g = make<Group>();
  auto inner = make<Group>();
  auto deep = named("x");
  inner->addChild(deep);
  g->addChild(named("a"));
  g->addChild(inner);
  g->addChild(named("x"));
  EXPECT_EQ(g->getChildByName("x"), deep);  // met first depth first
  EXPECT_EQ(g->getChildByName("none"), nullptr);
  // Positions count from 1: "a", inner, then the second "x", so 4 is past the end and gives null.
  // Removing position 1 moves inner from 2 to 1.
  EXPECT_EQ(g->getChildAt(2), inner);
  EXPECT_EQ(g->getChildAt(4), nullptr);
  g->removeChildAt(1);
  EXPECT_EQ(g->getChildAt(1), inner);
}

TEST_F(Groups, PriorityAndVisibilityReachEveryChild) {
  auto g = make<Group>();
  auto a = make<Sprite>(), b = make<Sprite>();
  g->addChildren({a, b});
  g->setPriority(5);
  EXPECT_EQ(a->priority(), 5);
  EXPECT_EQ(b->priority(), 5);
  g->setVisible(false);
  EXPECT_FALSE(a->visible());
}

TEST_F(Groups, AChildrenListReachesItsSetterWhole) {
  auto a = named("a"), b = named("b");
  auto g = make<Group>(Params{{"children", fl::List{std::shared_ptr<DisplayObject>(a),
                                                    std::shared_ptr<DisplayObject>(b)}}});
  // Two children show that the list arrived as one argument and was not spread over two.
  EXPECT_EQ(g->getNumChildren(), 2u);
  // A scalar setter still takes a list spread.
  auto s = make<Sprite>(Params{{"loc", fl::List{3, 4}}});
  EXPECT_DOUBLE_EQ(s->loc().y, 4);
}

TEST_F(Groups, LayerMovesEveryChildAndResizeFollowsThem) {
  auto g = make<Group>();
  auto s = make<Sprite>(Params{{"texture", writePng("t.png", 20, 10)}, {"loc", fl::List{50, 30}}});
  g->addChild(s);
  g->setLayer(layer);
  EXPECT_EQ(s->getLayer(), layer);
  // The 20 x 10 sprite at (50, 30) reaches from 40 to 60 and from 25 to 35. The new size equals
  // its right and bottom edges, not its own extent.
  g->resizeForChildren();
  EXPECT_DOUBLE_EQ(g->getWidth(), 60);
  EXPECT_DOUBLE_EQ(g->getHeight(), 35);
  // A hit needs a child under the point: (50, 30) is the sprite's centre, while nothing lies at
  // the origin.
  EXPECT_TRUE(g->hitTestWorld(50, 30));
  EXPECT_FALSE(g->hitTestWorld(0, 0));
}

}  // namespace

namespace {

// An animation given the group as a plain display object still hides and shows its children.
TEST_F(Groups, AnAnimationOfTheGroupAsADisplayObjectPassesVisibilityOn) {
  auto g = make<Group>(Params{{"layer", layer}});
  auto child = named("child");
  g->addChild(child);
  std::shared_ptr<DisplayObject> asObject = g;
  fl::Animation::make(asObject)->setVisible(false).play();
  engine().step(2);
  EXPECT_FALSE(child->visible());
  fl::Animation::make(asObject)->setVisible(true).play();
  engine().step(2);
  EXPECT_TRUE(child->visible());
}

}  // namespace
