#pragma once
// A display object showing an engine particle system: each particle is the unit quad of the
// object's texture, sized by the particle script. Built from a particle description file it also
// keeps the description, a timed emitter feeding the system, the system's one state and a one-shot
// timer of the description's duration. Its owner starts the system (start) and puts the object in
// a layer, as for any engine particle system.
#include <memory>
#include <optional>
#include <string>

#include "eng/core/Timer.hpp"
#include "eng/gfx/QuadDeck.hpp"
#include "eng/particles/ParticleEmitter.hpp"
#include "eng/particles/ParticleState.hpp"
#include "eng/particles/ParticleSystem.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/TextureDrawable.hpp"
#include "flx/particles/PexDescription.hpp"

namespace fl {

class Particles : public DisplayObject, public TextureDrawable {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void init(const Params& params) override;

  // A plain path as params is the texture.
  static std::shared_ptr<Particles> create(const std::string& texturePath);
  // Built from a pex file resolved through the resource manager; raises "File not found error!"
  // for a missing file or texture and ProgrammingError for a refused description.
  static std::shared_ptr<Particles> fromPex(const std::string& fileName);

  // Starts the emitter, and the duration timer when the duration is above -1.
  void startParticle();
  // Stops the emitter, and the duration timer when the duration is above -1.
  void stopParticle();

  // The particle system drawn by this object, and its update.
  const std::shared_ptr<eng::ParticleSystem>& system() const { return system_; }
  void start() { system_->start(); }
  void stop() { system_->stop(); }

  const std::optional<PexDescription>& plugin() const { return plugin_; }
  const std::shared_ptr<eng::ParticleEmitter>& emitter() const { return emitter_; }
  const std::shared_ptr<eng::ParticleState>& state() const { return state_; }
  const std::shared_ptr<eng::Timer>& timer() const { return timer_; }

  void dispose() override;

 protected:
  void applyTexture(const std::shared_ptr<eng::Texture>& texture) override;

 private:
  void build(const PexDescription& description);

  std::shared_ptr<eng::ParticleSystem> system_;
  std::shared_ptr<eng::QuadDeck> quad_;
  std::optional<PexDescription> plugin_;
  std::shared_ptr<eng::ParticleEmitter> emitter_;
  std::shared_ptr<eng::ParticleState> state_;
  std::shared_ptr<eng::Timer> timer_;
};

}  // namespace fl
