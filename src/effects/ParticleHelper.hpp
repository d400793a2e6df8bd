#pragma once
// The effect catalogue: every particle effect of the game, built at a point of a caller's layer
// from shared quads and scripts. All but the spread rings are fire-and-forget: built, started and
// removed after their time by engine timers, so they freeze with the whole-game pause.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "effects/EffectCache.hpp"
#include "effects/EffectScripts.hpp"
#include "effects/ParticleObject.hpp"
#include "eng/gfx/BlendMode.hpp"
#include "eng/gfx/Layer.hpp"
#include "eng/gfx/ScissorRect.hpp"

namespace vantor {

// What one effect part takes besides its quad and scripts.
struct PartSpec {
  int pool = 1;
  eng::BlendMode blend = eng::BlendMode::normal();
  double minLife = 1, maxLife = 1;
  double forceY = 0;  // design units per second squared, downwards
};

// Effects hold nothing of the catalogue once built: a catalogue may be owned in any way and may go
// while its effects run.
class ParticleHelper {
 public:
  using Layer = std::shared_ptr<eng::Layer>;
  using TextureSource = std::function<std::shared_ptr<eng::Texture>(const std::string& path)>;

  // Textures come from the framework's texture cache unless a source is given.
  explicit ParticleHelper(TextureSource textures = {});

  // The board's clip rectangle in board-layer units, for the board-rotate blast. Unless set, it is
  // the board's own (BOARD_SCISSOR of the device profile's geometry), taken at its first use.
  void setBoardScissor(const eng::Rect& rect);
  const std::shared_ptr<eng::ScissorRect>& boardScissor();

  // One destroyed cell's burst, chosen by its value and its effect value.
  void createPieceDestroyEffect(const Layer& layer, double x, double y, int value, int effectValue);
  void createExplodePiece(const std::string& spriteName, const Layer& layer, double x, double y,
                          const eng::Color& color);
  void createExplodePieceForBomb(const std::string& spriteName, const Layer& layer, double x,
                                 double y);
  void createExplodeStonePieceEffect(const std::string& spriteName, const Layer& layer, double x,
                                     double y);
  void createBombEffect(const Layer& layer, double x, double y);
  // Width and height have no effect: every flash starts at (x, y).
  void createSparkingEffect(const Layer& layer, double x, double y, double width, double height,
                            double playTime);
  // (x, y) and the width-by-height box are relative to the piece sprite, which the stars follow.
  void createSpecialAttentionEffect(const std::shared_ptr<eng::Prop>& pieceSprite,
                                    const Layer& layer, double x, double y, double width,
                                    double height, double playTime);
  void createLargerBombEffect(const Layer& layer, double x, double y, bool useScissor);
  void createAtomicBombEffect(const Layer& layer, double x, double y);
  // Not started; the caller places it, starts its emitter and removes it. A missing colour
  // component gives white; an index built before keeps the colour it was built with.
  ParticleObject createSpreadEffect(const Layer& layer, double x, double y,
                                    std::optional<double> red, std::optional<double> green,
                                    std::optional<double> blue, int index);

  // Builds every empty entry (textures first); built entries stay as they are.
  void createCache();
  // Empties every entry; live effects keep what they were given.
  void deleteCache();
  void createTextureCache();
  void destroyTextureCache();
  void createScriptCache();
  void destroyScriptCache();
  void createDestroyPieceScriptCache();
  void deleteDestroyPieceScriptCache();
  void createDestroyStonePieceScriptCache();
  void deleteDestroyStonePieceScriptCache();
  void createBombPieceScriptCache();
  void deleteBombPieceScriptCache();
  void createExplodeBombScriptCache();
  void deleteExplodeBombScriptCache();
  void createLargerBombCoreScriptCache();
  void deleteLargerBombCoreScriptCache();
  void createSparkingScriptCache();
  void deleteSparkingScriptCache();
  void createSpecialAttentionScriptCache();
  void deleteSpecialAttentionScriptCache();
  void createAtomicBombScriptCache();
  void deleteAtomicBombScriptCache();
  void createSpreadScriptCache();
  void deleteSpreadScriptCache();

