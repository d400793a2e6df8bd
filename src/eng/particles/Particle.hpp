#pragma once
// One particle of a system: where it is, how it moves, how old it is, the named values its birth
// script set (registers) and the sprite its per-frame script made this frame.
#include <algorithm>
#include <array>

#include "eng/gfx/Color.hpp"

namespace eng {

inline constexpr int kParticleRegisters = 8;

// What one particle draws in a frame: a sprite of the system's quad. Every frame starts from the
// particle's position, scale 1, rotation 0 and an untinted, opaque colour.
struct ParticleSprite {
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rot = 0;  // degrees
  Color color;     // alpha is the opacity
};

struct Particle {
  double x = 0, y = 0;    // in the system's model space
  double dx = 0, dy = 0;  // units per second
  double age = 0, life = 0;
  std::array<double, kParticleRegisters> reg{};
  ParticleSprite sprite;
  bool drawsSprite = false;
  // Age over life, 0 at birth and 1 at the end.
  double progress() const { return life > 0 ? std::min(age / life, 1.0) : 1.0; }
};

}  // namespace eng
