/*
 * Turns a time and its maximum into a hand angle, and winds the hand back by a chain of one-shot
 * timers. setTime and windStep both write the same time and redraw from it, so a time set during a
 * winding is where the next step starts. Before init and after destroy, times are stored but
 * nothing is drawn.
 */
#include "play/hud/Clock.hpp"

#include <algorithm>
#include <cmath>

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "fl/core/Make.hpp"

namespace play {

double clockHandRotation(double time, double maxTime) {
  // The negated test also catches a maximum that is NaN.
  if (!(maxTime > 0) || !std::isfinite(time) || !std::isfinite(maxTime)) return -90;
  // A time of 45 out of 180 gives 45 - 90 = -45 degrees.
  return std::clamp(time / maxTime * 180, 0.0, 180.0) - 90;
}

void Clock::init(const std::shared_ptr<fl::Layer>& layer, std::shared_ptr<fl::Sprite> bezelSprite,
                 std::shared_ptr<fl::Sprite> handSprite, double t, double maximum) {
  destroy();
  time = 0;
  maxTime = 0;
  bezel = std::move(bezelSprite);
  hand = std::move(handSprite);
  const double w = bezel->getWidth(), h = bezel->getHeight();
  hand->setLoc(0, h * base::GLOBAL_SCALE_Y() / (base::isSliderEngine() ? 2 : 1.75));
  group = fl::make<fl::Group>(fl::Params{{"layer", layer}, {"width", w}, {"height", h}});
  group->addChild(bezel);
  bezel->setPriority(CLOCK_BEZEL_PRIORITY);
  group->addChild(hand);
  hand->setPriority(CLOCK_HAND_PRIORITY);
  setTime(t, maximum);
}

void Clock::setTime(double t, double maximum) {
  time = t;
  maxTime = maximum;
  showTime();
}

void Clock::showTime() {
  if (hand) hand->setRot(clockHandRotation(time, maxTime));
}

void Clock::windToTimeBackward(double target, std::function<void()> callback) {
  windStep(target, std::move(callback));
}

void Clock::windStep(double target, std::function<void()> callback) {
  // At most one step is pending: a second winding replaces the first, whose callback is then
  // dropped.
  fl::ActionScope::cancel(timer_);
  if (!(time > target)) {
    if (callback) callback();
    return;
  }
  // A maximum of 0 gives no step: land on the target rather than wind for ever.
  const double step = maxTime * CLOCK_WIND_SHARE;
  // With a maximum of 200 a step is 10, so from 25 down to 0 the time goes 15, 5, 0. The callback
  // comes one tick after landing, when the check above finds the target reached.
  time = step > 0 ? std::max(target, time - step) : target;
  showTime();
  timer_ = scope_.after(CLOCK_WIND_STEP_SECONDS, [this, target, callback = std::move(callback)] {
    timer_ = nullptr;
    windStep(target, callback);
  });
}

void Clock::setPosition(double x, double y, double z) {
  if (group) group->setLoc(x, y, z);
}

void Clock::destroy() {
  scope_.close();
  timer_ = nullptr;
  if (group) group->dispose();
  group = nullptr;
  bezel = nullptr;
  hand = nullptr;
}

}  // namespace play
