/*
 * Sets up an engine layer's viewport and manages its scene, its props and its touch routing. init
 * creates the viewport first, because the size setters write into it, and applies the parameter
 * table last. The touch processor is made when touch is first enabled and listens to the layer's
 * scene, so setScene passes it the new source.
 */
#include "fl/display/Layer.hpp"

#include "base/DeviceFamily.hpp"
#include "base/WLP.hpp"
#include "fl/core/Application.hpp"
#include "fl/core/FlContext.hpp"
#include "fl/display/Scene.hpp"
#include "fl/display/TouchProcessor.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ParamValues.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {

const PropertyRegistry& Layer::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    reg.addSetterFunction<Layer>("setScene", [](Layer& l, const std::any& v) {
      if (!v.has_value() || std::any_cast<std::nullptr_t>(&v)) return l.setScene(nullptr);
      l.setScene(valueAs<std::shared_ptr<Scene>>(v, "scene"));
    });
    using Numbers = const std::vector<double>&;
    addNumbersSetter<Layer>(reg, "screenSize", 2,
                            [](Layer& l, Numbers n) { l.setScreenSize(n[0], n[1]); });
    addNumbersSetter<Layer>(reg, "viewSize", 2,
                            [](Layer& l, Numbers n) { l.setViewSize(n[0], n[1]); });
    addNumbersSetter<Layer>(reg, "size", 2, [](Layer& l, Numbers n) { l.setSize(n[0], n[1]); });
    addNumbersSetter<Layer>(reg, "offset", 2, [](Layer& l, Numbers n) { l.setOffset(n[0], n[1]); });
    return reg;
  }();
  return r;
}

void Layer::init(const Params& params) {
  // Calls the base version, so touch begins off and no processor is involved. A "touchEnabled"
  // entry in the table goes through the override below.
  DisplayObject::setTouchEnabled(false);
  setViewport(std::make_shared<eng::Viewport>());
  const Application& app = application();
  setScreenSize(app.screenWidth, app.screenHeight);
  setViewSize(app.viewWidth, app.viewHeight);
  copyParams(params);
}

void Layer::setScreenSize(std::optional<double> w, std::optional<double> h) {
  screenWidth_ = w;
  screenHeight_ = h;
  // The stored values change in any case, but the viewport keeps its size unless both sides are
  // given.
  if (w && h) {
    viewport()->width = *w;
    viewport()->height = *h;
  }
}

void Layer::setViewSize(std::optional<double> w, std::optional<double> h, bool custom) {
  viewWidth_ = w;
  viewHeight_ = h;
  if (!w || !h) return;
  // A view no device class names shows the layout class's world fitted to it
  // (base::layoutViewSpan), so a clipped window's pixels hold as few world units as a full layer's.
  if (custom) {
    // For w = 320, a global scale of 2, a WLP scale of 1 and a fit of 1.25, spanX is 320 * 2 * 1 /
    // 1.25 = 512.
    const double fit = base::layoutViewScale();
    viewport()->spanX = *w * base::GLOBAL_SCALE_X() * base::WLP::getScaleX() / fit;
    viewport()->spanY = -(*h * base::GLOBAL_SCALE_Y() * base::WLP::getScaleY() / fit);
  } else {
    // Here w and h only have to be present; the span itself does not depend on them. As in the
    // custom case, the y span is negated, so the axis runs the same way in both.
    const base::ViewOffset span = base::layoutViewSpan();
    viewport()->spanX = span.x;
    viewport()->spanY = -span.y;
  }
}

void Layer::setSize(std::optional<double> w, std::optional<double> h, bool custom) {
  setScreenSize(w, h);
  setViewSize(w, h, custom);
}

double Layer::getViewScale() const {
  // A 640 wide screen over a 320 wide view gives 2. A view width of 0 gives 0 and avoids the
  // division.
  return getViewWidth() != 0 ? getScreenWidth() / getViewWidth() : 0;
}

void Layer::setOffset(double x, double y) {
  offset_ = eng::Vec2{x, y};
  viewport()->offsetX = x;
  viewport()->offsetY = y;
}

