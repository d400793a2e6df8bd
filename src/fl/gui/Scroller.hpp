#pragma once
// A scrolling container: its children form a content area larger than its parent (the window),
// which a finger drags and flings. The content glides on after a release, slows by a friction per
// frame, can be pulled past its ends against a growing resistance and eases back when it comes to
// rest. A thin bar shows at each touch and fades out. Positions are the scroller's location, in
// its layer's world units, y downward.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "eng/core/Ease.hpp"
#include "fl/gui/Component.hpp"
#include "fl/gui/ScrollMotion.hpp"

namespace fl {

class Animation;
class Sprite;

class Scroller : public Component {
 public:
  static constexpr const char* BAR_TEXTURE = "skins/scroll-bar.png";

  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void dispose() override;
  // Shows the bar and starts its fade; a fade still running is stopped first.
  void fadeScrollBars();
  // On devices whose global scale is not 1: extra range at both ends of one axis, and the
  // position moved to it.
  void fixScale(double adjust, bool horizontal = false);
  bool isScrolling() const { return motion_.isGliding(); }
  bool isTouching() const { return touchDownFlag_; }
  bool wasScrolling() const { return wasMoving_; }

  void updateLayout() override;
  void setParent(const std::shared_ptr<DisplayObject>& parent) override;

  void setAutoResizing(bool v) { autoResizing_ = v; }
  bool isAutoResizing() const { return autoResizing_; }
  void setHScrollEnabled(bool v) { motion_.hScrollEnabled = v; }
  bool isHScrollEnabled() const { return motion_.hScrollEnabled; }
  void setVScrollEnabled(bool v) { motion_.vScrollEnabled = v; }
  bool isVScrollEnabled() const { return motion_.vScrollEnabled; }
  void setHBounceEnabled(bool v) { motion_.hBounceEnabled = v; }
  bool isHBouncelEnabled() const { return motion_.hBounceEnabled; }
  void setVBounceEnabled(bool v) { motion_.vBounceEnabled = v; }
  bool isVBounceEnabled() const { return motion_.vBounceEnabled; }
  void setFriction(double v) { motion_.friction = v; }
  double getFriction() const { return motion_.friction; }
  void setScrollingForce(double x, double y) { motion_.setForce(x, y); }
  std::pair<double, double> getScrollingForce() const {
    return {motion_.force().x, motion_.force().y};
  }
  void setMaxScrollingForce(double x, double y);
  std::pair<double, double> getMaxScrollingForce() const;
  void setMinScrollingForce(double x, double y);
  std::pair<double, double> getMinScrollingForce() const;
  void setScrollBarsEnabled(bool v);
  const std::shared_ptr<Sprite>& getBar() const { return bar_; }

  // Animated move to the clipped position (1 s and a sharp ease-in by default); the end calls
  // callback. Stops a running one first.
  void scrollTo(double x, double y, std::optional<double> sec = {},
                eng::Ease mode = eng::Ease::SharpEaseIn, std::function<void()> callback = {});
  bool isAnimating() const;
  void stopAnimation();
  // Clips the axes whose bounce is off.
  void ajustScrollPosition();
  // The content size: the children's extent (or the layout's), never below the window.
  void ajustScrollSize();
  ScrollBounds scrollBoundaries() const;
  bool isPositionOutOfBounds(double left, double top) const;
  math::Vec2 clipScrollPosition(double left, double top) const;

 protected:
  void initInternal() override;
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;

 private:
  // One frame; true when the loop should end.
  bool enterFrame();
  void updateScroll();
  math::Vec2 pos() const { return {loc().x, loc().y}; }
  void placeBar(double x, double y, double rot);

  ScrollMotion motion_;
  bool autoResizing_ = true;
  bool touchDownFlag_ = false;
  std::optional<int> touchDownIndex_;
  bool touchMoved_ = false;
  bool wasMoving_ = false;
  std::shared_ptr<Animation> scrollToAnimation_;
  double fixScaleAdjustX_ = 0, fixScaleAdjustY_ = 0;
  bool scrollBarsEnabled_ = true;
  bool disposed_ = false;
  std::shared_ptr<Sprite> bar_;
  std::shared_ptr<Animation> anim_;  // the bar's current fade
};

}  // namespace fl
