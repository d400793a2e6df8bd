#pragma once
// The three comets that cross the main menu behind its buttons. Each waits at its origin (off
// screen) for a random 2 to 5 whole seconds, flies to its destination, and starts over; they move
// only while the "Animated Comets" option is on. The list lives from the menu's decorations to
// its teardown.
#include <memory>

#include "base/Geometry.hpp"
#include "base/WLPList.hpp"
#include "base/WLPTimer.hpp"
#include "fl/display/Animation.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"

namespace screens {

// One row of the comet table, in the 2x design space (halved on phones).
struct CometScript {
  const char* spriteName;
  double oriX, oriY, desX, desY;
  double speed;  // flight seconds
};
inline constexpr CometScript kCometScripts[] = {
    {"comet-1.png", -470, -100, 300, -750, 1.92},
    {"comet-2.png", 200, -700, -100, 750, 2},
    {"comet-3.png", -470, -20, 500, 350, 2.4},
};
inline constexpr int kCometShortestWait = 2;
inline constexpr int kCometLongestWait = 5;

struct Comet {
  std::shared_ptr<fl::Sprite> sprite;
  base::Point originPos, destinyPos;
  double speed = 0;
  std::shared_ptr<base::TimerRecord> timer;  // the pending wait
  std::shared_ptr<fl::Animation> animation;  // the flight
};

class MenuComets : public std::enable_shared_from_this<MenuComets> {
 public:
  // The comets on `layer` at their origins, behind everything else there (priority 0); each
  // starts its cycle when `animate` holds.
  static std::shared_ptr<MenuComets> create(const std::shared_ptr<fl::Layer>& layer, bool animate);

  // Turned along its path, back at its origin, waiting for its flight.
  void animateComet(const std::shared_ptr<Comet>& comet);
  // No wait, no flight: each comet stays where it is.
  void pause();
  // Every comet back to its origin with a fresh wait.
  void resume();
  // Cancels and destroys every comet, last first; the list is empty afterwards.
  void destroy();

  const base::WLPList<std::shared_ptr<Comet>>& comets() const { return comets_; }

 private:
  static void stopFlight(Comet& comet);

  base::WLPList<std::shared_ptr<Comet>> comets_;
};

}  // namespace screens
