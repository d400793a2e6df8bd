/*
 * Checks where a sprite's size, scale, texture and edges come from, and how its two running
 * effects, the bounce and the colour cycle, are ended. One suite boots devices with different
 * global scales; the other tests use the default boot. Textures are PNGs written by the tests, so
 * their pixel sizes are known in advance. The effects advance with engine steps of 1/60 s, and the
 * tests compare what is left after the end with the state before, or with a later moment.
 */
#include "base/WLPTimer.hpp"
#include "fl/FlFixture.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/TextureManager.hpp"

namespace {

using fl::make;
using fl::Params;
using fl::Sprite;

// A device and the global scale it must boot with. The cases lie below, at and above 1, so a
// factor left out or applied twice would show: 0.5 twice is 0.25.
struct ScaleCase {
  std::string os;
  int w, h;
  double globalScale;
};

class SpriteScale : public vantor::testing::FlFixture,
                    public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SpriteScale, IsPreScaledByTheGlobalScaleWhileSizedInTexturePixels) {
  const auto& c = GetParam();
  boot(c.os, c.w, c.h);
  // Stops here if the boot chose another scale, since the expectations below multiply by it.
  ASSERT_DOUBLE_EQ(base::GLOBAL_SCALE_X(), c.globalScale);
  auto sprite = make<Sprite>(Params{{"texture", writePng("t.png", 200, 100)}});
  EXPECT_DOUBLE_EQ(sprite->scl().x, c.globalScale);
  EXPECT_DOUBLE_EQ(sprite->scl().y, c.globalScale);
  // The size leaves the scale out: the 200 px texture reports 200 at a scale of 0.5 and at 2
  // alike.
  EXPECT_DOUBLE_EQ(sprite->getWidth(), 200);
  EXPECT_DOUBLE_EQ(sprite->getHeight(), 100);
  sprite->setScale(2, 2);  // multiplies
  EXPECT_DOUBLE_EQ(sprite->scl().x, 2 * c.globalScale);
  // Two flips cancel each other, so the sign is positive again and the factor is unchanged.
  sprite->flipVertical();
  sprite->flipVertical();
  EXPECT_DOUBLE_EQ(sprite->scl().y, 2 * c.globalScale);
}

INSTANTIATE_TEST_SUITE_P(Devices, SpriteScale,
                         ::testing::Values(ScaleCase{"iOS", 640, 960, 0.5},
                                           ScaleCase{"iOS", 768, 1024, 1},
                                           ScaleCase{"Android", 480, 854, 2}));

class Sprites : public vantor::testing::FlFixture {
 protected:
  void SetUp() override {
    FlFixture::SetUp();
    boot();
  }
};

TEST_F(Sprites, TextureIsAppliedFirstWhateverTheKeyOrder) {
  auto name = writePng("t.png", 80, 40);
  // The texture first gives 80 x 40, then the width of 50 replaces the 80, while the height stays
  // 40.
  auto sprite = make<Sprite>(Params{{"width", 50}, {"loc", fl::List{10, 20}}, {"texture", name}});
  EXPECT_DOUBLE_EQ(sprite->getWidth(), 50);
  EXPECT_DOUBLE_EQ(sprite->getHeight(), 40);
  EXPECT_DOUBLE_EQ(sprite->loc().x, 10);
  EXPECT_DOUBLE_EQ(sprite->loc().y, 20);
  // A sprite takes touches by default, unlike a layer.
  EXPECT_TRUE(sprite->isTouchEnabled());
}

TEST_F(Sprites, ALaterTextureKeepsTheFirstSize) {
  auto sprite = make<Sprite>(Params{{"texture", writePng("a.png", 20, 10)}});
  sprite->setTexture(writePng("b.png", 64, 64));
  EXPECT_DOUBLE_EQ(sprite->getWidth(), 20);
  EXPECT_EQ(sprite->getTexture()->width(), 64);
  // The deck is what gets drawn, so it has to change along with the sprite's texture; getTexture()
  // alone would not show a deck left on the old one.
  auto deck = std::dynamic_pointer_cast<eng::QuadDeck>(sprite->spriteDeck());
  EXPECT_EQ(deck->texture(), sprite->getTexture());
}

// A nil texture is a programming error; a missing file is not (a player can delete one while the
// game runs): the sprite then shows a texture that draws nothing.
TEST_F(Sprites, ANilTextureRaisesAndAMissingFileDrawsNothing) {
  auto sprite = make<Sprite>(Params{{"texture", writePng("a.png", 20, 10)}});
  auto before = sprite->getTexture();
  // Caught by hand because the message is compared too. FAIL() covers the case where nothing is
  // thrown.
  try {
    sprite->setTexture(std::shared_ptr<eng::Texture>());
    FAIL();
  } catch (const fl::ProgrammingError& e) {
    EXPECT_STREQ(e.what(), "texture nil value!");
  }
  // The rejected call must leave the old texture in place.
  EXPECT_EQ(sprite->getTexture(), before);
  EXPECT_NO_THROW(sprite->setTexture(std::string("missing.png")));
  ASSERT_TRUE(sprite->getTexture());
  EXPECT_EQ(sprite->getTexture()->width(), 0);
  // The path asked for is kept even though no file was found.
  EXPECT_EQ(std::get<std::string>(*sprite->texturePath()), "missing.png");
}

