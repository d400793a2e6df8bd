#pragma once
// A constant linear acceleration on every particle of a state, in units per second squared.
#include <memory>

#include "eng/gfx/Geometry.hpp"

namespace eng {

class ParticleForce {
 public:
  static std::shared_ptr<ParticleForce> make() { return std::make_shared<ParticleForce>(); }
  void setLinear(double x, double y) { accel_ = {x, y}; }
  const Vec2& linear() const { return accel_; }

 private:
  Vec2 accel_;
};

}  // namespace eng
