#pragma once
// The countdown meter (`countdownTimerMeter`), of which the play screen shows only the freeze
// effect: a frozen-clock overlay with a freeze animation while the level countdown is frozen, and
// a thaw animation when it moves again. Whether the countdown is frozen is the countdown's own
// flag, asked through the game flow's queries.
#include <memory>

#include "fl/display/Sprite.hpp"
#include "fl/display/SpriteSheet.hpp"

namespace play {

class CountdownTimerMeter {
 public:
  // Shows the overlay and plays the freeze animation once, unless the countdown is frozen.
  void showFreezeEffectSlider();
  // Plays the thaw animation and removes the overlay, when the countdown is frozen.
  void hideFreezeEffectSlider();
  // Forgets the effect's sprites and stops their animations (they go with the board layer).
  void destroy();

  std::shared_ptr<fl::Sprite> freezeSprite;
  std::shared_ptr<fl::SpriteSheet> freezeAnimation;
  std::shared_ptr<fl::SpriteSheet> freezeEndAnimation;
};

CountdownTimerMeter& countdownTimerMeter();

}  // namespace play
