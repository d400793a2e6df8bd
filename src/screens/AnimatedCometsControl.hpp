#pragma once
// What the options controls ask of the main menu when the "Animated Comets" switch flips: the menu
// scene's module implements this, and the dialog finds it on the menu's scene handler.
namespace screens {

class AnimatedCometsControl {
 public:
  virtual ~AnimatedCometsControl() = default;
  // Each comet starts again from its origin after a new random wait.
  virtual void resumeAnimatedComets() = 0;
  // Each comet stops where it is.
  virtual void pauseAnimatedComets() = 0;
};

}  // namespace screens
