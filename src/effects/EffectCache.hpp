#pragma once
// The quads and particle scripts that effect parts share. Each entry is empty or built; keyed
// entries hold one per piece sprite name (or spread index).
#include <map>
#include <memory>
#include <string>

#include "eng/gfx/QuadDeck.hpp"
#include "eng/particles/ParticleScript.hpp"

namespace vantor {

using EffectQuad = std::shared_ptr<eng::QuadDeck>;
using EffectScript = std::shared_ptr<const eng::ParticleScript>;

struct EffectCache {
  EffectQuad pullDeck;
  std::map<std::string, EffectQuad> debrisDecks;
  EffectQuad dustDeck;
  std::map<std::string, EffectQuad> debrisStoneDecks;
  EffectQuad waveStoneDeck;
  EffectQuad pieceBombWaveDeck;
  std::map<std::string, EffectQuad> debrisPieceBombDecks;
  EffectQuad bombWaveDeck, debrisExplodeBombDeck, explosionDeck;
  EffectQuad coreDeck, sparkingDeck, specialSparkingDeck;
  EffectQuad atomicLightDeck, atomicSparkDeck, atomicBombWaveDeck;
  EffectQuad spreadDeck;

  EffectScript pullInit;
  std::map<std::string, EffectScript> pullRender;
  EffectScript debrisInit, debrisRender;
  std::map<std::string, EffectScript> dustInit, dustRender;
  EffectScript debrisStoneInit, debrisStoneRender, waveStoneInit, waveStoneRender;
  EffectScript pieceBombWaveInit, pieceBombWaveRender, debrisPieceBombInit, debrisPieceBombRender;
  EffectScript bombWaveInit, bombWaveRender, debrisExplodePieceInit, debrisExplodeBombRender;
  EffectScript explosionInit, explosionRender;
  EffectScript coreInit, coreRender;
  EffectScript sparkInit, sparkRender;
  EffectScript sparkSpecialInit, sparkSpecialRender;
  EffectScript atomicLightInit, atomicLightRender;
  EffectScript atomicBombSparkInitScript, atomicBombSparkRenderScript;
  EffectScript atomicBombWaveInitScript, atomicBombWaveRenderScript;
  EffectScript spreadInit;
  std::map<int, EffectScript> spreadRender;

  // Built quad entries (each keyed quad counts once).
  int quadCount() const;
  // Built script entries (each keyed script counts once).
  int scriptCount() const;
};

}  // namespace vantor
