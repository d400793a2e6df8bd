/*
 * Turns touch points into layer units, runs timed moves and scales backgrounds to cover the view.
 * A move's duration comes from its distance, so objects going different ways at one speed value
 * travel equally fast, up to rounding.
 */
#include "shell/display/DisplayUtils.hpp"

#include <algorithm>
#include <cmath>

#include "base/DeviceFamily.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"

namespace shell {

namespace {
double layerScale(const std::shared_ptr<eng::Prop>& layer, double eng::Vec3::*axis) {
  return layer ? layer->scl().*axis : 1.0;
}
}  // namespace

// The origin moves from the screen's corner to its centre before scaling: on a 640 pixel wide
// screen with a screen scale of 1 and a layer scale of 2, x = 480 gives (480 - 320) / 2 = 80.
double convertTouchPosX(double x, const std::shared_ptr<eng::Prop>& layer) {
  return (x - base::WLP::getScreenWidth() / 2.0) * base::WLP::getScaleX() /
         layerScale(layer, &eng::Vec3::x);
}

double convertTouchPosY(double y, const std::shared_ptr<eng::Prop>& layer) {
  return (y - base::WLP::getScreenHeight() / 2.0) * base::WLP::getScaleY() /
         layerScale(layer, &eng::Vec3::y);
}

double moveDuration(double distance, double speed) {
  double t = distance / base::layoutIPhoneAdjust(400) * speed;
  // If the adjusted 400 is 400, a distance of 250 at speed 0.3 takes 0.1875 s, which rounds to
  // 0.19.
  return std::floor(t * 100 + 0.5) / 100;
}

std::shared_ptr<fl::Animation> moveTo(const std::shared_ptr<eng::Prop>& obj, double desX,
                                      double desY, double speed, double delay,
                                      std::function<void()> onCompleteFunc,
                                      std::optional<eng::Ease> easyType) {
  // The callback does not run in this case, so a chain of moves ends here.
  if (!obj) return nullptr;
  const auto& from = obj->loc();
  double dx = desX - from.x, dy = desY - from.y;
  double seconds = moveDuration(std::hypot(dx, dy), speed);
  auto anim = fl::Animation::make(obj, seconds, easyType);
  if (delay > 0) anim->wait(delay);
  anim->moveLoc(dx, dy).autoRelease();
  auto ctx = std::make_shared<fl::AnimationContext>();
  if (onCompleteFunc)
    ctx->onComplete = [f = std::move(onCompleteFunc)](fl::Animation&, fl::AnimationContext&) {
      f();
    };
  anim->play(ctx);
  return anim;
}

void scaleBackgroundToViewSize(const std::shared_ptr<eng::Prop>& background) {
  if (!background) return;
  auto bounds = background->getBounds().value_or(eng::Rect{});
  double w = std::abs(bounds.width()), h = std::abs(bounds.height());
  const auto& scl = background->scl();
  if (w == 0 || h == 0 || scl.x == 0 || scl.y == 0) return;  // nothing to cover with
  const base::ViewOffset span = base::layoutViewSpan();
  double kx = span.x / (w * scl.x);
  double ky = span.y / (h * scl.y);
  if (base::GLOBAL_SCALE_X() == 2) {
    kx /= 2;
    ky /= 2;
  }
  // The larger factor covers both sides: a 320 x 320 picture in a 640 x 960 view gives 2 and 3,
  // and 2 would leave it too short.
  double k = std::max(kx, ky);
  background->setScl(scl.x * k, scl.y * k);
}

void coverFittedView(const std::shared_ptr<eng::Prop>& background) {
  // The factor multiplies the current scale, so size the picture anew before another call: 1.2
  // applied twice gives 1.44.
  const double k = base::layoutCoverScale();
  if (!background || k == 1) return;
  background->setScl(background->scl().x * k, background->scl().y * k);
}

}  // namespace shell
