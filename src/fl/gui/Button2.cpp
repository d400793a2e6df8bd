#include "fl/gui/Button2.hpp"

#include <cstdlib>

#include "base/Geometry.hpp"
#include "base/WLP.hpp"
#include "eng/core/Engine.hpp"
#include "fl/display/Layer.hpp"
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

double numberParam(const Params& params, const char* key) {
  const std::any* v = params.find(key);
  return v && v->has_value() ? valueAs<double>(*v, key) : 0;
}

}  // namespace

void Button2::init(const Params& params) {
  Component::init(Params{});
  if (const std::any* v = params.find("autoPlayButtonSound"); v && v->has_value())
    autoSound_ = valueAs<bool>(*v, "autoPlayButtonSound");
  setCurrentState(STATE_NORMAL);
  if (const std::any* v = params.find("layer"); v && v->has_value()) {
    if (auto layer = layerFromParam(*v)) {
      setLayer(layer);
      layer->setTouchEnabled(true);
    }
  }
  image_ = imageParam(params, "image");
  if (image_)
    setSize(image_->getWidth() * GLOBAL_SCALE_X(), image_->getHeight() * GLOBAL_SCALE_Y());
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
    hide(image_);
    show(imageDisabled_);
  }
  setPos(numberParam(params, "x"), numberParam(params, "y"));
  if (const std::any* v = params.find("onClick"); v && v->has_value())
    setOnClick(std::any_cast<Delegate>(*v));
  themeName_ = "Button";  // after the theme was taken: the button keeps the empty one
}

void Button2::show(const std::shared_ptr<DisplayObject>& image) {
  if (!image) return;
  addChild(image);
  image->setVisible(true);
}

void Button2::hide(const std::shared_ptr<DisplayObject>& image) {
  if (!image) return;
  removeChild(image);
  image->setVisible(false);
}

void Button2::raiseOverlays() {
  for (const auto& overlay : overlays_) {
    const auto priority = overlay->getPriority();
    removeChild(overlay);
    addChild(overlay);
    overlay->setPriority(priority);
  }
}

void Button2::doDownButton() {
  if (selected_) return;
  selected_ = true;
  setCurrentState(STATE_SELECTED);
  dispatchEvent(Event::BUTTON_DOWN);
  if (imagePressed_) {
    hide(image_);
    show(imagePressed_);
  }
  hide(imageDisabled_);
  raiseOverlays();
}

void Button2::doUpButton() {
  if (!selected_) return;
  selected_ = false;
  setCurrentState(STATE_NORMAL);
  dispatchEvent(Event::BUTTON_UP);
  show(image_);
  hide(imagePressed_);
  raiseOverlays();
}

void Button2::disable(bool permanent) {
  if (!imageDisabled_) throw ProgrammingError("Button2: disable needs imageDisabled");
  hide(image_);
  show(imageDisabled_);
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
  setSize(getWidth() * sx * GLOBAL_SCALE_X(), getHeight() * sy * GLOBAL_SCALE_Y());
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
  if (container && container->isScrolling()) return;
  if (touching_ && !toggle_) return;
  e.stop();
  if (container) press_ = Press{eng::Engine::get().wallTime(), e.x, e.y};
  touchIndex_ = e.idx;
  touching_ = true;
  if (toggle_ && selected_) {
    if (forceToggle_) return;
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
  if (!getContainer()) {
    click();
    return;
  }
  const bool tap =
      press_ &&
      std::llabs(eng::Engine::get().wallTime() - press_->time) <= kContainerClickSeconds &&
      calcDistance(press_->x, press_->y, e.x, e.y) <= kContainerClickDistance;
  press_.reset();
  if (tap) click();
}

void Button2::touchMoveHandler(Event& event) {
  auto& e = static_cast<RoutedTouchEvent&>(event);
  if (isDisabledState() || touchIndex_ != e.idx) return;
  e.stop();
  if (!touching_ || hitTestWorld(e.x, e.y)) return;
  endPress();
  if (toggle_) return;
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

void Button2::dispose() {
  for (const auto& overlay : overlays_)
    overlay->dispose();
  overlays_.clear();
  Component::dispose();
}

}  // namespace fl
