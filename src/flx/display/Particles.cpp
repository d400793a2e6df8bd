/*
 * Wraps an engine particle system as a display object and wires it up from a particle description.
 * init makes the system, its quad and the deck that draws it; build, reached through fromPex, adds
 * the state, emitter and timer. An object made with create alone has no description, so
 * startParticle and stopParticle do nothing on it. Emitter and system are started separately, by
 * startParticle and start.
 */
#include "flx/display/Particles.hpp"

#include "fl/core/FlContext.hpp"
#include "fl/core/Make.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "flx/particles/PexReader.hpp"
#include "flx/particles/PexScript.hpp"

namespace fl {
namespace {

// The object's deck: the system's particles, drawn in the object's frame with its colour.
class ParticleSystemDeck : public eng::Deck {
 public:
  explicit ParticleSystemDeck(std::weak_ptr<eng::ParticleSystem> system)
      : system_(std::move(system)) {}
  std::optional<eng::Rect> bounds(int) const override { return std::nullopt; }
  void draw(int, const eng::Color& color, eng::DrawSink& sink) const override {
    if (auto system = system_.lock()) system->drawContent(color, sink);
  }

 private:
  // Held weakly, so the deck does not prolong the system's life; once the system is gone, draw
  // does nothing.
  std::weak_ptr<eng::ParticleSystem> system_;
};

}  // namespace

const PropertyRegistry& Particles::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    reg.addSetterFunction<Particles>(
        "setTexture", [](Particles& p, const std::any& v) { p.setTexture(textureFromParam(v)); });
    return reg;
  }();
  return r;
}

void Particles::init(const Params& params) {
  system_ = eng::ParticleSystem::make();
  // The quad must be there before the base init, since a texture among the parameters ends up in
  // applyTexture, which uses it unchecked.
  quad_ = eng::QuadDeck::make();
  quad_->setRect({-0.5, -0.5, 0.5, 0.5});
  quad_->setUvRect({0, 0, 1, 1});
  system_->setDeck(quad_);
  setDeck(std::make_shared<ParticleSystemDeck>(system_));
  DisplayObject::init(params);
}

std::shared_ptr<Particles> Particles::create(const std::string& texturePath) {
  return fl::make<Particles>(Params{{"texture", texturePath}});
}

void Particles::applyTexture(const std::shared_ptr<eng::Texture>& texture) {
  quad_->setTexture(texture);
}

std::shared_ptr<Particles> Particles::fromPex(const std::string& fileName) {
  auto read = readPex(resourceManager().readFile(fileName));
  if (!read.description)
    throw ProgrammingError("particle file refused: " + fileName + ": " + read.error);
  auto particles = create(read.description->textureName);
  particles->build(*read.description);
  return particles;
}

void Particles::build(const PexDescription& d) {
  plugin_ = d;
  system_->reserveParticles(d.maxParticles);
  system_->reserveSprites(d.maxParticles);
  // The prop's blend draws the sprites; the system's own tells it how opacity weighs.
  setBlendMode(d.blendMode);
  system_->setBlendMode(d.blendMode);
  state_ = pexParticleState(d);
  system_->setState(state_);

  emitter_ = eng::ParticleEmitter::make();
  emitter_->setSystem(system_);
  emitter_->setLoc(0, 0);
  emitter_->setRect(d.emitterRect);
  emitter_->setEmission(d.emission, d.emission);
  emitter_->setFrequency(d.frequency, d.frequency);

  timer_ = eng::Timer::make(d.duration);
  // The object owns the timer and the timer its callback, so a shared pointer captured here would
  // form a cycle and keep the object alive.
  std::weak_ptr<Particles> weak = std::static_pointer_cast<Particles>(self());
  timer_->setOnComplete([weak] {
    if (auto p = weak.lock()) p->stopParticle();
  });
}

void Particles::startParticle() {
  // The emitter and timer are made in build, which also sets plugin_, so this check keeps both
  // from being used while null.
  if (!plugin_) return;
  emitter_->start();
  // With a duration of -1 the timer stays idle, and the emitter is left running until stopParticle
  // is called.
  if (plugin_->duration > -1) timer_->start();
}

void Particles::stopParticle() {
  if (!plugin_) return;
  emitter_->stop();
  if (plugin_->duration > -1) timer_->stop();
}

void Particles::dispose() {
  stopParticle();
  system_->stop();
  DisplayObject::dispose();
}

}  // namespace fl
