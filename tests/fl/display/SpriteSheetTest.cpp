/*
 * Tests how a texture is cut into numbered frames and how named frame sequences play over engine
 * time. The fixture supplies a ready 4 x 4 sheet; a test defines an animation, plays it, steps the
 * engine and reads the index shown. A step is 1/60 s, so the expected frames follow from the step
 * number and the time per frame. The callback and loop tests both rest on the last frame being
 * held for its full time.
 */
#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/SpriteSheet.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/TextureManager.hpp"

namespace {

using fl::make;
using fl::Params;
using fl::SpriteSheet;
using Mode = eng::Timer::Mode;

class Sheets : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
  }
  // A 4 x 4 grid of 16 px frames.
  std::shared_ptr<SpriteSheet> sheet() {
    auto tex = fl::textureManager().request(writePng("fx.png", 64, 64));
    // The texture goes in before the grid, since setTiledSheets throws without one.
    auto s = make<SpriteSheet>(Params{{"texture", tex}});
    s->setTiledSheets(16, 16);
    return s;
  }
  // Counts from 1, as the sheet indices do: frames(3) is 1, 2, 3.
  std::vector<int> frames(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
      v.push_back(i);
    return v;
  }
};

TEST_F(Sheets, TiledFramesRunRowByRowAndFillTheTexture) {
  auto s = sheet();
  EXPECT_EQ(s->sheetSize(), 16);
  s->setIndex(6);  // second row, second column
  auto b = s->getBounds();
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->xMin, -8);
  EXPECT_DOUBLE_EQ(b->xMax, 8);
  EXPECT_DOUBLE_EQ(s->getWidth(), 16);

  auto spaced = make<SpriteSheet>(Params{{"texture", s->getTexture()}});
  // A 15 px tile and its 2 px gap take 17 px, and the margin leaves 63 of the 64. That makes three
  // columns and three rows.
  spaced->setTiledSheets(15, 15, std::nullopt, std::nullopt, 2, 1);
  EXPECT_EQ(spaced->sheetSize(), 9);  // floor((64 - 1) / 17) = 3 each way
}

TEST_F(Sheets, GridsNeedATextureAndTileSizes) {
  auto bare = make<SpriteSheet>();
  // Both ways of defining frames throw without a texture. The last case has one but lacks a tile
  // width.
  EXPECT_THROW(bare->setTiledSheets(16, 16), fl::ProgrammingError);
  EXPECT_THROW(bare->setSheets({{0, 0, 1, 1}}), fl::ProgrammingError);
  EXPECT_THROW(sheet()->setTiledSheets(std::nullopt, 16), fl::ProgrammingError);
}

struct EndCase {
  Mode mode;
  bool stopEarly;
  int stepsToCallback;  // 0: never
};

class SheetEnd : public Sheets, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SheetEnd, CallbackComesAfterTheWholePlayOnceAnimation) {
  const auto& c = GetParam();
  auto s = sheet();
  s->setSheetAnim("burst", frames(16), 0.05, c.mode);
  // 16 frames of 0.05 s make 0.8 s, which is 48 steps: the count the uninterrupted play-once case
  // expects.
  EXPECT_DOUBLE_EQ(s->animTime(), 0.8);
  int calls = 0;
  SpriteSheet* got = nullptr;
  s->playAnimWithCallback("burst", [&](SpriteSheet& sh) {
    ++calls;
    got = &sh;
  });
  if (c.stopEarly) {
    // Ten steps are 0.17 s, well before the end. The counter below starts at 10 to stay level with
    // the engine.
    engine().step(10);
    s->stopAnim();
  }
  int step = c.stopEarly ? 10 : 0;
  // The cap of 200 steps, over four rounds of 0.8 s, ends the cases where no callback comes.
  while (calls == 0 && step < 200) {
    engine().step();
    ++step;
    if (c.mode == Mode::PlayOnce && !c.stopEarly && step == 45) {
      EXPECT_EQ(s->index(), 16);  // last frame from 0.75 s
    }
  }
  if (c.stepsToCallback) {
    EXPECT_EQ(step, c.stepsToCallback);
    EXPECT_EQ(got, s.get());
  }
  EXPECT_EQ(calls, c.stepsToCallback ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, SheetEnd,
                         ::testing::Values(EndCase{Mode::PlayOnce, false, 48},
                                           EndCase{Mode::Loop, false, 0},
                                           EndCase{Mode::PlayOnce, true, 0}));

TEST_F(Sheets, LoopsShowTheLastFrameAsLongAsTheOthers) {
  auto s = sheet();
  s->setSheetAnims({{std::nullopt, {3, 4}, 0.1, std::nullopt}});  // stored as "1", looping
  s->playAnim("1");
  // Entry i is read after step i + 1, so seen[4] belongs to 5 / 60 = 0.083 s.
  std::vector<int> seen;
  for (int i = 0; i < 24; ++i) {
    engine().step();
    seen.push_back(s->index());
  }
  EXPECT_EQ(seen[4], 3);   // 0.083 s
  EXPECT_EQ(seen[6], 4);   // 0.117 s
  EXPECT_EQ(seen[10], 4);  // 0.183 s: the last frame holds its full 0.1 s
  EXPECT_EQ(seen[12], 3);  // 0.217 s: round again
}

TEST_F(Sheets, PlayingAnUndefinedNameRestartsTheCurrentAnimation) {
  auto s = sheet();
  s->playAnim("nothing");  // no current animation: nothing happens
  EXPECT_TRUE(s->isCurrentAnim("nothing"));
  s->setSheetAnim("a", {2, 5, 9}, 0.1, Mode::PlayOnce);
  s->playAnim("a");
  // 20 steps are 0.33 s, past the 0.3 s of the three frames, so the animation rests on its last
  // one.
  engine().step(20);
  EXPECT_EQ(s->index(), 9);
  s->playAnim("undefined");
  // Back on the first frame of "a", which is still the current animation.
  EXPECT_EQ(s->index(), 2);
  EXPECT_TRUE(s->isCurrentAnim("a"));
}

}  // namespace
