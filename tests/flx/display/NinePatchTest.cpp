#include "flx/display/NinePatch.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "flx/gui/ThemedWidgetFixture.hpp"

namespace {

using fl::NinePatch;

// The distinct drawn x and y cuts of a nine-patch's quads, in its parent's units (scale applied).
struct Cuts : eng::DrawSink {
  void triangles(const std::shared_ptr<eng::Texture>&, std::span<const eng::Vertex> v) override {
    for (auto& p : v)
      xs.insert(p.x), ys.insert(p.y);
  }
  std::vector<double> drawn(const std::set<double>& s, double scale) const {
    std::vector<double> out;
    for (double v : s)
      out.push_back(v * scale);
    return out;
  }
  std::set<double> xs, ys;
};

class NinePatchTest : public vantor::testing::ThemedWidgetFixture {
 protected:
  std::shared_ptr<NinePatch> patch() { return NinePatch::make("skins/button-normal.png"); }
  static std::vector<double> spansOf(const std::vector<double>& cuts) {
    std::vector<double> out;
    for (size_t i = 1; i < cuts.size(); ++i)
      out.push_back(cuts[i] - cuts[i - 1]);
    return out;
  }
};

// Image 60 x 40: fixed columns of 20, fixed rows of 40 / 3.
struct SizeCase {
  double w, h;
  std::vector<double> columns, rows;
};

TEST_F(NinePatchTest, FixedColumnsAndRowsKeepTheirImageSizeAsThePatchIsSized) {
  const double r = 40.0 / 3;
  const SizeCase cases[] = {
      {120, 40, {20, 80, 20}, {r, r, r}},          // twice the width: the middle is four thirds
      {60, 80, {20, 20, 20}, {r, 80 - 2 * r, r}},  // twice the height
      {180, 120, {20, 140, 20}, {r, 120 - 2 * r, r}},
      {30, 40, {15, 15}, {r, r, r}},  // narrower than the corners: no middle column
  };
  for (const auto& c : cases) {
    auto n = patch();
    n->setSize(c.w, c.h);
    EXPECT_EQ(n->getWidth(), c.w);
    EXPECT_EQ(n->getHeight(), c.h);
    Cuts cuts;
    n->drawContent({1, 1, 1, 1}, cuts);
    auto cols = spansOf(cuts.drawn(cuts.xs, n->scl().x));
    auto rows = spansOf(cuts.drawn(cuts.ys, n->scl().y));
    ASSERT_EQ(cols.size(), c.columns.size()) << c.w;
    ASSERT_EQ(rows.size(), c.rows.size()) << c.h;
    for (size_t i = 0; i < cols.size(); ++i)
      EXPECT_NEAR(cols[i], c.columns[i], 1e-9) << c.w << " column " << i;
    for (size_t i = 0; i < rows.size(); ++i)
      EXPECT_NEAR(rows[i], c.rows[i], 1e-9) << c.h << " row " << i;
  }
}

TEST_F(NinePatchTest, TheFirstTextureSizesItAndALaterOneKeepsTheSize) {
  auto n = patch();
  EXPECT_EQ(n->getWidth(), kButtonW);
  EXPECT_EQ(n->scl().x, 1);
  n->setSize(120, 80);
  n->setTexture(std::string("skins/button-selected.png"));
  EXPECT_EQ(n->getWidth(), 120);
  EXPECT_EQ(n->scl().x, 2);  // still worked out for the first image
  EXPECT_EQ(n->patchDeck()->rect().width(), kButtonW);
  n->setSize(180, 120);  // the next size uses the new image
  EXPECT_EQ(n->scl().x, 2);
  EXPECT_EQ(n->patchDeck()->rect().width(), kSelectedW);
  auto b = n->getBounds();
  EXPECT_EQ(b->xMin, -90);
  EXPECT_EQ(b->yMax, 60);
}

TEST_F(NinePatchTest, LogicalScaleIsWhatGetSclReports) {
  auto n = patch();
  n->setSize(120, 40);
  n->setScl(2, 2, 1);
  EXPECT_EQ(n->getScl().x, 2);
  EXPECT_EQ(n->getScl().y, 2);
  EXPECT_EQ(n->scl().x, 4);  // the drawn scale doubled
  EXPECT_EQ(n->scl().y, 2);
  n->setSize(60, 40);  // sizing keeps the logical scale in the drawn one
  EXPECT_EQ(n->scl().x, 2);

  auto seek = n->seekScl(1.5, 1, 1, 0.5, eng::Ease::Linear);
  frame(30);
  EXPECT_FALSE(seek->isActive());
  EXPECT_DOUBLE_EQ(n->scl().x, 3);
  EXPECT_EQ(n->getScl().x, 2);
}

TEST_F(NinePatchTest, SizingWithoutATextureIsAnErrorAndHitsUseTheDrawnArea) {
  auto bare = fl::make<NinePatch>();
  EXPECT_THROW(bare->setSize(10, 10), fl::ProgrammingError);

  auto n = fl::make<NinePatch>(
      fl::Params{{"texture", std::string("skins/button-normal.png")}, {"size", fl::List{120, 80}}});
  EXPECT_EQ(n->getWidth(), 120);
  EXPECT_TRUE(n->hitTestWorld(59, 39));
  EXPECT_FALSE(n->hitTestWorld(61, 0));
  EXPECT_FALSE(n->hitTestWorld(0, 41));
}

}  // namespace
