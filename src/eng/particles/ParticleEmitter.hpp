#pragma once
// A timed emitter tied to one particle system: every tick (a random span between the least and
// most seconds) it births a random count of particles at its point, or at random points of its
// rectangle, with a random speed in a random direction. The first tick comes at its start. An
// engine action: it freezes with the whole-game pause and ends once its system is gone.
#include <memory>
#include <optional>

#include "eng/core/Action.hpp"
#include "eng/gfx/Geometry.hpp"

namespace eng {

class ParticleSystem;

class ParticleEmitter : public Action {
 public:
  static std::shared_ptr<ParticleEmitter> make() { return std::make_shared<ParticleEmitter>(); }

  void setSystem(const std::shared_ptr<ParticleSystem>& system) { system_ = system; }
  std::shared_ptr<ParticleSystem> system() const { return system_.lock(); }
  // Emits at the point (in the system's model space) from now on.
  void setLoc(double x, double y);
  // Emits at random points of the rectangle (in the system's model space) from now on.
  void setRect(const Rect& rect) { rect_ = rect.normalized(); }
  const std::optional<Rect>& rect() const { return rect_; }
  const Vec2& loc() const { return loc_; }
  // Particles per tick, least and most.
  void setEmission(int least, int most);
  // Seconds between ticks, least and most.
  void setFrequency(double least, double most);
  // Initial speed, least and most.
  void setMagnitude(double least, double most);
  int ticks() const { return ticks_; }

 protected:
  void onStart() override;
  bool onUpdate(double dt) override;

 private:
  void tick();
  double drawInterval() const;

  std::weak_ptr<ParticleSystem> system_;
  Vec2 loc_;
  std::optional<Rect> rect_;
  int minEmission_ = 1, maxEmission_ = 1;
  double minFrequency_ = 1, maxFrequency_ = 1;
  double minMagnitude_ = 0, maxMagnitude_ = 0;
  double elapsed_ = 0, interval_ = 1;
  int ticks_ = 0;
};

}  // namespace eng
