/*
 * Checks that a panel's background starts at its skin's size, follows the panel once that is
 * sized, and turns grey when the panel is disabled.
 */
#include "flx/gui/Panel.hpp"

#include <gtest/gtest.h>

#include "fl/core/Make.hpp"
#include "flx/gui/ThemedWidgetFixture.hpp"

namespace {

class PanelTest : public vantor::testing::ThemedWidgetFixture {};

TEST_F(PanelTest, TheBackgroundSkinTakesThePanelsSizeAndStateColour) {
  auto p = fl::make<fl::Panel>();
  EXPECT_EQ(p->getWidth(), 0);
  EXPECT_EQ(p->getHeight(), 0);
  EXPECT_EQ(p->getBackground()->getWidth(), kPanelSize);

  // Until this call the panel itself measures 0 x 0.
  p->setSize(200, 120);
  EXPECT_EQ(p->getBackground()->getWidth(), 200);
  EXPECT_EQ(p->getBackground()->getHeight(), 120);
  frame();
  EXPECT_EQ(p->getBackground()->color(), (eng::Color{1, 1, 1, 1}));
  p->setEnabled(false);
  frame();
  EXPECT_EQ(p->getBackground()->color(), (eng::Color{0.5, 0.5, 0.5, 1}));
}

}  // namespace
