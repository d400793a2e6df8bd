#pragma once
// The main menu's places per device family and game, in world units (origin at the screen centre,
// y down): 4:3 tablets and wide screens in the 2x design space, phones in the 1x space with a
// branch for the tall phone. The two games differ only in the height of the three play groups.
#include "base/DeviceFamily.hpp"
#include "base/Geometry.hpp"

namespace screens {

struct MenuLayout {
  base::Point title;
  base::Point play1;  // arcade
  base::Point play2;  // score panic
  base::Point play3;  // zen
  base::Point leaderboard;
  base::Point options;
  base::Point credits;
  double titleScale = 1;
  bool coverBackground = false;  // the background is cover-scaled on 16:9 and 16:10 views
};

MenuLayout menuLayout(base::DeviceFamily family, bool sliderGame);
// For the current device and game.
MenuLayout menuLayout();

}  // namespace screens
