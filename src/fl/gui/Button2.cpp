#include "fl/gui/Button2.hpp"

#include <cmath>
#include <cstdlib>

#include "base/Geometry.hpp"
#include "base/WLP.hpp"
#include "eng/core/Engine.hpp"
#include "fl/display/Layer.hpp"
#include "fl/display/Sprite.hpp"
#include "fl/event/TouchEvents.hpp"
#include "fl/gui/ButtonSound.hpp"
#include "fl/gui/Scroller.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {
namespace {

std::shared_ptr<DisplayObject> imageParam(const Params& params, const char* key) {
  const std::any* v = params.find(key);
  if (!v || !v->has_value()) return nullptr;
  if (auto p = std::any_cast<std::shared_ptr<DisplayObject>>(v)) return *p;
  throw ProgrammingError(std::string("Button2: ") + key + " is not a display object");
}

// The tap rule counts whole seconds of the monotonic device clock, so a change of the wall clock
// between press and release neither blocks a click nor lets a long press through.
int64_t wholeDeviceSeconds() {
  return static_cast<int64_t>(std::floor(eng::Engine::get().deviceTime()));
}

double numberParam(const Params& params, const char* key) {
  const std::any* v = params.find(key);
  return v && v->has_value() ? valueAs<double>(*v, key) : 0;
}

}  // namespace

void Button2::init(const Params& params) {
  // The button reads its own keys below, in the order they depend on (the images before the size
  // and before "enabled"); through the component's setters, "enabled" would disable a button that
  // has no disabled image to show yet.
  Component::init(Params{});
  if (const std::any* v = params.find("autoPlayButtonSound"); v && v->has_value())
    autoSound_ = valueAs<bool>(*v, "autoPlayButtonSound");
  setCurrentState(STATE_NORMAL);
  if (const std::any* v = params.find("layer"); v && v->has_value()) {
    if (auto layer = layerFromParam(*v)) {
      setLayer(layer);
      layer->setTouchEnabled(true);  // a layer that takes no touches would leave the button deaf
    }
  }
  image_ = imageParam(params, "image");
  if (image_)
    setSize(image_->getWidth() * base::GLOBAL_SCALE_X(),
            image_->getHeight() * base::GLOBAL_SCALE_Y());
  imagePressed_ = imageParam(params, "imagePressed");
  imageDisabled_ = imageParam(params, "imageDisabled");
  if (imagePressed_) imagePressed_->setVisible(false);
  if (imageDisabled_) imageDisabled_->setVisible(false);
  const std::any* enabled = params.find("enabled");
  const bool startDisabled = enabled && enabled->has_value() && !valueAs<bool>(*enabled, "enabled");
  if (image_) addChild(image_);
  if (startDisabled) {
    if (!imageDisabled_) throw ProgrammingError("Button2: a disabled button needs imageDisabled");
    setCurrentState(STATE_DISABLED);
    hideImage(image_);
    showImage(imageDisabled_);
  }
  setPos(numberParam(params, "x"), numberParam(params, "y"));
  if (const std::any* v = params.find("onClick"); v && v->has_value())
    setOnClick(std::any_cast<Delegate>(*v));
  themeName_ = "Button";  // after the theme was taken: the button keeps the empty one
}

void Button2::showImage(const std::shared_ptr<DisplayObject>& image) {
  if (!image) return;
  addChild(image);
  image->setVisible(true);
}

void Button2::hideImage(const std::shared_ptr<DisplayObject>& image) {
  if (!image) return;
  removeChild(image);
  image->setVisible(false);
}

// Put back on the layer, an overlay is its newest prop, so among equal priorities it draws over the
// state image just shown.
void Button2::raiseOverlays() {
  for (const auto& overlay : overlays_) {
    const auto priority = overlay->getPriority();
    removeChild(overlay);
    addChild(overlay);
    overlay->setPriority(priority);
  }
}

Sprite* Button2::asSprite(const std::shared_ptr<DisplayObject>& image) {
  return dynamic_cast<Sprite*>(image.get());
}

void Button2::doDownButton() {
  if (selected_) return;
  selected_ = true;
  setCurrentState(STATE_SELECTED);
  dispatchEvent(Event::BUTTON_DOWN);
  if (imagePressed_) {
    // A hidden image's bounce or colour cycle would run on unseen; the pressed image bounces in
    // its place while held, and the release starts the normal one again.
    if (Sprite* normal = asSprite(image_)) {
      if (bouncing_) normal->stopBounce();
      if (colorCycling_) normal->stopAutoTransformColor();
    }
    hideImage(image_);
    if (Sprite* pressed = asSprite(imagePressed_); pressed && bouncing_)
      pressed->bounce(bounceForce_);
    showImage(imagePressed_);
  }
  hideImage(imageDisabled_);
  raiseOverlays();
}

void Button2::doUpButton() {
  if (!selected_) return;
  selected_ = false;
  setCurrentState(STATE_NORMAL);
  dispatchEvent(Event::BUTTON_UP);
  if (Sprite* normal = asSprite(image_)) {
    if (bouncing_) normal->bounce(bounceForce_);
    if (colorCycling_) normal->autoTransformColor();
  }
  showImage(image_);
  if (Sprite* pressed = asSprite(imagePressed_); pressed && pressed->isBouncing())
    pressed->stopBounce();
  hideImage(imagePressed_);
  raiseOverlays();
}

void Button2::disable(bool permanent) {
  if (!imageDisabled_) throw ProgrammingError("Button2: disable needs imageDisabled");
  hideImage(image_);
  showImage(imageDisabled_);
  setCurrentState(STATE_DISABLED);
  if (permanent) {
    removeChild(image_);
    removeChild(imagePressed_);
  }
  for (const auto& overlay : overlays_) {
    removeChild(overlay);
    addChild(overlay);
    overlay->setPriority(getPriority().value_or(0) + 1);
  }
}

