#pragma once
// What other screens call on the open main menu, through the scene handler of the `menu` entry of
// gameScenes(): the options dialog's "Animated Comets" switch and the reward scene's close.
#include "screens/AnimatedCometsControl.hpp"

namespace screens {

class MenuSceneHandler : public AnimatedCometsControl {
 public:
  // The reward scene has just closed over the menu.
  virtual void onRewardClosed() = 0;
};

// The open menu's handler; null when no menu is open.
MenuSceneHandler* openMenuHandler();

}  // namespace screens
