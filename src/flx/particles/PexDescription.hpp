#pragma once
// What a particle description file (pex) says, as plain values: what the particle system reserves
// and how it emits, and the particles' motion and looks. Coordinates are already y-down.
#include <string>

#include "eng/gfx/BlendMode.hpp"
#include "eng/gfx/Color.hpp"
#include "eng/gfx/Geometry.hpp"

namespace fl {

struct PexDescription {
  std::string textureName;
  int maxParticles = 0;
  // Registers of the per-particle script (birth values kept for the frames that follow).
  int particleDataSize = 0;
  eng::BlendMode blendMode = eng::BlendMode::normal();
  double lifespan = 0;  // seconds
  double lifespanVariance = 0;
  int emission = 1;       // particles per emission
  double frequency = 1;   // seconds between emissions
  eng::Rect emitterRect;  // around the emitter's point
  double duration = -1;   // seconds; -1 without end

  double speed = 0, speedVariance = 0;  // units per second
  double angle = 0, angleVariance = 0;  // degrees, 0 to the right, 90 up the screen
  eng::Vec2 gravity;                    // units per second squared
  eng::Color startColor, startColorVariance{0, 0, 0, 0};
  eng::Color finishColor, finishColorVariance{0, 0, 0, 0};
  double startSize = 0, startSizeVariance = 0;  // units across
  double finishSize = 0, finishSizeVariance = 0;
  double rotationStart = 0, rotationStartVariance = 0;  // degrees
  double rotationEnd = 0, rotationEndVariance = 0;
};

}  // namespace fl
