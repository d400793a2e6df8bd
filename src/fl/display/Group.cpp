/*
 * Keeps an ordered list of children, owned by shared pointers, and passes visibility, priority,
 * layer and hit tests on to them. Membership is recorded in this list and in the child's parent
 * link: the list changes first, so the call that comes back from DisplayObject::setParent finds
 * nothing left to do. The group notes its layer without entering it, and gives it to children that
 * join and takes it from those that leave.
 */
#include "fl/display/Group.hpp"

#include <algorithm>

#include "fl/display/Layer.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ParamValues.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {

const PropertyRegistry& Group::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&DisplayObject::registry());
    addResizableSetters<Group>(reg);
    // A list of children goes to the setter whole.
    reg.addSetterFunction<Group>("setChildren", [](Group& g, const std::any& v) {
      // A ready Children vector is used as it is; any other value is read as a List and unpacked
      // item by item.
      if (const auto* c = std::any_cast<Children>(&v)) return g.setChildren(*c);
      Children children;
      for (const auto& item : valueAs<List>(v, "children"))
        children.push_back(valueAs<std::shared_ptr<DisplayObject>>(item, "children"));
      g.setChildren(children);
    });
    return reg;
  }();
  return r;
}

void Group::init(const Params& params) {
  setTouchEnabled(true);
  children_.clear();
  width_ = height_ = 0;
  copyParams(params);
}

std::optional<eng::Rect> Group::getBounds() const {
  return eng::Rect{0, 0, width_, height_};
}

void Group::setSize(std::optional<double> w, std::optional<double> h) {
  width_ = w.value_or(width_);
  height_ = h.value_or(height_);
}

void Group::resizeForChildren() {
  // Starting from 0 makes an empty group 0 by 0. Right edges of 40 and 90 give a width of 90.
  double w = 0, h = 0;
  for (const auto& c : children_) {
    w = std::max(w, c->getRight());
    h = std::max(h, c->getBottom());
  }
  setSize(w, h);
}

void Group::setVisible(bool on) {
  DisplayObject::setVisible(on);
  // Overwrites each child's own state, so showing the group also shows a child that was hidden
  // separately.
  for (const auto& c : children_)
    c->setVisible(on);
}

void Group::setPriority(std::optional<int> p) {
  DisplayObject::setPriority(p);
  for (const auto& c : children_)
    c->setPriority(p);
}

std::shared_ptr<DisplayObject> Group::getChildAt(int i) const {
  if (i < 1 || i > static_cast<int>(children_.size())) return nullptr;
  return children_[i - 1];
}

void Group::setChildren(const Children& children) {
  removeChildren();
  addChildren(children);
}

std::shared_ptr<DisplayObject> Group::getChildByName(const std::string& name) const {
  for (const auto& c : children_) {
    // A child without a name matches no string, not even an empty one.
    if (c->getName() == name) return c;
    if (c->isGroup()) {
      if (auto found = std::static_pointer_cast<Group>(c)->getChildByName(name)) return found;
    }
  }
  return nullptr;
}

bool Group::addChild(const std::shared_ptr<DisplayObject>& child) {
  if (!child || std::find(children_.begin(), children_.end(), child) != children_.end()) {
    return false;
  }
  // Listed before setParent, which calls addChild again; that call finds the child and returns
  // false. In the other order the child would be listed twice.
  children_.push_back(child);
  child->setParent(self());
  if (auto layer = getLayer()) child->setLayer(layer);
  return true;
}

void Group::addChildren(const Children& children) {
  for (const auto& c : children)
    addChild(c);
}

bool Group::removeChild(const std::shared_ptr<DisplayObject>& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return false;
  // Erased before setParent(nullptr), whose call back to removeChild then finds nothing and ends
  // there.
  children_.erase(it);
  child->setParent(nullptr);
  // A group without a layer leaves the child's own layer alone.
  if (getLayer()) child->setLayer(nullptr);
  return true;
}

void Group::removeChildAt(int i) {
  if (auto child = getChildAt(i)) removeChild(child);
}

void Group::removeChildren() {
  // removeChild erases from children_, which would break a loop over it. The copy also keeps each
  // child alive during its removal.
  Children copy = children_;
  for (const auto& c : copy)
    removeChild(c);
}

void Group::setLayer(const std::shared_ptr<Layer>& layer) {
  // There is no early return for the same layer, so a repeated call brings back a child that was
  // moved elsewhere.
  layer_ = layer;
  for (const auto& c : children_)
    c->setLayer(layer);
}

void Group::dispose() {
  // The base calls the virtual setLayer(nullptr), which takes the children out of the layer while
  // they are still listed.
  DisplayObject::dispose();
  // Copied because each child's dispose removes it from this list.
  Children copy = children_;
  for (const auto& c : copy)
    c->dispose();
}

bool Group::hitTestScreen(double x, double y, double z) const {
  auto layer = getLayer();
  if (!layer) throw ProgrammingError("hitTestScreen needs a layer");
  for (const auto& c : children_) {
    // DisplayObject::hitTestScreen raises without a layer, so a child that has none is tested by
    // its box, through the group's layer.
    if (c->getLayer()) {
      if (c->hitTestScreen(x, y, z)) return true;
    } else if (auto world = layer->wndToWorld(x, y); world && c->inside(world->x, world->y)) {
      return true;
    }
  }
  return false;
}

bool Group::hitTestWorld(double x, double y, double z) const {
  // Only children count: the group's own size is not tested, and an empty group is never hit.
  for (const auto& c : children_) {
    if (c->hitTestWorld(x, y, z)) return true;
  }
  return false;
}

}  // namespace fl
