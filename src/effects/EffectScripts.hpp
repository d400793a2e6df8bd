#pragma once
// The birth and per-frame scripts of every effect part, each pair built together so both agree on
// their named values. Distances and speeds pass through iPhoneAdjust when a pair is built.
#include <memory>

#include "eng/gfx/Color.hpp"
#include "eng/particles/ParticleScript.hpp"

namespace vantor {

struct ScriptPair {
  std::shared_ptr<const eng::ParticleScript> init;
  std::shared_ptr<const eng::ParticleScript> render;
};

namespace effectScripts {

ScriptPair pull(const eng::Color& color);
// Fragments drawn into the centre from an offset of up to `farReach` design units on each axis.
ScriptPair implodingDebris(double nearReach, double farReach);
ScriptPair dust(const eng::Color& color);
// Fragments flung up and sideways that fall away (stones, blown-apart pieces, the bomb).
ScriptPair fallingDebris();
ScriptPair stoneCircle();
// A flash ring turned by a random angle growing to `size` times its quad.
ScriptPair wave(double size);
ScriptPair explosion();
ScriptPair core();
ScriptPair spark();
ScriptPair specialSpark();
ScriptPair atomicLight();
ScriptPair atomicSpark();
ScriptPair atomicWave();
ScriptPair spread(const eng::Color& color);

}  // namespace effectScripts
}  // namespace vantor
