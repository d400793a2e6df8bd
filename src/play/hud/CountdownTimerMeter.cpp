/*
 * Draws the freeze effect at the level clock: a sprite and a one-shot animation when a freeze
 * begins, another animation when it ends. Both entry points ask the flow whether the countdown is
 * frozen, so order matters: show must run before the flow reports the freeze, and hide while it
 * still does. The sprite stays until hide or destroy removes it.
 */
#include "play/hud/CountdownTimerMeter.hpp"

#include "base/Scalers.hpp"
#include "play/PlayContext.hpp"
#include "play/hud/GameBoard.hpp"
#include "play/hud/HudLayout.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/EffectSheets.hpp"
#include "shell/atlas/TexturePacker.hpp"

namespace play {

CountdownTimerMeter& countdownTimerMeter() {
  return madeOnFirstUse(playContext().countdownTimerMeter);
}

namespace {

bool countdownFrozen() {
  // An unset hook counts as not frozen, so show can draw and hide does nothing.
  const auto& q = playContext().flow.isCountdownFrozen;
  return q && q();
}

// Plays the sheet's one animation once on the board layer, then takes it off the layer.
void playOnce(const std::shared_ptr<fl::SpriteSheet>& sheet, const std::string& anim,
              const std::shared_ptr<fl::Layer>& layer, double x, double y, double scale) {
  sheet->setLayer(layer);
  sheet->setLoc(x, y);
  sheet->setScale(scale, scale);
  sheet->setPriority(FREEZE_EFFECT_LAYER);
  // The sheet leaves the layer when it ends, but its member keeps it until takeOff deletes it.
  sheet->playAnimWithCallback(anim, [](fl::SpriteSheet& s) { s.setLayer(nullptr); });
}

void takeOff(std::shared_ptr<fl::SpriteSheet>& sheet) {
  if (sheet) {
    sheet->stopAnim();
    shell::deleteAnim(sheet);
  }
  sheet = nullptr;
}

}  // namespace

void CountdownTimerMeter::showFreezeEffectSlider() {
  if (countdownFrozen()) return;
  const auto& layer = gameBoard().boardlayer;
  if (!layer) return;
  const HudLayout hud = currentHudLayout();
  // Show can run again before the freeze is reported, so a sprite left from the earlier call is
  // disposed of before its pointer is overwritten.
  if (freezeSprite) freezeSprite->dispose();
  freezeSprite = shell::newSpriteFromSheet("clock-block-1.png", shell::getGameAssetId(), layer);
  freezeSprite->setPriority(FREEZE_EFFECT_LAYER);
  freezeSprite->setScale(1.3, 1.3);
  freezeSprite->setLoc(hud.CLOCK_POS_X, hud.CLOCK_POS_Y + base::layoutIPhoneAdjust(20));
  takeOff(freezeAnimation);
  freezeAnimation = shell::createFreezeEffectAnim();
  playOnce(freezeAnimation, "freeze", layer, hud.CLOCK_POS_X,
           hud.CLOCK_POS_Y + base::layoutIPhoneAdjust(10), 2.5);
}

void CountdownTimerMeter::hideFreezeEffectSlider() {
  if (!countdownFrozen()) return;
  const auto& layer = gameBoard().boardlayer;
  const HudLayout hud = currentHudLayout();
  // Only the end animation needs a layer; the clean-up below runs without one.
  if (layer) {
    takeOff(freezeEndAnimation);
    freezeEndAnimation = shell::createFreezeEndEffectAnim();
    playOnce(freezeEndAnimation, "freezeEnd", layer, hud.CLOCK_POS_X,
             hud.CLOCK_POS_Y + base::layoutIPhoneAdjust(10), 2);
  }
  takeOff(freezeAnimation);
  if (freezeSprite) freezeSprite->dispose();
  freezeSprite = nullptr;
}

// Unlike hide, this does not ask about the frozen state, so it clears up at any time, including an
// end animation that is still playing.
void CountdownTimerMeter::destroy() {
  takeOff(freezeAnimation);
  takeOff(freezeEndAnimation);
  if (freezeSprite) freezeSprite->dispose();
  freezeSprite = nullptr;
}

}  // namespace play