void Button2::expandTouchArea(double sx, double sy) {
  setSize(getWidth() * sx * base::GLOBAL_SCALE_X(), getHeight() * sy * base::GLOBAL_SCALE_Y());
}

void Button2::playButtonSound() {
  if (autoSound_) ButtonSound::play();
}

void Button2::click() {
  playButtonSound();
  dispatchEvent(Event::CLICK);
}

void Button2::setEnabled(bool on) {
  Component::setEnabled(on);
  // A press held while the button is disabled never becomes a click once it is enabled again.
  if (!on) {
    touching_ = false;
    touchIndex_ = 0;
  }
}

void Button2::endPress() {
  touching_ = false;
  touchIndex_.reset();
}

void Button2::touchDownHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (isDisabledState()) return;
  auto container = getContainer();
  if (container && container->isScrolling()) return;  // the press belongs to the scroll
  if (touching_ && !toggle_) return;  // a second finger on a held button is no second press
  e.stop();
  // Only a list's buttons need the press's time and place, for the tap rule on release.
  if (container) press_ = Press{wholeDeviceSeconds(), e.x, e.y};
  touchIndex_ = e.idx;
  touching_ = true;
  if (toggle_ && selected_) {
    if (forceToggle_) return;  // held on: the press neither switches it off nor clicks
    doUpButton();
  } else {
    doDownButton();
  }
  if (toggle_) click();
}

void Button2::touchUpHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (isDisabledState() || touchIndex_ != e.idx) return;
  e.stop();
  if (toggle_ || !touching_) return;
  endPress();
  doUpButton();
  // A release that reaches here is on the button: sliding off has already cancelled the press.
  if (!getContainer()) {
    click();
    return;
  }
  const bool tap = press_ && wholeDeviceSeconds() - press_->time <= kContainerClickSeconds &&
                   base::calcDistance(press_->x, press_->y, e.x, e.y) <= kContainerClickDistance;
  press_.reset();
  if (tap) click();
}

void Button2::touchMoveHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (isDisabledState() || touchIndex_ != e.idx) return;
  e.stop();
  if (!touching_ || hitTestWorld(e.x, e.y)) return;
  endPress();
  if (toggle_) return;  // it clicked on the press; sliding off leaves it as it is
  doUpButton();
  dispatchEvent(Event::CANCEL);
}

void Button2::touchCancelHandler(Event&) {
  if (isDisabledState() || toggle_) return;
  endPress();
  doUpButton();
  dispatchEvent(Event::CANCEL);
}

void Button2::addOverlayChild(const std::shared_ptr<DisplayObject>& child) {
  addChild(child);
  overlays_.push_back(child);
}

void Button2::removeOverlayChild(const std::shared_ptr<DisplayObject>& child) {
  std::erase(overlays_, child);
}

void Button2::destroyOverlays() {
  for (const auto& overlay : overlays_)
    overlay->dispose();
  overlays_.clear();
}

void Button2::dispose() {
  // The bounce and colour cycle are actions on the images; ended first, none runs on after the
  // button has gone.
  if (bouncing_) {
    if (Sprite* normal = asSprite(image_)) normal->endBounce();
    if (Sprite* off = asSprite(imageDisabled_)) off->endBounce();
  } else if (colorCycling_) {
    if (Sprite* normal = asSprite(image_)) normal->endAutoTransformColor();
  }
  destroyOverlays();
  Component::dispose();
}

void Button2::show(bool on) {
  if (on) {
    showImage(image_);
    hideImage(imagePressed_);
    hideImage(imageDisabled_);
    setCurrentState(STATE_NORMAL);
  } else {
    setVisible(false);
    removeChild(image_);
    removeChild(imageDisabled_);
    if (imagePressed_) addChild(imagePressed_);
    setCurrentState(STATE_DISABLED);
  }
}

void Button2::enable() {
  show(true);
  if (image_) image_->setColor(1, 1, 1, 1);
  removeChild(imageDisabled_);
  raiseOverlays();
}

void Button2::disableWithColor(const eng::Color& color) {
  setCurrentState(STATE_DISABLED);
  if (image_) image_->setColor(color);
}

void Button2::destroy() {
  // Off their layers before they are forgotten, so an image something else still holds stops
  // drawing.
  for (auto* image : {&image_, &imagePressed_, &imageDisabled_}) {
    if (*image) (*image)->setLayer(nullptr);
    image->reset();
  }
  destroyOverlays();
}

void Button2::bounce(int force) {
  bounceForce_ = force;
  if (Sprite* normal = asSprite(image_)) normal->bounce(force);
  bouncing_ = true;
}

void Button2::autoTransformColor() {
  if (Sprite* normal = asSprite(image_)) normal->autoTransformColor();
  colorCycling_ = true;
}

void Button2::setButtonImage(const std::shared_ptr<DisplayObject>& image) {
  removeChild(image_);
  image_ = image;
  if (image_) addChild(image_);
}

void Button2::setButtonImagePressed(const std::shared_ptr<DisplayObject>& image) {
  removeChild(imagePressed_);
  imagePressed_ = image;
  if (imagePressed_) {
    addChild(imagePressed_);
    imagePressed_->setVisible(false);
  }
}

void Button2::setButtonImageDisabled(const std::shared_ptr<DisplayObject>& image) {
  removeChild(imageDisabled_);
  imageDisabled_ = image;
  if (imageDisabled_) {
    addChild(imageDisabled_);
    imageDisabled_->setVisible(false);
  }
}

void Button2::setSkinResizable(bool on) {
  skinResizable_ = on;
  if (!on) invalidateDisplay();
}

}  // namespace fl
