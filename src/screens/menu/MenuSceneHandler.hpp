#pragma once
// What other screens call on the open main menu, through the scene handler of the `menu` entry of
// gameScenes(): the options dialog's "Animated Comets" switch and the reward scene's close.
namespace screens {

class MenuSceneHandler {
 public:
  virtual ~MenuSceneHandler() = default;
  // The comets wait at their origins again, each for a fresh random time, then fly.
  virtual void resumeAnimatedComets() = 0;
  // Every comet stops where it is (in flight it stays visible).
  virtual void pauseAnimatedComets() = 0;
  // The reward scene has just closed over the menu.
  virtual void onRewardClosed() = 0;
};

// The open menu's handler; null when no menu is open.
MenuSceneHandler* openMenuHandler();

}  // namespace screens
