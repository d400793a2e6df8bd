/*
 * Fills and empties the ParticleHelper's cache and watches the effect by counting cache entries
 * and the texture requests recorded by the fixture. Effects draw on cached decks and scripts,
 * build what is absent on demand, and keep what they hold when the cache is dropped. The last test
 * uses the framework's own texture cache instead of the recording source, to see that a dropped
 * deck really releases its texture.
 */
#include <gtest/gtest.h>

#include "EffectFixture.hpp"
#include "puzzle/rules/PieceValues.hpp"

namespace vantor::testing {
namespace {

class EffectCacheTest : public EffectFixture {};

// 14 single quads, 8 piece and 4 stone fragments, the white bomb-hit fragments.
constexpr int kCachedQuads = 14 + 8 + 4 + 1;
// 30 single scripts, 8 pull, 8 + 8 dust and 3 spread renders.
constexpr int kCachedScripts = 30 + 8 + 16 + 3;

TEST_F(EffectCacheTest, CreateCacheBuildsEveryEntryOnceAndAgainBuildsNothing) {
  helper->createCache();
  EXPECT_EQ(helper->cache().quadCount(), kCachedQuads);
  EXPECT_EQ(helper->cache().scriptCount(), kCachedScripts);
  // Both waves share one texture through two entries.
  EXPECT_EQ(requestsOf("bomb/wave002"), 2);
  EXPECT_EQ(requestsOf("pieces-blue"), 1);
  // A copy of the whole request map, so the later comparison catches a repeated path as well as a
  // new one. The two pointers show that the entries themselves were kept, not replaced by equal
  // ones.
  const auto requested = requests;
  const auto pull = helper->cache().pullDeck;
  const auto dust = helper->cache().dustRender.at("pieces-red");
  helper->createCache();
  EXPECT_EQ(requests, requested);
  EXPECT_EQ(helper->cache().pullDeck, pull);
  EXPECT_EQ(helper->cache().dustRender.at("pieces-red"), dust);
}

TEST_F(EffectCacheTest, EffectsUseTheCachedEntriesAndColouredBombHitFragmentsComeOnFirstHit) {
  helper->createCache();
  const auto before = requests;
  helper->createPieceDestroyEffect(layer, 0, 0, 2, 2);
  helper->createAtomicBombEffect(layer, 0, 0);
  // Running past 0.5 s brings in the nuke's second stage, so its spark and wave textures are
  // covered by the comparison too.
  run(0.6);
  EXPECT_EQ(requests, before);
  EXPECT_EQ(systemsOf("black-hole")[0]->deck(), helper->cache().pullDeck);
  helper->createPieceDestroyEffect(layer, 0, 0, 2, BOMB_PIECE_VALUE);
  // One request came from createCache for the ordinary fragments, the second from this first bomb
  // hit on a light blue piece. The bomb-hit decks grow from the white one to two.
  EXPECT_EQ(requestsOf("destroy/pieces-light-blue"), 2);
  EXPECT_EQ(helper->cache().debrisPieceBombDecks.size(), 2u);
}

TEST_F(EffectCacheTest, DeleteCacheEmptiesEverythingAndLiveEffectsFinishOnTime) {
  helper->deleteCache();  // before any fill: nothing happens
  helper->createCache();
  helper->createPieceDestroyEffect(layer, 0, 0, 6, 6);
  const auto pull = systemsOf("black-hole")[0];
  helper->deleteCache();
  helper->deleteCache();
  EXPECT_EQ(helper->cache().quadCount(), 0);
  EXPECT_EQ(helper->cache().scriptCount(), 0);
  // The running system shares ownership of its deck, so emptying the cache does not take it away.
  EXPECT_NE(pull->deck(), nullptr);
  run(0.9);
  EXPECT_EQ(pull->liveCount(), 1);
  run(0.1);
  EXPECT_TRUE(systems().empty());
  // The next effect requests its textures and builds its scripts anew.
  const int before = requestsOf("black-hole");
  helper->createPieceDestroyEffect(layer, 0, 0, 6, 6);
  EXPECT_EQ(requestsOf("black-hole"), before + 1);
  // at() throws for an absent key, so this also proves that the pink pull script was entered
  // again.
  EXPECT_NE(helper->cache().pullRender.at("pieces-pink"), nullptr);
}

TEST_F(EffectCacheTest, DroppedQuadsLetTheTextureCacheFreeTheirTextures) {
  ParticleHelper real;  // textures from the framework's texture cache
  if (!vantor::testing::Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images";
  real.createCache();
  // A weak pointer, because a shared one would itself keep the texture alive and the final check
  // could not pass.
  std::weak_ptr<eng::Texture> held = real.cache().explosionDeck->texture();
  // Without this check, a deck with no texture would give an expired pointer from the start and
  // the test would prove nothing.
  ASSERT_FALSE(held.expired());
  real.deleteCache();
  EXPECT_TRUE(held.expired());
}

}  // namespace
}  // namespace vantor::testing
