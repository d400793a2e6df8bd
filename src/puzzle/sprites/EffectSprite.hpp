#pragma once
// The sprites that power-ups place and drive over the board: marks, lasers, the blowing wave and
// the projectiles. The board runs their frame animations in its own scope and times their ends
// itself, so a sprite maker only draws.
#include <memory>
#include <string>

namespace eng {
class Action;
class Prop;
}  // namespace eng

namespace vantor {

enum class EffectSpriteKind {
  MultiDestroyMark,  // "multiDestroyMark", 16 frames of 0.05 s, once
  FireLaser,         // "lineFire", 12 frames of 0.07 s, once
  FireLaserEnd,      // "lineEnd", 12 frames of 0.07 s, once
  CenterFireLaser,   // "hvCenter", 8 frames of 0.07 s, once, three times larger
  BlowingWave,       // "blow", 16 frames of 0.05 s, looping, twice as large
  TargetSeeker,      // "PROGRESS-BAR-POINT-1.png" (seekers and blasters)
  Bomber,            // "BOMB.png"
};

// The animation or frame the sprite shows.
std::string effectSpriteName(EffectSpriteKind kind);
// Seconds until a play-once animation ends; 0 for stills and the looping wave.
double effectSpriteSeconds(EffectSpriteKind kind);

struct EffectSprite {
  std::shared_ptr<eng::Prop> prop;
  // The frame animation, not yet started (none for stills or bare props).
  std::shared_ptr<eng::Action> anim;
};

}  // namespace vantor
