#pragma once
// The level clock: a half-dial bezel with a hand that sweeps half a turn as the level time runs
// out, and winds back in steps when a new level starts. The head-up display makes one per play
// scene on the board layer.
#include <functional>
#include <memory>

#include "fl/display/ActionScope.hpp"
#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "play/PlayContext.hpp"

namespace play {

inline constexpr int CLOCK_BEZEL_PRIORITY = 55;
inline constexpr int CLOCK_HAND_PRIORITY = 56;
// One winding step: this share of the maximum, every this many seconds.
inline constexpr double CLOCK_WIND_SHARE = 0.05;
inline constexpr double CLOCK_WIND_STEP_SECONDS = 0.05;

// The hand's rotation in degrees for a time of a maximum: -90 at 0, +90 at the maximum and beyond.
// A maximum that is not above 0 (or a time that is not a number) leaves the hand at its start.
double clockHandRotation(double time, double maxTime);

class Clock {
 public:
  // Builds the group of bezel and hand on the layer; the hand turns about a point on the bezel's
  // bottom edge (a little below it in the match game). Then shows the time.
  void init(const std::shared_ptr<fl::Layer>& layer, std::shared_ptr<fl::Sprite> bezel,
            std::shared_ptr<fl::Sprite> hand, double time, double maximum);
  // Keeps both and turns the hand at once; a winding goes on from here at its next step.
  void setTime(double time, double maximum);
  // Winds back toward the target in steps, then calls the callback (at once when already there).
  void windToTimeBackward(double target, std::function<void()> callback = {});
  void setPosition(double x, double y, double z = 0);
  // Stops winding and destroys the group with bezel and hand.
  void destroy();

  bool isWinding() const { return timer_ != nullptr; }
  double time = 0;
  double maxTime = 0;
  std::shared_ptr<fl::Group> group;
  std::shared_ptr<fl::Sprite> bezel, hand;

 private:
  void windStep(double target, std::function<void()> callback);
  void showTime();
  fl::ActionScope scope_{playScope};
  std::shared_ptr<eng::Timer> timer_;
};

}  // namespace play