TEST_F(Sprites, SpritesOfOnePathShareOneTexture) {
  auto name = writePng("a.png", 4, 4);
  auto a = make<Sprite>(Params{{"texture", name}});
  auto b = make<Sprite>(Params{{"texture", name}});
  EXPECT_EQ(a->getTexture(), b->getTexture());
}

TEST_F(Sprites, EdgesTreatTheLocationAsTheCentre) {
  auto sprite = make<Sprite>(Params{{"texture", writePng("a.png", 40, 20)}});
  // Half the width of 40 puts the centre at 120. A bottom of 50 with a height of 20 puts the
  // centre at y = 40 and the top at 30.
  sprite->setLeft(100);
  EXPECT_DOUBLE_EQ(sprite->loc().x, 120);
  EXPECT_DOUBLE_EQ(sprite->getLeft(), 100);
  sprite->setBottom(50);
  EXPECT_DOUBLE_EQ(sprite->getTop(), 30);
  EXPECT_DOUBLE_EQ(sprite->getBottom(), 50);
  // Bytes are divided by 255, so 51 gives 0.2. The alpha left out here becomes 1.
  sprite->setRGBA(255, 0, 51);
  EXPECT_DOUBLE_EQ(sprite->getBlue(), 0.2);
  EXPECT_DOUBLE_EQ(sprite->getAlpha(), 1);
}

TEST_F(Sprites, EndBounceReturnsToTheScaleBeforeTheFirstBounce) {
  auto sprite = make<Sprite>();
  sprite->setScl(0.8, 0.8);
  sprite->bounce();
  engine().step(100);  // several 0.5 s steps
  EXPECT_TRUE(sprite->isBouncing());
  // The bounce stays within 0.1 of the scale it began at; the 1e-9 allows for rounding.
  EXPECT_NEAR(sprite->scl().x, 0.8, 0.1 + 1e-9);
  sprite->endBounce();
  EXPECT_FALSE(sprite->isBouncing());
  EXPECT_DOUBLE_EQ(sprite->scl().x, 0.8);
  // One more second: a bounce step still pending would change the scale again.
  engine().step(60);
  EXPECT_DOUBLE_EQ(sprite->scl().x, 0.8);  // no further step

  auto preset = make<Sprite>();
  preset->setBaseScale(0.5, 0.5);
  preset->bounce();
  engine().step(45);
  preset->endBounce();
  // A base scale set beforehand decides where the bounce ends, although the sprite itself was
  // never scaled to 0.5.
  EXPECT_DOUBLE_EQ(preset->scl().y, 0.5);
}

TEST_F(Sprites, DisposeStopsTheBounceAndTheColourCycle) {
  auto layer = make<fl::Layer>();
  auto sprite = make<Sprite>(Params{{"layer", layer}});
  sprite->bounce();
  sprite->autoTransformColor();
  engine().step(20);
  sprite->dispose();
  EXPECT_FALSE(sprite->isBouncing());
  EXPECT_FALSE(sprite->isTransformColor());
  EXPECT_EQ(layer->propCount(), 0u);
  // Taken after the disposal and compared 30 seconds later. A timer or animation left running
  // would have changed them by then.
  auto scl = sprite->scl();
  auto color = sprite->color();
  engine().step(60 * 30);
  EXPECT_DOUBLE_EQ(sprite->scl().x, scl.x);
  EXPECT_EQ(sprite->color(), color);
  EXPECT_FALSE(sprite->isTransformColor());
}

TEST_F(Sprites, TheColourCycleAlternatesTintAndWhite) {
  auto sprite = make<Sprite>();
  sprite->autoTransformColor();
  // The sprite starts out white, so white counts only once a tint has been seen. The loop allows
  // the cycle 60 seconds and leaves as soon as both have come.
  bool tinted = false, backToWhite = false;
  for (int i = 0; i < 60 * 60 && !backToWhite; ++i) {
    engine().step();
    if (sprite->color().g < 0.9) tinted = true;
    if (tinted && sprite->color().g == 1) backToWhite = true;
  }
  EXPECT_TRUE(tinted);
  EXPECT_TRUE(backToWhite);
  sprite->endAutoTransformColor();
  EXPECT_FALSE(sprite->isTransformColor());
}

}  // namespace
