/*
 * Checks which particle systems a destroyed piece or bomb puts on the layer, how their particles
 * move and when each system leaves. A table pairs piece value and effect value with the expected
 * parts; the other tests hold on to a system and advance time in small runs around its known end.
 * The curve tests at the end work back from sampled particles to the formula behind them. Systems
 * are looked up through the layer, so tests that repeat effects clear it between rounds.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EffectFixture.hpp"
#include "eng/core/Ease.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor::testing {
namespace {

class PieceDestroyEffect : public EffectFixture {};

// What one particle system must look like straight after the call. Counts are a range because
// fragments come in twos or threes.
struct Part {
  std::string texture;  // a piece of the texture path
  eng::BlendMode blend;
  int least, most;  // particles alive right after the call
  eng::Color tint;  // of the first sprite
};
// The parts are listed in the order in which the systems stand on the layer, since they are
// compared index by index.
struct Case {
  int value, effectValue;
  std::vector<Part> parts;
};

const eng::Color kWhite{1, 1, 1, 1};
const auto kAdd = eng::BlendMode::additive();
const auto kNormal = eng::BlendMode::normal();
const auto kAlphaAdd = eng::BlendMode::alphaAdditive();

// Pull and dust are tinted with the piece's colour. The fragments stay white because their colour
// is in their own texture.
std::vector<Part> implosion(const std::string& sprite, const eng::Color& c) {
  return {{"destroy/black-hole", kAdd, 1, 1, c},
          {"destroy/" + sprite, kNormal, 2, 3, kWhite},
          {"destroy/dust", kAdd, 5, 5, c}};
}
// A piece hit by a bomb gets a flash ring and fragments, with neither pull nor dust.
std::vector<Part> blownApart(const std::string& sprite) {
  return {{"bomb/wave002", kAdd, 1, 1, kWhite}, {"destroy/" + sprite, kNormal, 2, 3, kWhite}};
}

// The same value 5 implodes with effect value 5 but is blown apart with the bomb's. Stones have a
// circle of their own even when a bomb hits them, and a bomb gets its full blast although the
// effect value is 4.
TEST_F(PieceDestroyEffect, ValueAndEffectValueChooseTheParts) {
  const std::vector<Case> cases{
      {5, 5, implosion("pieces-blue@2x", {0, 0, 1, 1})},
      {3, MULTI_DESTROY_PIECE_VALUE, implosion("pieces-green@2x", {0.11, 1, 0, 1})},
      {1, 0, implosion("pieces-yellow@2x", {1, 0.94, 0.01, 1})},
      {102, 102, implosion("pieces-color@2x", kWhite)},
      {5, BOMB_PIECE_VALUE, blownApart("pieces-blue@2x")},
      {103, BOMB_PIECE_VALUE, blownApart("pieces-color@2x")},
      {STONE_BROWN_PIECE,
       BOMB_PIECE_VALUE,
       {{"destroy-arcade-piece/circle", kAdd, 1, 1, kWhite},
        {"destroy-arcade-piece/pieces-arcade-brown@2x", kNormal, 2, 3, kWhite}}},
      {BOMB_PIECE_VALUE,
       4,
       {{"bomb/wave002", kAdd, 1, 1, kWhite},
        {"bomb/bomb-piece", kNormal, 3, 3, kWhite},
        {"bomb/explosion", kAlphaAdd, 10, 10, kWhite}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << c.value << ", effect " << c.effectValue);
    // Without this the systems of earlier cases would still be on the layer and the count and the
    // indices would be off.
    layer->clear();
    helper->createPieceDestroyEffect(layer, 10, 20, c.value, c.effectValue);
    const auto all = systems();
    ASSERT_EQ(all.size(), c.parts.size());
    for (size_t i = 0; i < c.parts.size(); ++i) {
      const Part& want = c.parts[i];
      SCOPED_TRACE(want.texture);
      const auto& s = *all[i];
      EXPECT_NE(texturePath(s).find("images/effects/particles/piece-effects/" + want.texture),
                std::string::npos)
          << texturePath(s);
      EXPECT_EQ(s.blendMode(), want.blend);
      EXPECT_FALSE(s.priority().has_value());
      EXPECT_GE(s.liveCount(), want.least);
      EXPECT_LE(s.liveCount(), want.most);
      const auto& tint = s.particles().front().sprite.color;
      EXPECT_NEAR(tint.r, want.tint.r, 1e-9);
      EXPECT_NEAR(tint.g, want.tint.g, 1e-9);
      EXPECT_NEAR(tint.b, want.tint.b, 1e-9);
    }
  }
}

TEST_F(PieceDestroyEffect, EveryDebrisSurgeHoldsTwoOrThreeFragmentsAndTheBombAlwaysThree) {
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    layer->clear();
    helper->createPieceDestroyEffect(layer, 0, 0, 1 + i % 7, i % 2 ? BOMB_PIECE_VALUE : 0);
    const int n = systemsOf("destroy/pieces-")[0]->liveCount();
    EXPECT_TRUE(n == 2 || n == 3) << n;
    // Collecting the counts shows that both turn up over the forty rounds. A surge fixed at two or
    // at three would pass the check above but fail the one after the loop.
    seen.insert(n);
    layer->clear();
    helper->createPieceDestroyEffect(layer, 0, 0, BOMB_PIECE_VALUE, 0);
    EXPECT_EQ(systemsOf("bomb-piece")[0]->liveCount(), 3);
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3}));
}

TEST_F(PieceDestroyEffect, ImplosionConvergesOnTheCentreAndLeavesWithinASecond) {
  helper->createPieceDestroyEffect(layer, 100, 50, 4, 4);
  const auto pull = systemsOf("black-hole")[0];
  const auto debris = systemsOf("pieces-red")[0];
  const auto dust = systemsOf("dust")[0];
  // The dust is born in a square reaching 200 to each side of the effect's point (100, 50).
  for (const auto& p : dust->particles()) {
    EXPECT_LE(std::abs(p.sprite.x - 100), 200);
    EXPECT_LE(std::abs(p.sprite.y - 50), 200);
  }
  EXPECT_DOUBLE_EQ(pull->particles()[0].sprite.scaleX, 1.5);
  run(0.5);
  // Halfway through its one second the pull has shrunk from 1.5 to half of that and made half of a
  // full backward turn.
  EXPECT_NEAR(pull->particles()[0].sprite.scaleX, 0.75, 1e-6);
  EXPECT_NEAR(pull->particles()[0].sprite.rot, -180, 1e-6);
  for (const auto& p : dust->particles())
    EXPECT_LT(p.sprite.color.a, 1);
  EXPECT_EQ(debris->layer(), layer);
  run(0.05);
  EXPECT_EQ(debris->layer(), nullptr);  // gone at 0.55 s
  // Now 0.8 s have passed: the dust has gone, while the pull stays until the full second.
  run(0.25);
  EXPECT_EQ(dust->layer(), nullptr);
  EXPECT_EQ(pull->layer(), layer);
  run(0.2);
  EXPECT_TRUE(systems().empty());
  // The test's own pointer keeps the system object alive after its removal, so it can be seen to
  // have dropped its deck and stopped.
  EXPECT_EQ(pull->deck(), nullptr);
  EXPECT_FALSE(pull->isRunning());
}

TEST_F(PieceDestroyEffect, StoneFragmentsFallTurningBackToZeroAndLeaveAt4Point1Seconds) {
  helper->createPieceDestroyEffect(layer, 0, 0, STONE_GREY_PIECE, 0);
  const auto debris = systemsOf("pieces-arcade-grey")[0];
  const double birthY = debris->particles()[0].y;
  run(0.55);
  EXPECT_EQ(systems().size(), 1u);  // the circle has gone
  // This makes 3.95 s, just before the fragments die at 4 s. Their rotation is then nearly back at
  // zero, within 15 degrees.
  run(3.4);
  const auto& p = debris->particles()[0];
  EXPECT_GT(p.y - birthY, 1000);  // fallen away
  EXPECT_NEAR(p.sprite.rot, 0, 15);
  run(0.1);
  EXPECT_EQ(debris->liveCount(), 0);  // lives ended at 4 s
  // At 4.05 s the system is empty but still on the layer. Its removal is timed separately from the
  // particles' lives and comes at 4.1 s.
  EXPECT_EQ(debris->layer(), layer);
  run(0.1);
  EXPECT_TRUE(systems().empty());
}

TEST_F(PieceDestroyEffect, BombCloudsAreCutOffAt1Point5SecondsWhileStillVisible) {
  helper->createBombEffect(layer, 0, 0);
  const auto clouds = systemsOf("explosion")[0];
  run(1.45);
  ASSERT_EQ(clouds->liveCount(), 10);
  // The clouds are still visible shortly before the cut, so the removal at 1.5 s ends them, not a
  // finished fade.
  EXPECT_GT(clouds->particles()[0].sprite.color.a, 0.01);
  run(0.05);
  EXPECT_EQ(clouds->layer(), nullptr);
  EXPECT_EQ(systemsOf("wave002").size(), 0u);
  // The bomb's fragments are a system of their own and go on falling after ring and clouds have
  // left.
  EXPECT_EQ(systemsOf("bomb-piece").size(), 1u);
}

TEST_F(PieceDestroyEffect, AWholeGamePauseFreezesTheStoneBurstAndItsRemoval) {
  helper->createPieceDestroyEffect(layer, 0, 0, STONE_RED_PIECE, 0);
  run(1);
  const auto debris = systemsOf("pieces-arcade-red")[0];
  // A copy of the particles, taken because the system's own list would change along with any
  // movement.
  const auto before = debris->particles();
  auto frozen = eng::Engine::get().root();
  // An empty root group leaves the burst and its removal timer without updates. Ten seconds are
  // far more than the burst's 4.1 s, so a timer still running would remove it.
  eng::Engine::get().setRoot(eng::ActionGroup::make());
  run(10);
  ASSERT_EQ(debris->liveCount(), static_cast<int>(before.size()));
  EXPECT_DOUBLE_EQ(debris->particles()[0].y, before[0].y);
  EXPECT_EQ(debris->layer(), layer);
  eng::Engine::get().setRoot(frozen);
  // Counted without the pause, this is 1 + 3.05 = 4.05 s, and the next run reaches 4.1 s. The
  // pause has neither shortened nor lengthened the burst.
  run(3.05);
  EXPECT_EQ(debris->layer(), layer);
  run(0.05);
  EXPECT_TRUE(systems().empty());
}

}  // namespace
}  // namespace vantor::testing

namespace vantor::testing {
namespace {

class EffectCurves : public EffectFixture {};

// The bomb's flash ring grows to four times its quad, the blown-apart piece's to twice, both
// linearly over their 0.2 s.
TEST_F(EffectCurves, TheBombWaveGrowsToFourTimesItsQuadAndTheHitWaveToTwice) {
  helper->createBombEffect(layer, 0, 0);
  helper->createPieceDestroyEffect(layer, 100, 0, BLUE_PIECE, BOMB_PIECE_VALUE);
  const auto waves = systemsOf("bomb/wave002");
  ASSERT_EQ(waves.size(), 2u);
  run(0.1);
  // The pairing relies on the order of creation: the bomb's own ring comes first and the hit
  // piece's second.
  for (const auto& [wave, size] : {std::pair{waves[0], 4.0}, std::pair{waves[1], 2.0}}) {
    ASSERT_EQ(wave->liveCount(), 1);
    const auto& p = wave->particles()[0];
    // Close to birth both rings measure about 0.01 and could not be told apart, so the sample must
    // lie well into the growth. At progress 0.5 the formula gives 2.005 for the bomb and 1.005 for
    // the hit piece.
    EXPECT_GT(p.progress(), 0.3);
    EXPECT_NEAR(p.sprite.scaleX, 0.01 + (size - 0.01) * p.progress(), 1e-6) << size;
    EXPECT_NEAR(p.sprite.scaleY, p.sprite.scaleX, 1e-9);
  }
}

// A falling fragment's vertical speed swings from its birth value to 4000 downwards, eased out:
// every sample gives back the same birth speed only under that curve.
TEST_F(EffectCurves, FallingFragmentsSwingTheirVerticalSpeedEasedOut) {
  helper->createPieceDestroyEffect(layer, 0, 0, BLUE_PIECE, BOMB_PIECE_VALUE);
  const auto debris = systemsOf("destroy/pieces-blue")[0];
  const int count = debris->liveCount();
  ASSERT_GE(count, 2);
  std::vector<std::vector<double>> births(count);
  for (int sample = 0; sample < 3; ++sample) {
    // Samples are taken at 1, 2 and 3 s. The fragments must still be alive then, as at the end of
    // the curve 1 - c is zero and the division below fails.
    run(1);
    for (int i = 0; i < count; ++i) {
      const auto& p = debris->particles()[i];
      const double c = eng::applyEase(eng::Ease::EaseOut, p.progress());
      // Solves dy = b + (4000 - b) * c for the birth speed b. With b = -600 and c = 0.5 the speed
      // is 1700, and (1700 - 2000) / 0.5 gives -600 again.
      births[i].push_back((p.dy - 4000 * c) / (1 - c));
    }
  }
  for (const auto& b : births) {
    // Birth speeds lie between 600 upwards and 100 downwards, y growing down the screen.
    EXPECT_GE(b[0], -600 - 1e-6);
    EXPECT_LE(b[0], 100 + 1e-6);
    EXPECT_NEAR(b[1], b[0], 1e-6);
    EXPECT_NEAR(b[2], b[0], 1e-6);
  }
}

}  // namespace
}  // namespace vantor::testing
