#pragma once
// A container of display objects. A group is never in a layer itself: it hands its layer to its
// children, so it is neither drawn nor hit; touches reach it by bubbling from a child.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fl/display/DisplayObject.hpp"
#include "fl/display/Resizable.hpp"

namespace fl {

class Group : public DisplayObject, public Resizable {
 public:
  using Children = std::vector<std::shared_ptr<DisplayObject>>;
  static const PropertyRegistry& registry();
  const PropertyRegistry& propertyRegistry() const override { return registry(); }

  void init(const Params& params) override;

  // (0, 0) to (width, height).
  std::optional<eng::Rect> getBounds() const override;
  double getWidth() const override { return width_; }
  double getHeight() const override { return height_; }
  // Stores the size (a missing side keeps its value).
  void setSize(std::optional<double> w, std::optional<double> h) override;
  void setSize(double w, double h) { setSize(std::optional(w), std::optional(h)); }
  // The largest right and bottom edges of the children, each at least 0.
  void resizeForChildren();

  void setVisible(bool on) override;
  void setPriority(std::optional<int> p) override;

  const Children& getChildren() const { return children_; }
  size_t getNumChildren() const { return children_.size(); }
  // 1-based; null outside the list.
  std::shared_ptr<DisplayObject> getChildAt(int i) const;
  void setChildren(const Children& children);
  // Depth first, the child before its descendants.
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
  // False when already a child.
  virtual bool addChild(const std::shared_ptr<DisplayObject>& child);
  void addChildren(const Children& children);
  // False when not a child.
  virtual bool removeChild(const std::shared_ptr<DisplayObject>& child);
  void removeChildAt(int i);
  void removeChildren();

  // Records the layer and moves every child into it.
  void setLayer(const std::shared_ptr<Layer>& layer) override;
  // Leaves its parent and layer (taking the children out of the layer), then disposes each child.
  void dispose() override;
  bool isGroup() const override { return true; }

  bool hitTestScreen(double x, double y, double z = 0) const override;
  bool hitTestWorld(double x, double y, double z = 0) const override;

 private:
  Children children_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace fl