  const EffectCache& cache() const { return cache_; }

  // After `seconds` of engine time: clears the system's sprites, stops it, detaches its quad and
  // takes it off whatever layer holds it.
  static void removeParticleSystem(const std::shared_ptr<eng::ParticleSystem>& system,
                                   double seconds);

 private:
  // A started system of the part on the layer, with a new state (and force) of its own.
  static ParticleObject buildPart(const Layer& layer, const EffectQuad& quad,
                                  const ScriptPair& scripts, const PartSpec& spec);
  // A part that surges `count` particles at (x, y) and leaves after `removal` seconds.
  static void surgePart(const Layer& layer, const EffectQuad& quad, const ScriptPair& scripts,
                        const PartSpec& spec, int count, double x, double y, double removal);
  // A timed emitter tied to the part's system, not started.
  static std::shared_ptr<eng::ParticleEmitter> emitterFor(const ParticleObject& part, int perTick,
                                                          double interval);
  // At the end of `playTime`: stops the emitter, runs `atStop` and removes the system `removal`
  // seconds later.
  static void stopAfter(const ParticleObject& part, double playTime, double removal,
                        std::function<void()> atStop = {});

  EffectQuad& quad(EffectQuad& entry, const std::string& path, const eng::Rect& designRect);
  EffectQuad& quad(EffectQuad& entry, const std::string& path, double halfSize);

  EffectQuad& pullDeck();
  EffectQuad& debrisDeck(const std::string& spriteName);
  EffectQuad& dustDeck();
  EffectQuad& debrisStoneDeck(const std::string& spriteName);
  EffectQuad& waveStoneDeck();
  EffectQuad& pieceBombWaveDeck();
  EffectQuad& debrisPieceBombDeck(const std::string& spriteName);
  EffectQuad& bombWaveDeck();
  EffectQuad& debrisExplodeBombDeck();
  EffectQuad& explosionDeck();
  EffectQuad& coreDeck();
  EffectQuad& sparkingDeck();
  EffectQuad& specialSparkingDeck();
  EffectQuad& atomicLightDeck();
  EffectQuad& atomicSparkDeck();
  EffectQuad& atomicBombWaveDeck();
  EffectQuad& spreadDeck();

  ScriptPair pullScripts(const std::string& spriteName, const eng::Color& color);
  ScriptPair debrisScripts();
  ScriptPair dustScripts(const std::string& spriteName, const eng::Color& color);
  ScriptPair debrisStoneScripts();
  ScriptPair waveStoneScripts();
  ScriptPair pieceBombWaveScripts();
  ScriptPair debrisPieceBombScripts();
  ScriptPair bombWaveScripts();
  ScriptPair bombDebrisScripts();
  ScriptPair explosionScripts();
  ScriptPair coreScripts();
  ScriptPair sparkScripts();
  ScriptPair specialSparkScripts();
  ScriptPair atomicLightScripts();
  ScriptPair atomicSparkScripts();
  ScriptPair atomicWaveScripts();
  ScriptPair spreadScripts(int index, const eng::Color& color);

  void createExplodePiecePull(const std::string& spriteName, const Layer& layer, double x, double y,
                              const eng::Color& color);
  void createExplodePieceDebris(const std::string& spriteName, const Layer& layer, double x,
                                double y);
  void createExplodePieceDust(const std::string& spriteName, const Layer& layer, double x, double y,
                              const eng::Color& color);
  void createLargerBombCore(const Layer& layer, double x, double y, bool useScissor);
  ParticleObject explodeAtomicBombLightEffect(const Layer& layer, double x, double y);

  TextureSource textures_;
  std::shared_ptr<eng::ScissorRect> boardScissor_;
  EffectCache cache_;
};

}  // namespace vantor
