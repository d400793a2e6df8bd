#pragma once
// The utilities that act on display objects and layers: touch points in layer units, safe
// disposal, the timed move every piece movement rests on, and the background cover scaling.
#include <functional>
#include <memory>
#include <optional>

#include "eng/core/Ease.hpp"
#include "eng/gfx/Layer.hpp"
#include "eng/gfx/Prop.hpp"
#include "fl/display/Animation.hpp"

namespace shell {

// A touch point in screen pixels (y down) as view pixels from the centre, divided by the layer's
// own scale (1 without a layer).
double convertTouchPosX(double x, const std::shared_ptr<eng::Prop>& layer = nullptr);
double convertTouchPosY(double y, const std::shared_ptr<eng::Prop>& layer = nullptr);

// Nothing for null; the object's own dispose when it has one; otherwise out of its layer.
template <typename T>
void safeDestroy(const std::shared_ptr<T>& obj) {
  if (!obj) return;
  if constexpr (requires { obj->dispose(); }) {
    obj->dispose();
  } else if (auto layer = obj->layer()) {
    if constexpr (requires { obj->setLayer(nullptr); })
      obj->setLayer(nullptr);
    else
      layer->removeProp(obj);
  }
}

// Seconds a move over `distance` takes at `speed` (seconds per iPhoneAdjust(400) units), rounded
// half up to hundredths.
double moveDuration(double distance, double speed);

// Moves obj by the offset to (desX, desY) taken now, after `delay` seconds when above 0, over
// moveDuration; onCompleteFunc runs at the end. The animation releases itself when done.
// Null obj: nothing, no animation.
std::shared_ptr<fl::Animation> moveTo(const std::shared_ptr<eng::Prop>& obj, double desX,
                                      double desY, double speed, double delay,
                                      std::function<void()> onCompleteFunc = {},
                                      std::optional<eng::Ease> easyType = {});

// Multiplies the sprite's scale uniformly so that it covers the view (halved on the 2x-downscaled
// devices, whose global scale is 2).
void scaleBackgroundToViewSize(const std::shared_ptr<eng::Prop>& background);
// Grows a picture sized to cover the layout class's view, about its place, so that it covers a
// view no class names as well (base::layoutCoverScale; nothing changes on a named view).
void coverFittedView(const std::shared_ptr<eng::Prop>& background);

}  // namespace shell
