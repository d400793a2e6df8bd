/*
 * Scrolls by changing the scroller's own location. The touch handlers feed finger movements to
 * ScrollMotion::drag, and a frame loop started in initInternal takes over after the release: it
 * glides while there is speed, then starts an animation back to the nearest limit if the content
 * rests outside. touchDownFlag_ keeps the two apart, since the loop moves nothing while a finger
 * is down. The limits are worked out from the current parent and content sizes at each use, so a
 * layout change counts from the next step.
 */
#include "fl/gui/Scroller.hpp"

#include "base/DeviceClass.hpp"
#include "base/DeviceFamily.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Animation.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/event/TouchEvents.hpp"
#include "fl/layout/BoxLayout.hpp"
#include "fl/util/Executors.hpp"

namespace fl {

const PropertyRegistry& Scroller::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&Component::registry());
    reg.addSetter("setAutoResizing", &Scroller::setAutoResizing);
    reg.addSetter("setHScrollEnabled", &Scroller::setHScrollEnabled);
    reg.addSetter("setVScrollEnabled", &Scroller::setVScrollEnabled);
    reg.addSetter("setHBounceEnabled", &Scroller::setHBounceEnabled);
    reg.addSetter("setVBounceEnabled", &Scroller::setVBounceEnabled);
    reg.addSetter("setFriction", &Scroller::setFriction);
    reg.addSetter("setScrollingForce", &Scroller::setScrollingForce);
    reg.addSetter("setMaxScrollingForce", &Scroller::setMaxScrollingForce);
    reg.addSetter("setMinScrollingForce", &Scroller::setMinScrollingForce);
    reg.addSetter("setScrollBarsEnabled", &Scroller::setScrollBarsEnabled);
    reg.addSetterFunction<Scroller>("setParent", [](Scroller& s, const std::any& v) {
      // The any_cast needs exactly a shared_ptr<DisplayObject>; a pointer to a derived type must
      // be converted before it is stored, or the cast throws.
      s.setParent(std::any_cast<std::shared_ptr<DisplayObject>>(v));
    });
    return reg;
  }();
  return r;
}

void Scroller::initInternal() {
  Component::initInternal();
  // Set before initComponent looks for a "themeName" param, so a param still overrides it.
  themeName_ = "Scroller";
  // The loop holds only a weak pointer, so it does not keep the scroller alive; it ends once the
  // scroller is gone or disposed.
  std::weak_ptr<Scroller> weak = std::dynamic_pointer_cast<Scroller>(shared_from_this());
  Executors::callLoop([weak] {
    auto self = weak.lock();
    return !self || self->enterFrame();
  });
}

bool Scroller::enterFrame() {
  if (disposed_) return true;
  updateScroll();
  return false;
}

void Scroller::updateScroll() {
  // Cleared even while a finger is down; otherwise a held finger could move the content only once.
  touchMoved_ = false;
  if (touchDownFlag_) return;
  const ScrollBounds bounds = scrollBoundaries();
  if (!motion_.isGliding()) {
    // Without the isAnimating test each frame would stop the ease-back and start it again from its
    // beginning.
    if (!isAnimating() && bounds.isOutside(loc().x, loc().y)) {
      const math::Vec2 target = bounds.clip(loc().x, loc().y);
      scrollTo(target.x, target.y, 0.5, eng::Ease::SoftEaseIn);
    }
    return;
  }
  const math::Vec2 next = motion_.glide(pos(), bounds);
  setLoc(next.x, next.y);
}

void Scroller::setMaxScrollingForce(double x, double y) {
  motion_.maxForceX = x;
  motion_.maxForceY = y;
}

std::pair<double, double> Scroller::getMaxScrollingForce() const {
  return {motion_.maxForceX, motion_.maxForceY};
}

void Scroller::setMinScrollingForce(double x, double y) {
  motion_.minForceX = x;
  motion_.minForceY = y;
}

std::pair<double, double> Scroller::getMinScrollingForce() const {
  return {motion_.minForceX, motion_.minForceY};
}

