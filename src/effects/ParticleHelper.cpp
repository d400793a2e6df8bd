/*
 * Plays the particle effects. An effect takes its quads and script pairs from the cache, which
 * builds them on first use, puts them into new particle systems, and either surges these once or
 * feeds them from an emitter. Timers then stop and remove them, except for the menu spread, which
 * is handed to the caller. The timer callbacks hold the systems and not this object, so a running
 * effect doesn't need the helper any more. createCache only does the building ahead of play.
 */
#include "effects/ParticleHelper.hpp"

#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "base/WLPTimer.hpp"
#include "effects/PieceLooks.hpp"
#include "eng/core/Log.hpp"
#include "eng/core/Random.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/manager/TextureManager.hpp"
#include "puzzle/rules/PieceValues.hpp"
#include "puzzle/shell/DeviceBoard.hpp"

namespace vantor {
namespace {

constexpr const char* kParticleDir = "images/effects/particles/";
constexpr const char* kDestroyDir = "piece-effects/destroy/";
constexpr const char* kStoneDir = "piece-effects/destroy-arcade-piece/";

// The values are pool, blend mode, shortest life, longest life and, where given, the downward
// force. The pool sizes both particles and sprites, so for a surge it has to cover the whole
// count: 30 for the nuke sparks, and 3 for debris, where debrisCount() goes no higher than 3.
const PartSpec kPull{1, eng::BlendMode::additive(), 1, 1};
const PartSpec kImplodingDebris{3, eng::BlendMode::normal(), 0.25, 0.5};
const PartSpec kDust{5, eng::BlendMode::additive(), 0.5, 0.75};
const PartSpec kHitWave{1, eng::BlendMode::additive(), 0.2, 0.2};
const PartSpec kFallingDebris{3, eng::BlendMode::normal(), 4, 4, 200};
const PartSpec kStoneCircle{1, eng::BlendMode::additive(), 0.5, 0.5};
const PartSpec kExplosion{10, eng::BlendMode::alphaAdditive(), 2, 2};
const PartSpec kCore{5, eng::BlendMode::alphaAdditive(), 0.3, 0.5};
const PartSpec kSparkingFlash{5, eng::BlendMode::alphaAdditive(), 0.75, 0.75};
const PartSpec kStars{10, eng::BlendMode::alphaAdditive(), 0.3, 0.3};
const PartSpec kRays{5, eng::BlendMode::alphaAdditive(), 0.1, 0.2};
const PartSpec kNukeSparks{30, eng::BlendMode::alphaAdditive(), 0.75, 1};
const PartSpec kNukeWave{1, eng::BlendMode::alphaAdditive(), 1.5, 1.5};
const PartSpec kSpreadRing{5, eng::BlendMode::additive(), 1, 1};

// Draws below the pieces (PIECE_LAYER_LEVEL 4).
constexpr int kCoreLayerLevel = 3;

std::shared_ptr<eng::Texture> requestFromTextureManager(const std::string& path) {
  return fl::textureManager().request(path);
}

int debrisCount() {
  return eng::random(eng::Stream::Cosmetic).range(2, 3);
}

// Builds the missing half of a pair: both halves of a part come from one builder call.
ScriptPair take(EffectScript& init, EffectScript& render, const std::function<ScriptPair()>& make) {
  // Runs make only when a half is missing, and keeps a half that is already there. Pull shows why:
  // its init is shared by all colours, so the second colour builds a new pair, stores only the
  // render and drops the new init. That works only while a shared init is the same for every key.
  if (!init || !render) {
    ScriptPair made = make();
    if (!init) init = made.init;
    if (!render) render = made.render;
  }
  return {init, render};
}

}  // namespace

// An empty source falls back to the texture manager, so textures_ can be called without a check.
ParticleHelper::ParticleHelper(TextureSource textures)
    : textures_(textures ? std::move(textures) : requestFromTextureManager) {}

void ParticleHelper::setBoardScissor(const eng::Rect& rect) {
  // Makes a new rect object instead of changing the old one, so a system that was given the
  // earlier rect isn't moved by this call.
  boardScissor_ = eng::ScissorRect::make(rect);
}

const std::shared_ptr<eng::ScissorRect>& ParticleHelper::boardScissor() {
  if (!boardScissor_) {
    // Used only when no rect was set before the first request. The result is kept, and
    // deleteCache() doesn't clear it.
    const Rect& r = boardGeometryForProfile().BOARD_SCISSOR;
    setBoardScissor({r.x1, r.y1, r.x2, r.y2});
  }
  return boardScissor_;
}

// --- parts, emission and removal -------------------------------------------------------------

ParticleObject ParticleHelper::buildPart(const Layer& layer, const EffectQuad& quad,
                                         const ScriptPair& scripts, const PartSpec& spec) {
  auto system = eng::ParticleSystem::make();
  system->reserveParticles(spec.pool);
  system->reserveSprites(spec.pool);
  system->setDeck(quad);
  system->setBlendMode(spec.blend);
  system->start();
  // A null layer leaves the system built but not inserted. createLargerBombCore uses this to set
  // the scissor and priority before the system goes onto its layer.
  if (layer) layer->insertProp(system);
  auto force = eng::ParticleForce::make();
  // The force is scaled like the distances in the scripts, so falling debris keeps its proportions
  // on each screen size.
  force->setLinear(0, base::layoutIPhoneAdjust(spec.forceY));
  auto state = eng::ParticleState::make();
  state->setTerm(spec.minLife, spec.maxLife);
  state->setInitScript(scripts.init);
  state->setRenderScript(scripts.render);
  state->pushForce(force);
  system->setState(state);
  // The emitter slot stays null. Surged parts don't need one, and the other effects fill it before
  // they call stopAfter, which uses it without a check.
  return {system, nullptr, state};
}

void ParticleHelper::surgePart(const Layer& layer, const EffectQuad& quad,
                               const ScriptPair& scripts, const PartSpec& spec, int count, double x,
                               double y, double removal) {
  auto part = buildPart(layer, quad, scripts, spec);
  // All the particles are born here at once, so the removal time counts from their birth. Dust
  // lives up to 0.75 seconds and is removed at 0.8, after its last sprite has ended.
  part.particleSystem->surge(count, x, y);
  removeParticleSystem(part.particleSystem, removal);
}

// The caller still has to set a place or a rect and start the emitter. Equal bounds make the
// amount and the interval fixed, and the zero magnitude gives particles no launch speed, which
// leaves the movement to the scripts.
std::shared_ptr<eng::ParticleEmitter> ParticleHelper::emitterFor(const ParticleObject& part,
                                                                 int perTick, double interval) {
  auto emitter = eng::ParticleEmitter::make();
  emitter->setSystem(part.particleSystem);
  emitter->setEmission(perTick, perTick);
  emitter->setFrequency(interval, interval);
  emitter->setMagnitude(0, 0);
  return emitter;
}

// The removal time starts at the stop and not at the call. With a play time of 2 and a removal of
// 2.1, emission ends after 2 seconds and the system goes after 4.1. The copied part keeps the
// emitter and system alive until then. A play time of 0 stops the emitter inside this call.
void ParticleHelper::stopAfter(const ParticleObject& part, double playTime, double removal,
                               std::function<void()> atStop) {
  base::WLPTimer::startTimer(playTime, [part, removal, atStop = std::move(atStop)] {
    part.particleEmitter->stop();
    // Runs while the last particles are still showing, before their removal is scheduled.
    if (atStop) atStop();
    removeParticleSystem(part.particleSystem, removal);
  });
}

void ParticleHelper::removeParticleSystem(const std::shared_ptr<eng::ParticleSystem>& system,
                                          double seconds) {
  // The captured pointer keeps the system alive until the timer ends, even if its layer has
  // dropped it.
  base::WLPTimer::startTimer(seconds, [system] {
    system->clearSprites();
    system->stop();
    // Lets go of the shared quad, so a finished system that someone still holds doesn't keep it in
    // use.
    system->setDeck(nullptr);
    // The layer is looked up only now, so a system that was never inserted, or has already left
    // its layer, is just cleared and stopped.
    if (auto layer = system->layer()) layer->removeProp(system);
  });
}

// --- quads ------------------------------------------------------------------------------------

EffectQuad& ParticleHelper::quad(EffectQuad& entry, const std::string& path,
                                 const eng::Rect& designRect) {
  // The path and rect matter only on the first call for an entry; later calls return what is
  // there. The result refers into the cache, so code that runs later should copy the pointer, as
  // createAtomicBombEffect does.
  if (!entry) {
    auto deck = eng::QuadDeck::make();
    // The device's asset suffix becomes part of the path when the quad is built, so a quad stays
    // tied to the profile of that moment.
    deck->setTexture(textures_(kParticleDir + path + base::ASSET_SUFFIX() + base::PNG_EXTENSION()));
    deck->setRect(
        {base::layoutIPhoneAdjust(designRect.xMin), base::layoutIPhoneAdjust(designRect.yMin),
         base::layoutIPhoneAdjust(designRect.xMax), base::layoutIPhoneAdjust(designRect.yMax)});
    entry = deck;
  }
  return entry;
}

// Centres the quad on its particle: a half size of 64 gives a square of 128 by 128 design units.
EffectQuad& ParticleHelper::quad(EffectQuad& entry, const std::string& path, double halfSize) {
  return quad(entry, path, eng::Rect{-halfSize, -halfSize, halfSize, halfSize});
}

EffectQuad& ParticleHelper::pullDeck() {
  return quad(cache_.pullDeck, "piece-effects/destroy/black-hole", 64);
}
// The lookup adds an empty entry for a new name, and quad() fills it through the reference.
EffectQuad& ParticleHelper::debrisDeck(const std::string& name) {
  return quad(cache_.debrisDecks[name], kDestroyDir + name, 16);
}
EffectQuad& ParticleHelper::dustDeck() {
  return quad(cache_.dustDeck, "piece-effects/destroy/dust", 32);
}
EffectQuad& ParticleHelper::debrisStoneDeck(const std::string& name) {
  return quad(cache_.debrisStoneDecks[name], kStoneDir + name, 32);
}
EffectQuad& ParticleHelper::waveStoneDeck() {
  return quad(cache_.waveStoneDeck, "piece-effects/destroy-arcade-piece/circle", 64);
}
EffectQuad& ParticleHelper::pieceBombWaveDeck() {
  return quad(cache_.pieceBombWaveDeck, "piece-effects/bomb/wave002", 64);
}
// Uses the same image and size as debrisDeck but has its own entry, so a name used by both is
// built and counted twice.
EffectQuad& ParticleHelper::debrisPieceBombDeck(const std::string& name) {
  return quad(cache_.debrisPieceBombDecks[name], kDestroyDir + name, 16);
}
// Also a separate entry for the image and size of pieceBombWaveDeck. The larger ring of a bomb
// comes from its scripts, wave(4) against wave(2).
EffectQuad& ParticleHelper::bombWaveDeck() {
  return quad(cache_.bombWaveDeck, "piece-effects/bomb/wave002", 64);
}
EffectQuad& ParticleHelper::debrisExplodeBombDeck() {
  return quad(cache_.debrisExplodeBombDeck, "piece-effects/bomb/bomb-piece", 32);
}
EffectQuad& ParticleHelper::explosionDeck() {
  return quad(cache_.explosionDeck, "piece-effects/bomb/explosion", 128);
}
EffectQuad& ParticleHelper::coreDeck() {
  return quad(cache_.coreDeck, "piece-effects/larger-bomb/bomb-hole", 128);
}
EffectQuad& ParticleHelper::sparkingDeck() {
  return quad(cache_.sparkingDeck, "piece-effects/sparking/wave002", 64);
}
EffectQuad& ParticleHelper::specialSparkingDeck() {
  return quad(cache_.specialSparkingDeck, "piece-effects/special-sparking/star", 64);
}
EffectQuad& ParticleHelper::atomicLightDeck() {
  // The ray stands above its particle and turns about it.
  return quad(cache_.atomicLightDeck, "piece-effects/atomic-bomb/atomic-light",
              eng::Rect{-64, -128, 64, 0});
}
EffectQuad& ParticleHelper::atomicSparkDeck() {
  return quad(cache_.atomicSparkDeck, "piece-effects/atomic-bomb/atomic-spark", 64);
}
EffectQuad& ParticleHelper::atomicBombWaveDeck() {
  return quad(cache_.atomicBombWaveDeck, "piece-effects/atomic-bomb/atomic-wave", 128);
}
EffectQuad& ParticleHelper::spreadDeck() {
  return quad(cache_.spreadDeck, "spread/effect-circle", 64);
}

// --- scripts ----------------------------------------------------------------------------------

ScriptPair ParticleHelper::pullScripts(const std::string& name, const eng::Color& color) {
  // The colour counts only when a name's render is first built. A later call with the same name
  // and another colour gets the first colour back.
  return take(cache_.pullInit, cache_.pullRender[name], [&] { return effectScripts::pull(color); });
}
ScriptPair ParticleHelper::debrisScripts() {
  return take(cache_.debrisInit, cache_.debrisRender,
              [] { return effectScripts::implodingDebris(150, 180); });
}
ScriptPair ParticleHelper::dustScripts(const std::string& name, const eng::Color& color) {
  // Unlike pull, both halves are kept per name, so neither is built in vain for a new colour.
  return take(cache_.dustInit[name], cache_.dustRender[name],
              [&] { return effectScripts::dust(color); });
}
ScriptPair ParticleHelper::debrisStoneScripts() {
  return take(cache_.debrisStoneInit, cache_.debrisStoneRender, effectScripts::fallingDebris);
}
ScriptPair ParticleHelper::waveStoneScripts() {
  return take(cache_.waveStoneInit, cache_.waveStoneRender, effectScripts::stoneCircle);
}
ScriptPair ParticleHelper::pieceBombWaveScripts() {
  return take(cache_.pieceBombWaveInit, cache_.pieceBombWaveRender,
              [] { return effectScripts::wave(2); });
}
ScriptPair ParticleHelper::debrisPieceBombScripts() {
  return take(cache_.debrisPieceBombInit, cache_.debrisPieceBombRender,
              effectScripts::fallingDebris);
}
ScriptPair ParticleHelper::bombWaveScripts() {
  return take(cache_.bombWaveInit, cache_.bombWaveRender, [] { return effectScripts::wave(4); });
}
// The two cache fields have different names but are the halves of one pair, and must be built and
// cleared together.
ScriptPair ParticleHelper::bombDebrisScripts() {
  return take(cache_.debrisExplodePieceInit, cache_.debrisExplodeBombRender,
              effectScripts::fallingDebris);
}
ScriptPair ParticleHelper::explosionScripts() {
  return take(cache_.explosionInit, cache_.explosionRender, effectScripts::explosion);
}
ScriptPair ParticleHelper::coreScripts() {
  return take(cache_.coreInit, cache_.coreRender, effectScripts::core);
}
ScriptPair ParticleHelper::sparkScripts() {
  return take(cache_.sparkInit, cache_.sparkRender, effectScripts::spark);
}
ScriptPair ParticleHelper::specialSparkScripts() {
  return take(cache_.sparkSpecialInit, cache_.sparkSpecialRender, effectScripts::specialSpark);
}
ScriptPair ParticleHelper::atomicLightScripts() {
  return take(cache_.atomicLightInit, cache_.atomicLightRender, effectScripts::atomicLight);
}
ScriptPair ParticleHelper::atomicSparkScripts() {
  return take(cache_.atomicBombSparkInitScript, cache_.atomicBombSparkRenderScript,
              effectScripts::atomicSpark);
}
ScriptPair ParticleHelper::atomicWaveScripts() {
  return take(cache_.atomicBombWaveInitScript, cache_.atomicBombWaveRenderScript,
              effectScripts::atomicWave);
}
ScriptPair ParticleHelper::spreadScripts(int index, const eng::Color& color) {
  // The render is kept per index, so the first colour given for an index stays until the cache is
  // deleted.
  return take(cache_.spreadInit, cache_.spreadRender[index],
              [&] { return effectScripts::spread(color); });
}

// --- piece destruction ------------------------------------------------------------------------

void ParticleHelper::createPieceDestroyEffect(const Layer& layer, double x, double y, int value,
                                              int effectValue) {
  // The destroyed piece's own kind decides first: bombs and stones return with their own effect
  // whatever hit them. The effect value matters only for the ordinary pieces that are left.
  const PieceLook look = pieceLook(value);
  switch (look.kind) {
    case DestroyKind::BombBlast:
      return createBombEffect(layer, x, y);
    case DestroyKind::StoneBurst:
      return createExplodeStonePieceEffect(look.spriteName, layer, x, y);
    case DestroyKind::Implosion:
      break;
  }
  // An ordinary piece hit by a bomb is blown apart with a flash ring and falling fragments instead
  // of being drawn inwards.
  if (effectValue == BOMB_PIECE_VALUE)
    createExplodePieceForBomb(look.spriteName, layer, x, y);
  else
    createExplodePiece(look.spriteName, layer, x, y, look.color);
}

void ParticleHelper::createExplodePiece(const std::string& spriteName, const Layer& layer, double x,
                                        double y, const eng::Color& color) {
  // The three parts are separate systems with their own end: debris is removed after 0.55 seconds,
  // dust after 0.8 and the pull after 1.
  createExplodePiecePull(spriteName, layer, x, y, color);
  createExplodePieceDebris(spriteName, layer, x, y);
  createExplodePieceDust(spriteName, layer, x, y, color);
}

void ParticleHelper::createExplodePiecePull(const std::string& spriteName, const Layer& layer,
                                            double x, double y, const eng::Color& color) {
  surgePart(layer, pullDeck(), pullScripts(spriteName, color), kPull, 1, x, y, 1);
}

void ParticleHelper::createExplodePieceDebris(const std::string& spriteName, const Layer& layer,
                                              double x, double y) {
  surgePart(layer, debrisDeck(spriteName), debrisScripts(), kImplodingDebris, debrisCount(), x, y,
            0.55);
}

void ParticleHelper::createExplodePieceDust(const std::string& spriteName, const Layer& layer,
                                            double x, double y, const eng::Color& color) {
  surgePart(layer, dustDeck(), dustScripts(spriteName, color), kDust, 5, x, y, 0.8);
}

void ParticleHelper::createExplodePieceForBomb(const std::string& spriteName, const Layer& layer,
                                               double x, double y) {
  surgePart(layer, pieceBombWaveDeck(), pieceBombWaveScripts(), kHitWave, 1, x, y, 0.55);
  // Removal waits 4.1 seconds because the fragments live for 4 and fall for all of that time.
  surgePart(layer, debrisPieceBombDeck(spriteName), debrisPieceBombScripts(), kFallingDebris,
            debrisCount(), x, y, 4.1);
}

void ParticleHelper::createExplodeStonePieceEffect(const std::string& spriteName,
                                                   const Layer& layer, double x, double y) {
  surgePart(layer, waveStoneDeck(), waveStoneScripts(), kStoneCircle, 1, x, y, 0.55);
  surgePart(layer, debrisStoneDeck(spriteName), debrisStoneScripts(), kFallingDebris, debrisCount(),
            x, y, 4.1);
}

void ParticleHelper::createBombEffect(const Layer& layer, double x, double y) {
  // The ring lives 0.2 seconds and grows to 256 design units from its centre in that time.
  surgePart(layer, bombWaveDeck(), bombWaveScripts(), kHitWave, 1, x, y, 0.55);
  surgePart(layer, debrisExplodeBombDeck(), bombDebrisScripts(), kFallingDebris, 3, x, y, 4.1);
  surgePart(layer, explosionDeck(), explosionScripts(), kExplosion, 10, x, y, 1.5);
}

// --- power-up and attention effects -----------------------------------------------------------

void ParticleHelper::createSparkingEffect(const Layer& layer, double x, double y, double, double,
                                          double playTime) {
  // The two unnamed sizes aren't used, so every flash starts at (x, y). With one flash each 0.2
  // seconds and a life of 0.75, about four are alive together, within the pool of 5.
  ParticleObject part = buildPart(layer, sparkingDeck(), sparkScripts(), kSparkingFlash);
  part.particleEmitter = emitterFor(part, 1, 0.2);
  part.particleEmitter->setLoc(x, y);
  part.particleEmitter->start();
  stopAfter(part, playTime, playTime + 0.1);
}

void ParticleHelper::createSpecialAttentionEffect(const std::shared_ptr<eng::Prop>& pieceSprite,
                                                  const Layer& layer, double x, double y,
                                                  double width, double height, double playTime) {
  // Without a sprite there is nothing to follow, so the call logs this and returns before it
  // builds a system or starts a timer.
  if (!pieceSprite) {
    eng::log("createSpecialAttentionEffect: no piece sprite; no stars");
    return;
  }
  ParticleObject part = buildPart(layer, specialSparkingDeck(), specialSparkScripts(), kStars);
  part.particleEmitter = emitterFor(part, 1, 0.1);
  // Stars are born anywhere in a box centred on (x, y): with x at 100 and a width of 60, between
  // 70 and 130.
  part.particleEmitter->setRect({x - width / 2, y - height / 2, x + width / 2, y + height / 2});
  part.particleSystem->setLocationSource(pieceSprite);
  part.particleEmitter->start();
  // The stop callback holds the piece weakly, so the timer doesn't keep a destroyed piece alive.
  std::weak_ptr<eng::Prop> sprite = pieceSprite;
  stopAfter(part, playTime, playTime + 0.1, [system = part.particleSystem, sprite] {
    // The living stars stay where the piece is now.
    system->setLocationSource(nullptr);
    // If the piece has gone by then, there is no position to copy and the system's own location is
    // left as it is.
    if (auto s = sprite.lock()) {
      const eng::Vec3 at = s->getWorldLoc();
      system->setLoc(at.x, at.y);
    }
  });
}

void ParticleHelper::createLargerBombEffect(const Layer& layer, double x, double y,
                                            bool useScissor) {
  createLargerBombCore(layer, x, y, useScissor);
}

void ParticleHelper::createLargerBombCore(const Layer& layer, double x, double y, bool useScissor) {
  // Built without a layer, so the clipping and the draw level are already in place when the system
  // is inserted below.
  ParticleObject part = buildPart(nullptr, coreDeck(), coreScripts(), kCore);
  if (useScissor) part.particleSystem->setScissorRect(boardScissor());
  part.particleSystem->setPriority(kCoreLayerLevel);
  if (layer) layer->insertProp(part.particleSystem);
  const double r = base::layoutIPhoneAdjust(10);
  part.particleEmitter = emitterFor(part, 3, 0.05);
  part.particleEmitter->setRect({x - r, y - r, x + r, y + r});
  part.particleEmitter->start();
  // Emission lasts 0.5 seconds and the removal follows 0.6 later, so the core is gone after 1.1
  // seconds.
  stopAfter(part, 0.5, 0.6);
}

void ParticleHelper::createAtomicBombEffect(const Layer& layer, double x, double y) {
  // Plays in two stages: rays for half a second, then a burst of sparks with a growing wave. The
  // rays come back with their emitter not yet started, so it is started here.
  ParticleObject rays = explodeAtomicBombLightEffect(layer, x, y);
  rays.particleEmitter->start();
  // The second stage's quads and scripts are taken now, so it needs nothing of this catalogue.
  struct Part {
    // These are copies of the shared pointers and not references into the cache, so deleting the
    // cache during the rays can't take them from the second stage.
    EffectQuad quad;
    ScriptPair scripts;
  };
  Part sparks{atomicSparkDeck(), atomicSparkScripts()};
  Part wave{atomicBombWaveDeck(), atomicWaveScripts()};
  std::weak_ptr<eng::Layer> weakLayer = layer;
  base::WLPTimer::startTimer(0.5, [rays, sparks, wave, weakLayer, x, y] {
    rays.particleEmitter->stop();
    // The delay is short but not 0, since startTimer runs a 0 second callback at once, inside this
    // one.
    removeParticleSystem(rays.particleSystem, 0.01);
    // A layer gone meanwhile (its screen left) gets no sparks.
    auto target = weakLayer.lock();
    // The rays are stopped and their removal is set before this check, so they are cleaned up even
    // when the layer has gone.
    if (!target) return;
    surgePart(target, sparks.quad, sparks.scripts, kNukeSparks, 30, x, y, 1.1);
    surgePart(target, wave.quad, wave.scripts, kNukeWave, 1, x, y, 2);
  });
}

ParticleObject ParticleHelper::explodeAtomicBombLightEffect(const Layer& layer, double x,
                                                            double y) {
  ParticleObject part = buildPart(layer, atomicLightDeck(), atomicLightScripts(), kRays);
  part.particleEmitter = emitterFor(part, 1, 0.1);
  // Replaces the fixed amount from emitterFor, so each tick gives between 1 and 3 rays.
  part.particleEmitter->setEmission(1, 3);
  part.particleEmitter->setLoc(x, y);
  return part;
}

// --- menu spread ------------------------------------------------------------------------------

ParticleObject ParticleHelper::createSpreadEffect(const Layer& layer, double x, double y,
                                                  std::optional<double> red,
                                                  std::optional<double> green,
                                                  std::optional<double> blue, int index) {
  eng::Color color;
  // All three parts of the colour must be given; if one is missing, the others are ignored and the
  // default colour is used.
  if (red && green && blue) color = {*red, *green, *blue, 1};
  ParticleObject part = buildPart(layer, spreadDeck(), spreadScripts(index, color), kSpreadRing);
  // A ring lives 1 second and a new one comes each 0.4, so at most three overlap, within the pool
  // of 5.
  part.particleEmitter = emitterFor(part, 1, 0.4);
  part.particleEmitter->setLoc(x, y);
  // The emitter isn't started and no removal is set: the caller has to do both, so the spread can
  // run as long as its screen needs.
  return part;
}

// --- caches -----------------------------------------------------------------------------------

void ParticleHelper::createCache() {
  createTextureCache();
  createScriptCache();
}

// Drops only the cache's own references. An effect asked for afterwards builds its entries again,
// so this may be called between effects.
void ParticleHelper::deleteCache() {
  destroyTextureCache();
  destroyScriptCache();
}

void ParticleHelper::createTextureCache() {
  // These calls are made only to fill their entries. Those already built are left alone, so
  // warming the cache twice costs no second build.
  pullDeck();
  for (const char* name : kPieceSpriteNames)
    debrisDeck(name);
  dustDeck();
  for (const char* name : kStoneSpriteNames)
    debrisStoneDeck(name);
  waveStoneDeck();
  pieceBombWaveDeck();
  // The coloured bomb-hit fragments are built on each colour's first hit.
  debrisPieceBombDeck(kWhitePieceSpriteName);
  bombWaveDeck();
  debrisExplodeBombDeck();
  explosionDeck();
  coreDeck();
  sparkingDeck();
  specialSparkingDeck();
  atomicLightDeck();
  atomicSparkDeck();
  atomicBombWaveDeck();
  spreadDeck();
}

void ParticleHelper::destroyTextureCache() {
  // Each single quad is named by hand, so a new one must be added here as well. Together with the
  // cleared maps this brings quadCount() to 0.
  cache_.pullDeck = cache_.dustDeck = cache_.waveStoneDeck = cache_.pieceBombWaveDeck = nullptr;
  cache_.bombWaveDeck = cache_.debrisExplodeBombDeck = cache_.explosionDeck = nullptr;
  cache_.coreDeck = cache_.sparkingDeck = cache_.specialSparkingDeck = nullptr;
  cache_.atomicLightDeck = cache_.atomicSparkDeck = cache_.atomicBombWaveDeck = nullptr;
  cache_.spreadDeck = nullptr;
  cache_.debrisDecks.clear();
  cache_.debrisStoneDecks.clear();
  cache_.debrisPieceBombDecks.clear();
}

void ParticleHelper::createScriptCache() {
  createDestroyPieceScriptCache();
  createDestroyStonePieceScriptCache();
  createBombPieceScriptCache();
  createExplodeBombScriptCache();
  createLargerBombCoreScriptCache();
  createSparkingScriptCache();
  createSpecialAttentionScriptCache();
  createAtomicBombScriptCache();
  createSpreadScriptCache();
}

// Mirrors createScriptCache group by group. Each group clears both halves of its pairs, since
// take() would keep a half left behind and join it to a newly built one.
void ParticleHelper::destroyScriptCache() {
  deleteDestroyPieceScriptCache();
  deleteDestroyStonePieceScriptCache();
  deleteBombPieceScriptCache();
  deleteExplodeBombScriptCache();
  deleteLargerBombCoreScriptCache();
  deleteSparkingScriptCache();
  deleteSpecialAttentionScriptCache();
  deleteAtomicBombScriptCache();
  deleteSpreadScriptCache();
}

void ParticleHelper::createDestroyPieceScriptCache() {
  // The colours given here are the ones seen in play, because later calls for these names find
  // their scripts built. They therefore have to match the colours that createExplodePiece passes.
  for (const char* name : kPieceSpriteNames) {
    pullScripts(name, pieceSpriteColor(name));
    dustScripts(name, pieceSpriteColor(name));
  }
  debrisScripts();
}

void ParticleHelper::deleteDestroyPieceScriptCache() {
  cache_.pullInit = cache_.debrisInit = cache_.debrisRender = nullptr;
  cache_.pullRender.clear();
  cache_.dustInit.clear();
  cache_.dustRender.clear();
}

void ParticleHelper::createDestroyStonePieceScriptCache() {
  debrisStoneScripts();
  waveStoneScripts();
}

void ParticleHelper::deleteDestroyStonePieceScriptCache() {
  cache_.debrisStoneInit = cache_.debrisStoneRender = nullptr;
  cache_.waveStoneInit = cache_.waveStoneRender = nullptr;
}

void ParticleHelper::createBombPieceScriptCache() {
  pieceBombWaveScripts();
  // One pair serves every colour, because the fragments differ only in their quads, which are kept
  // by name.
  debrisPieceBombScripts();
}

void ParticleHelper::deleteBombPieceScriptCache() {
  cache_.pieceBombWaveInit = cache_.pieceBombWaveRender = nullptr;
  cache_.debrisPieceBombInit = cache_.debrisPieceBombRender = nullptr;
}

void ParticleHelper::createExplodeBombScriptCache() {
  bombWaveScripts();
  bombDebrisScripts();
  explosionScripts();
}

void ParticleHelper::deleteExplodeBombScriptCache() {
  cache_.bombWaveInit = cache_.bombWaveRender = nullptr;
  // The two halves of the bomb fragments' pair, despite their unlike names.
  cache_.debrisExplodePieceInit = cache_.debrisExplodeBombRender = nullptr;
  cache_.explosionInit = cache_.explosionRender = nullptr;
}

void ParticleHelper::createLargerBombCoreScriptCache() {
  coreScripts();
}

void ParticleHelper::deleteLargerBombCoreScriptCache() {
  cache_.coreInit = cache_.coreRender = nullptr;
}

void ParticleHelper::createSparkingScriptCache() {
  sparkScripts();
}

void ParticleHelper::deleteSparkingScriptCache() {
  cache_.sparkInit = cache_.sparkRender = nullptr;
}

void ParticleHelper::createSpecialAttentionScriptCache() {
  specialSparkScripts();
}

void ParticleHelper::deleteSpecialAttentionScriptCache() {
  cache_.sparkSpecialInit = cache_.sparkSpecialRender = nullptr;
}

void ParticleHelper::createAtomicBombScriptCache() {
  atomicLightScripts();
  atomicSparkScripts();
  atomicWaveScripts();
}

void ParticleHelper::deleteAtomicBombScriptCache() {
  cache_.atomicLightInit = cache_.atomicLightRender = nullptr;
  cache_.atomicBombSparkInitScript = cache_.atomicBombSparkRenderScript = nullptr;
  cache_.atomicBombWaveInitScript = cache_.atomicBombWaveRenderScript = nullptr;
}

void ParticleHelper::createSpreadScriptCache() {
  // The dereference relies on spreadColor having a colour for each index from 1 to 3. The loop
  // leaves four scripts: one shared init and three renders.
  for (int index = 1; index <= 3; ++index)
    spreadScripts(index, *spreadColor(index));
}

void ParticleHelper::deleteSpreadScriptCache() {
  cache_.spreadInit = nullptr;
  // Clearing the map also forgets the colour tied to each index, so the next call for an index may
  // give a new one.
  cache_.spreadRender.clear();
}

}  // namespace vantor