std::shared_ptr<Layer> Layer::getLayer() const {
  // A layer counts as its own layer, so the inherited hitTestScreen maps the point through it. The
  // methods below also use this as the typed shared pointer to themselves.
  return std::const_pointer_cast<Layer>(std::dynamic_pointer_cast<const Layer>(shared_from_this()));
}

void Layer::setScene(const std::shared_ptr<Scene>& scene) {
  auto former = scene_.lock();
  if (former == scene) return;
  auto me = getLayer();
  // Recorded first: the scenes' own add and remove see the move as done and do not call back.
  scene_ = scene;
  if (former) former->removeChild(me);
  if (scene) scene->addChild(me);
  if (touch_) touch_->setEventSource(scene);
}

void Layer::removeAllProps() {
  for (const auto& prop : sortedProps()) {
    // A display object must leave through its own setLayer, which clears its link and then calls
    // removeProp. Calling removeProp directly would leave it pointing at this layer.
    if (auto* object = dynamic_cast<DisplayObject*>(prop.get())) {
      object->setLayer(nullptr);
    } else {
      removeProp(prop);
    }
  }
}

void Layer::setProps(const std::vector<std::shared_ptr<eng::Prop>>& props) {
  removeAllProps();
  auto me = getLayer();
  for (const auto& prop : props) {
    if (auto* object = dynamic_cast<DisplayObject*>(prop.get())) {
      // setLayer also takes the object out of any other layer it was in, which insertProp alone
      // would not record.
      object->setLayer(me);
    } else {
      insertProp(prop);
    }
  }
}

void Layer::setTouchEnabled(bool on) {
  if (on == isTouchEnabled()) return;
  DisplayObject::setTouchEnabled(on);
  // The processor is made once; switching touch off only disables it, and switching on again
  // reuses it.
  if (on && !touch_) {
    touch_ = std::make_shared<TouchProcessor>(getLayer());
    touch_->setEventSource(getScene());
  }
  if (touch_) touch_->setEnabled(on);
}

void Layer::setTouchProcessor(std::shared_ptr<TouchProcessor> router) {
  if (touch_) touch_->dispose();
  touch_ = std::move(router);
  if (touch_) touch_->setEventSource(getScene());
}

void Layer::releaseTouch() {
  // Only the last touch to end notifies the buttons: from 2, the first call leaves 1 and does
  // nothing, the second reaches 0. A call at 0 gives -1, which is reset to 0, and notifies again.
  if (--touchCount_ <= 0) {
    touchCount_ = 0;
    onTouchReleased();
  }
}

void Layer::addButton(const std::shared_ptr<TouchReleaseListener>& button) {
  if (!button) return;
  buttons_.push_back(button);
  // A button that already has a layer stays there and is merely registered for the release call.
  if (auto* object = dynamic_cast<DisplayObject*>(button.get()); object && !object->getLayer()) {
    object->setLayer(getLayer());
  }
}

void Layer::onTouchReleased() {
  // Iterates over a copy, so a handler may add buttons without upsetting the loop. Buttons that no
  // longer exist are skipped.
  auto buttons = buttons_;
  for (const auto& weak : buttons) {
    if (auto button = weak.lock()) button->touchCancelHandler();
  }
}

void Layer::dispose() {
  // Leaving the scene first also clears the touch processor's event source, before the processor
  // itself is disposed.
  setScene(nullptr);
  removeAllProps();
  if (touch_) touch_->dispose();
}

std::shared_ptr<eng::Camera> Layer::createCamera(bool, double, double) {
  auto camera = eng::Camera::make();
  setCamera(camera);
  return camera;
}

void Layer::fixScale(bool dontAdjLoc) {
  if (base::GLOBAL_SCALE_X() != 2 || !base::WLP::isAndroidDownscale()) return;
  // Location and size are read before setScale, because the shift below is based on the unscaled
  // values.
  double x = loc().x, y = loc().y;
  double w = getWidth(), h = getHeight();
  setScale(base::GLOBAL_SCALE_X(), base::GLOBAL_SCALE_Y());
  if (!dontAdjLoc) {
    // Moves back by half the growth on each axis: a width of 100 at scale 2 grows by 100, so x
    // drops by 50.
    setLoc(x - (w * base::GLOBAL_SCALE_X() - w) / 2, y - (h * base::GLOBAL_SCALE_Y() - h) / 2);
  }
}

}  // namespace fl
