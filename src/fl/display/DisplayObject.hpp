#pragma once
// The base of every visible thing: an engine prop with a listener list, a name, a layer, a parent
// display object and a touch-enabled flag, configured through parameter tables. Made with
// fl::make<T>(params), always owned by shared pointers.
#include <memory>
#include <optional>
#include <string>

#include "fl/event/EventDispatcher.hpp"
#include "fl/util/KOVOPropUtil.hpp"
#include "fl/util/Params.hpp"
#include "fl/util/PropertyRegistry.hpp"

namespace fl {

class Layer;

class DisplayObject : public KOVOPropUtil, public EventDispatcher, public PropertyObject {
 public:
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  // Touch enabled, then the parameter table ("texture" first).
  virtual void init(const Params& params);
  void copyParams(const Params& params);

  void setName(std::optional<std::string> name) { name_ = std::move(name); }
  const std::optional<std::string>& getName() const { return name_; }

  std::shared_ptr<DisplayObject> getParent() const { return parent_.lock(); }
  // Leaves a former parent group, links the engine parent, joins a new parent group.
  virtual void setParent(const std::shared_ptr<DisplayObject>& parent);
  // 1 plus the parent's nest level.
  int getNestLevel() const;

  // Out of the former layer, into the new one (none: out); the same layer again does nothing.
  virtual void setLayer(const std::shared_ptr<Layer>& layer);
  virtual std::shared_ptr<Layer> getLayer() const { return layer_.lock(); }

  virtual void setTouchEnabled(bool on) { touchEnabled_ = on; }
  virtual bool isTouchEnabled() const { return touchEnabled_; }

  // Leaves its parent group, then its layer.
  virtual void dispose();

  // Whether a corner of the other object's box (moved to its world place) lies inside this one.
  bool hitTestObject(const DisplayObject& other) const;
  // A window point through the object's layer (required: raises without one).
  virtual bool hitTestScreen(double x, double y, double z = 0) const;
  virtual bool hitTestWorld(double x, double y, double z = 0) const;

  // Multiplies the current scale.
  void setScale(double sx, double sy);
  void flipHorizontal();
  void flipVertical();

  // Groups pass these on to their children.
  virtual void setVisible(bool on) { eng::Prop::setVisible(on); }
  virtual void setPriority(std::optional<int> p) { eng::Prop::setPriority(p); }
  std::optional<int> getPriority() const { return priority(); }

  virtual bool isGroup() const { return false; }

  // Drawn past the view or its board by design (a background, a planet, a comet): the layout
  // audit lets it, and everything inside it, be.
  void setMayOverflow(bool on) { mayOverflow_ = on; }
  // Its own mark or a parent's.
  bool mayOverflow() const;

  std::shared_ptr<DisplayObject> self() {
    return std::dynamic_pointer_cast<DisplayObject>(shared_from_this());
  }
  std::shared_ptr<const DisplayObject> self() const {
    return std::dynamic_pointer_cast<const DisplayObject>(shared_from_this());
  }

 protected:
  std::weak_ptr<Layer> layer_;

 private:
  std::optional<std::string> name_;
  std::weak_ptr<DisplayObject> parent_;
  bool touchEnabled_ = false;
  bool mayOverflow_ = false;
};

// A "layer" parameter value: a framework layer, or none.
std::shared_ptr<Layer> layerFromParam(const std::any& value);
// A "parent" parameter value: a display object or a group (others pass it as a DisplayObject), or
// none.
std::shared_ptr<DisplayObject> parentFromParam(const std::any& value);

}  // namespace fl
