#pragma once
// A prop that holds a pool of particles of one state and draws one sprite of its deck for each
// living particle, with the sprite's position, scale, rotation and colour and the prop's blend,
// priority and scissor. Its update is an engine action, so it freezes with the whole-game pause.
#include <memory>
#include <vector>

#include "eng/gfx/Prop.hpp"
#include "eng/particles/ParticleState.hpp"

namespace eng {

class Action;

class ParticleSystem : public Prop {
 public:
  static std::shared_ptr<ParticleSystem> make() { return std::make_shared<ParticleSystem>(); }
  ~ParticleSystem() override;

  // The most particles alive at once; births beyond it are dropped.
  void reserveParticles(int count);
  // The most sprites drawn in one frame.
  void reserveSprites(int count);
  int maxParticles() const { return maxParticles_; }
  void setState(std::shared_ptr<ParticleState> state) { state_ = std::move(state); }
  const std::shared_ptr<ParticleState>& state() const { return state_; }

  // Updates the particles once per step under the current root of the action tree.
  void start();
  // No more updates: living particles stay where they are.
  void stop();
  bool isRunning() const;

  // Births up to `count` particles at (x, y) with velocity (dx, dy), as far as the pool has room;
  // returns how many were born. Nothing is born without a state.
  int surge(int count, double x, double y, double dx = 0, double dy = 0);
  // Drops every living particle, and with them every sprite the system drew.
  void clearSprites() { particles_.clear(); }

  // The system's location follows the prop's world location at every update (null unlinks). A
  // source that is gone leaves the last location.
  void setLocationSource(const std::shared_ptr<Prop>& source);
  std::shared_ptr<Prop> locationSource() const { return source_.lock(); }

  const std::vector<Particle>& particles() const { return particles_; }
  int liveCount() const { return static_cast<int>(particles_.size()); }
  // Sprites the next draw shows.
  int spriteCount() const;

  // One step of the particles' lives (the update action calls it).
  void update(double dt);
  void drawContent(const Color& color, DrawSink& sink) const override;

 private:
  class Updater;
  void followSource();

  std::vector<Particle> particles_;
  int maxParticles_ = 0;
  int maxSprites_ = 0;
  std::shared_ptr<ParticleState> state_;
  std::shared_ptr<Updater> updater_;
  std::weak_ptr<Prop> source_;
};

}  // namespace eng
