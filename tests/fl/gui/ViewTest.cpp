/*
 * Checks how a view orders, sizes and owns what it shows. A view brings its own layer, its
 * children take that layer and get drawing priorities from the layout pass, and the scene's
 * destroy event ends them together.
 */
#include "fl/gui/View.hpp"

#include <gtest/gtest.h>

#include "WidgetFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Scene.hpp"

namespace {

using fl::View;

class ViewTest : public vantor::testing::WidgetFixture {};

// Priorities are handed out depth first, counting up from the view at 1 and its hit rectangle at
// 2. The group takes 4 and its children 5 and 6 before the next sibling b gets 7. The frame is
// needed because the layout pass assigns them.
TEST_F(ViewTest, AfterALayoutChildrenDrawInChildOrderAndEachGroupsChildrenAboveIt) {
  auto view = fl::make<View>();
  auto a = vantor::testing::Swatch::make(10, 10);
  auto group = fl::make<fl::Group>();
  auto g1 = vantor::testing::Swatch::make(10, 10), g2 = vantor::testing::Swatch::make(10, 10);
  auto b = vantor::testing::Swatch::make(10, 10);
  view->addChild(a);
  view->addChild(group);
  group->addChild(g1);
  group->addChild(g2);
  view->addChild(b);
  frame();
  EXPECT_EQ(view->getPriority(), 1);
  EXPECT_EQ(view->getHitRect()->getPriority(), 2);
  EXPECT_EQ(a->getPriority(), 3);
  EXPECT_EQ(group->getPriority(), 4);
  EXPECT_EQ(g1->getPriority(), 5);
  EXPECT_EQ(g2->getPriority(), 6);
  EXPECT_EQ(b->getPriority(), 7);
  EXPECT_EQ(a->getLayer(), view->layer());
}

TEST_F(ViewTest, TheViewTakesItsLayersViewSize) {
  auto view = fl::make<View>();
  EXPECT_EQ(view->getWidth(), view->layer()->getViewWidth());
  EXPECT_EQ(view->getHeight(), view->layer()->getViewHeight());
  EXPECT_TRUE(view->layer()->getTouchProcessor());
}

TEST_F(ViewTest, ItsLayerJoinsTheSceneAndTheViewGoesWithTheScenesDestroy) {
  auto scene = fl::make<fl::Scene>();
  auto view = fl::make<View>(fl::Params{{"scene", std::shared_ptr<fl::Scene>(scene)}});
  auto child = vantor::testing::Swatch::make(10, 10);
  view->addChild(child);
  ASSERT_EQ(scene->getChildren().size(), 1u);
  // The scene's child is the view's layer, not the view itself.
  EXPECT_EQ(scene->getChildren()[0], view->layer());
  EXPECT_EQ(child->getLayer(), view->layer());
  scene->dispatchEvent("destroy");
  EXPECT_EQ(child->getLayer(), nullptr);  // disposed with its children
  view.reset();
  scene->dispatchEvent("destroy");  // a view that is gone hears nothing
}

}  // namespace