void Scroller::setScrollBarsEnabled(bool v) {
  scrollBarsEnabled_ = v;
  // The bar is created at the first fade, so it may not exist yet.
  if (bar_) bar_->setVisible(v);
}

void Scroller::updateLayout() {
  Component::updateLayout();
  // After the base layout, because the measuring reads the edges of children that have just been
  // placed.
  ajustScrollSize();
}

void Scroller::setParent(const std::shared_ptr<DisplayObject>& parent) {
  Component::setParent(parent);
  ajustScrollSize();
}

void Scroller::ajustScrollSize() {
  if (!autoResizing_) return;
  auto parent = getParent();
  const double pw = parent ? parent->getWidth() : 0, ph = parent ? parent->getHeight() : 0;
  // The hit rectangle is left out: it has the scroller's own size, so the content could never
  // shrink.
  double w = 0, h = 0;
  // A box layout measures only the children it places. With another layout or none, the furthest
  // right and bottom edges count, including those of children excluded from the layout.
  if (auto* box = dynamic_cast<BoxLayout*>(getLayout().get())) {
    std::tie(w, h) = box->getLayoutSize(getLayoutChildren());
  } else {
    for (const auto& child : getChildren()) {
      if (child == getHitRect()) continue;
      w = std::max(w, child->getRight());
      h = std::max(h, child->getBottom());
    }
  }
  // Children reaching to 480 in a window of 320 give 480; children reaching to 200 give 320. An
  // unchanged size returns early in Component::setSize, so calling this from updateLayout does not
  // invalidate the layout again each time.
  setSize(std::max(w, pw), std::max(h, ph));
}

ScrollBounds Scroller::scrollBoundaries() const {
  auto parent = getParent();
  // Without a parent all four limits are 0, so clipping yields the origin.
  if (!parent) return {};
  // Content 500 wide in a window of 320 may lie from -180, with its right end showing, to 0, with
  // its left end showing.
  ScrollBounds b{parent->getWidth() - getWidth(), parent->getHeight() - getHeight(), 0, 0};
  // An adjustment of 10 widens that range to -190 to 10.
  if (base::GLOBAL_SCALE_X() != 1) {
    b.minX -= fixScaleAdjustX_;
    b.minY -= fixScaleAdjustY_;
    b.maxX += fixScaleAdjustX_;
    b.maxY += fixScaleAdjustY_;
  }
  return b;
}

bool Scroller::isPositionOutOfBounds(double left, double top) const {
  return scrollBoundaries().isOutside(left, top);
}

math::Vec2 Scroller::clipScrollPosition(double left, double top) const {
  return scrollBoundaries().clip(left, top);
}

void Scroller::ajustScrollPosition() {
  const math::Vec2 p = motion_.keepInRange(pos(), scrollBoundaries());
  setLoc(p.x, p.y);
}

void Scroller::scrollTo(double x, double y, std::optional<double> sec, eng::Ease mode,
                        std::function<void()> callback) {
  // The target is clipped even where bounce is on, so the animation never aims past an end.
  const math::Vec2 target = clipScrollPosition(x, y);
  stopAnimation();
  auto anim =
      Animation::make(std::static_pointer_cast<Scroller>(selfComponent()), sec.value_or(1), mode);
  anim->seekLoc(target.x, target.y, 0);
  if (callback)
    anim->addEventListener(Event::COMPLETE, Delegate([callback](Event&) { callback(); }));
  anim->play();
  scrollToAnimation_ = anim;
}

bool Scroller::isAnimating() const {
  return scrollToAnimation_ && scrollToAnimation_->isRunning();
}

void Scroller::stopAnimation() {
  if (scrollToAnimation_) scrollToAnimation_->stop();
  scrollToAnimation_.reset();
}

