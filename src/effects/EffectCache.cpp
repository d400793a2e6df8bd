/*
 * Counts how much of the shared effect cache is built. Each total adds a hand-written list of
 * single entries to the filled entries of the keyed maps, and neither changes the cache. A field
 * added to EffectCache must be added here too, or the totals leave it out.
 */
#include "effects/EffectCache.hpp"

#include <initializer_list>

namespace vantor {
namespace {

// Takes the entries by address, so no shared_ptr is copied just to be counted.
template <typename T>
int built(std::initializer_list<const std::shared_ptr<T>*> entries) {
  int n = 0;
  for (auto* e : entries)
    n += *e != nullptr;
  return n;
}

// Checks the value and not just the key: looking a name up with [] makes an empty entry before
// anything is built for it, and such an entry counts 0.
template <typename K, typename V>
int built(const std::map<K, V>& keyed) {
  int n = 0;
  for (const auto& [key, entry] : keyed)
    n += entry != nullptr;
  return n;
}

}  // namespace

// With the 14 single quads built and two names in debrisDecks, the total is 16.
int EffectCache::quadCount() const {
  return built<eng::QuadDeck>({&pullDeck, &dustDeck, &waveStoneDeck, &pieceBombWaveDeck,
                               &bombWaveDeck, &debrisExplodeBombDeck, &explosionDeck, &coreDeck,
                               &sparkingDeck, &specialSparkingDeck, &atomicLightDeck,
                               &atomicSparkDeck, &atomicBombWaveDeck, &spreadDeck}) +
         built(debrisDecks) + built(debrisStoneDecks) + built(debrisPieceBombDecks);
}

// Counts script halves, not pairs. Pull and spread share one init among keyed renders, so three
// spread indices alone add 4: one init and three renders.
int EffectCache::scriptCount() const {
  return built<const eng::ParticleScript>({&pullInit,
                                           &debrisInit,
                                           &debrisRender,
                                           &debrisStoneInit,
                                           &debrisStoneRender,
                                           &waveStoneInit,
                                           &waveStoneRender,
                                           &pieceBombWaveInit,
                                           &pieceBombWaveRender,
                                           &debrisPieceBombInit,
                                           &debrisPieceBombRender,
                                           &bombWaveInit,
                                           &bombWaveRender,
                                           &debrisExplodePieceInit,
                                           &debrisExplodeBombRender,
                                           &explosionInit,
                                           &explosionRender,
                                           &coreInit,
                                           &coreRender,
                                           &sparkInit,
                                           &sparkRender,
                                           &sparkSpecialInit,
                                           &sparkSpecialRender,
                                           &atomicLightInit,
                                           &atomicLightRender,
                                           &atomicBombSparkInitScript,
                                           &atomicBombSparkRenderScript,
                                           &atomicBombWaveInitScript,
                                           &atomicBombWaveRenderScript,
                                           &spreadInit}) +
         built(pullRender) + built(dustInit) + built(dustRender) + built(spreadRender);
}

}  // namespace vantor
