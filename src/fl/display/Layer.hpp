#pragma once
// The framework's render layer: an engine layer with its own viewport (the view size times the
// global scale in world units, y down, origin at the centre), a scene it belongs to, and a touch
// router created when touch is first enabled.
#include <memory>
#include <optional>
#include <vector>

#include "eng/gfx/Camera.hpp"
#include "eng/gfx/Layer.hpp"
#include "fl/display/DisplayObject.hpp"
#include "fl/display/Resizable.hpp"

namespace fl {

class Scene;
class TouchProcessor;

// A button a layer tells when its last touch is released.
class TouchReleaseListener {
 public:
  virtual ~TouchReleaseListener() = default;
  virtual void touchCancelHandler() = 0;
};

class Layer : public eng::Layer, public DisplayObject, public Resizable {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // Touch disabled, a new viewport of the application's screen and view sizes, then the params.
  void init(const Params& params) override;

  void setScreenSize(std::optional<double> w, std::optional<double> h);
  eng::Vec2 getScreenSize() const { return {screenWidth_.value_or(0), screenHeight_.value_or(0)}; }
  double getScreenWidth() const { return screenWidth_.value_or(0); }
  double getScreenHeight() const { return screenHeight_.value_or(0); }
  void setScreenWidth(double w) { setScreenSize(w, screenHeight_); }
  void setScreenHeight(double h) { setScreenSize(screenWidth_, h); }

  // With custom the world span is (w, h) scaled by the global and device scales (and over the
  // layout fit of a view no class names); otherwise the standard span (base::layoutViewSpan: the
  // view size times the global scale on every named view) whatever w and h are.
  void setViewSize(std::optional<double> w, std::optional<double> h, bool custom = false);
  eng::Vec2 getViewSize() const { return {viewWidth_.value_or(0), viewHeight_.value_or(0)}; }
  double getViewWidth() const { return viewWidth_.value_or(0); }
  double getViewHeight() const { return viewHeight_.value_or(0); }
  void setViewWidth(double w) { setViewSize(w, viewHeight_); }
  void setViewHeight(double h) { setViewSize(viewWidth_, h); }

  // Screen size, then view size: a clipped window whose world units per pixel equal a full layer's.
  void setSize(std::optional<double> w, std::optional<double> h) override { setSize(w, h, false); }
  void setSize(std::optional<double> w, std::optional<double> h, bool custom);
  double getWidth() const override { return KOVOPropUtil::getWidth(); }
  double getHeight() const override { return KOVOPropUtil::getHeight(); }
  double getViewScale() const;
  void setOffset(double x, double y);
  std::optional<eng::Vec2> getOffset() const { return offset_; }

  // The layer itself.
  std::shared_ptr<Layer> getLayer() const override;
  // Layers are not put into layers.
  void setLayer(const std::shared_ptr<Layer>&) override {}

  // Leaves the former scene, joins the new one and moves the touch router along.
  void setScene(const std::shared_ptr<Scene>& scene);
  std::shared_ptr<Scene> getScene() const { return scene_.lock(); }

  // Empties the layer, then puts each element on it (display objects through their setLayer).
  void setProps(const std::vector<std::shared_ptr<eng::Prop>>& props);
  void removeAllProps();

  // The first enabling makes the router and attaches it to the scene.
  void setTouchEnabled(bool on) override;
  const std::shared_ptr<TouchProcessor>& getTouchProcessor() const { return touch_; }
  // Disposes the current router and takes the given one, attached to the layer's scene.
  void setTouchProcessor(std::shared_ptr<TouchProcessor> router);

  // Touches down on this layer (never below 0).
  int touchCount() const { return touchCount_; }
  void addTouch() { ++touchCount_; }
  // One touch fewer; at 0 the registered buttons hear of the release.
  void releaseTouch();

  void addButton(const std::shared_ptr<TouchReleaseListener>& button);
  void onTouchReleased();

  // Leaves the scene, empties the layer, disposes the router.
  void dispose() override;

  // An orthographic camera for this layer (near and far have no effect in 2D).
  std::shared_ptr<eng::Camera> createCamera(bool ortho = true, double near = 1, double far = -1);

  // On downscaled Android phones at global scale 2: scales the layer by the global scale and keeps
  // it centred unless dontAdjLoc.
  void fixScale(bool dontAdjLoc = false);

 private:
  std::optional<double> screenWidth_, screenHeight_;
  std::optional<double> viewWidth_, viewHeight_;
  std::optional<eng::Vec2> offset_;
  std::weak_ptr<Scene> scene_;
  std::shared_ptr<TouchProcessor> touch_;
  int touchCount_ = 0;
  std::vector<std::weak_ptr<TouchReleaseListener>> buttons_;
};

}  // namespace fl