void Scroller::fixScale(double adjust, bool horizontal) {
  if (base::GLOBAL_SCALE_X() == 1) return;
  if (horizontal) {
    fixScaleAdjustX_ = adjust;
    // The adjustment is also the new upper limit of this axis, so the content starts at its
    // beginning; the other coordinate returns to 0.
    setLoc(adjust, 0);
  } else {
    fixScaleAdjustY_ = adjust;
    setLoc(0, adjust);
  }
}

void Scroller::touchDownHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  // The first finger keeps control; others are ignored until it is lifted or cancelled.
  if (touchDownFlag_) return;
  // Touching a gliding content stops it, and lifting the finger without a move leaves it at rest.
  motion_.setForce(0, 0);
  touchDownFlag_ = true;
  touchDownIndex_ = e.idx;
  stopAnimation();
  fadeScrollBars();
}

void Scroller::touchMoveHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  // An empty index equals no finger, so moves after a cancel are ignored. One move is taken
  // between two frame updates, and updateScroll opens the gate again.
  if (touchDownIndex_ != e.idx || touchMoved_) return;
  wasMoving_ = true;
  const math::Vec2 next = motion_.drag(pos(), e.moveX, e.moveY, scrollBoundaries());
  setLoc(next.x, next.y);
  touchMoved_ = true;
}

void Scroller::touchUpHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (touchDownIndex_ != e.idx) return;
  // The speed of the last drag is left in motion_, so the next frame update begins the glide.
  touchDownFlag_ = false;
  wasMoving_ = false;
}

void Scroller::touchCancelHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (touchDownIndex_ != e.idx) return;
  wasMoving_ = false;
  touchDownFlag_ = false;
  // Forgetting the finger makes a later move or release with the same index do nothing until a new
  // touch down.
  touchDownIndex_.reset();
}

void Scroller::placeBar(double x, double y, double rot) {
  auto layer = getLayer();
  if (!bar_) {
    bar_ = fl::make<Sprite>(Params{{"texture", std::string(BAR_TEXTURE)}});
    bar_->setLayer(layer);
  }
  const double sx = base::layoutDeviceClass() == base::DeviceClass::Gfx_3_2_320 ? 0.5
                    : base::is2xGfx()                                           ? 0.7
                                                                                : 1;
  bar_->setScl(sx * base::GFX_SCALE_X(), base::GFX_SCALE_Y());
  // An earlier fade may have left the colour at 0, so each showing starts from full white.
  bar_->setColor(1, 1, 1, 1);
  if (rot != 0) bar_->setRot(0, 0, rot);
  bar_->setLoc(x, y);
  // A fade still running is stopped, so two fades never fight over the bar's colour.
  if (anim_) anim_->stop();
  anim_ = Animation::make(bar_, 1);
  anim_->wait(1).seekColor(0, 0, 0, 0, 1.5).play();
}

void Scroller::fadeScrollBars() {
  if (!scrollBarsEnabled_) return;
  auto layer = getLayer();
  // The layer supplies both the view size and the place where the bar is drawn.
  if (!layer) return;
  const auto bounds = layer->getBounds();
  const double vw =
      (bounds ? bounds->width() : 0) * base::WLP::getScaleX() * base::GLOBAL_SCALE_X();
  const double vh =
      (bounds ? bounds->height() : 0) * base::WLP::getScaleY() * base::GLOBAL_SCALE_Y();
  const double barW = base::layoutAdjust(5);
  if (motion_.hScrollEnabled) placeBar(0, vh / 2 - barW - base::layoutAdjust(5), 90);
  // With the origin in the middle of the view, a view of 320 and a bar of 10 give x = 155, half a
  // bar's width inside the edge.
  if (motion_.vScrollEnabled) placeBar((vw - barW) / 2, 0, 0);
}

void Scroller::dispose() {
  Component::dispose();
  // The fade is stopped before its sprite is disposed, so it no longer drives the bar.
  if (anim_) anim_->stop();
  anim_.reset();
  if (bar_) bar_->dispose();
  bar_.reset();
  // Ends the frame loop at its next call, even if something still holds the scroller.
  disposed_ = true;
}

}  // namespace fl
