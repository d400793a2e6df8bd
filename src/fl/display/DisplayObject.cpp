/*
 * Turns parameter tables into setter calls and keeps an object's links to its parent and layer in
 * step with the other side. init and copyParams feed a table through the registry, whose entries
 * call the ordinary setters, so virtual ones reach a derived class's override. Parent and layer
 * are held weakly here, while a group's list holds its children strongly. setParent and the
 * group's addChild and removeChild call one another, and the exchange ends when a side finds the
 * change already made.
 */
#include "fl/display/DisplayObject.hpp"

#include "fl/display/Group.hpp"
#include "fl/display/Layer.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ParamValues.hpp"
#include "fl/util/PropertyUtil.hpp"

namespace fl {

std::shared_ptr<Layer> layerFromParam(const std::any& value) {
  // An empty value and an explicit nullptr both mean none, so a table can take an object out of
  // its layer.
  if (!value.has_value() || std::any_cast<std::nullptr_t>(&value)) return nullptr;
  if (const auto* layer = std::any_cast<std::shared_ptr<Layer>>(&value)) return *layer;
  throw ProgrammingError("wrong value type for \"layer\"");
}

std::shared_ptr<DisplayObject> parentFromParam(const std::any& value) {
  if (!value.has_value() || std::any_cast<std::nullptr_t>(&value)) return nullptr;
  if (const auto* object = std::any_cast<std::shared_ptr<DisplayObject>>(&value)) return *object;
  // any_cast matches the exact stored type and does not convert to a base, so a stored Group
  // pointer needs its own test.
  if (const auto* group = std::any_cast<std::shared_ptr<Group>>(&value)) return *group;
  throw ProgrammingError("wrong value type for \"parent\"");
}

const PropertyRegistry& DisplayObject::registry() {
  // Built once, on first use. Derived registries keep its address as their base, so it has to live
  // as long as they do.
  static const PropertyRegistry r = [] {
    using D = DisplayObject;
    using Numbers = const std::vector<double>&;
    PropertyRegistry reg;
    addValueSetter<D, std::optional<std::string>>(reg, "name",
                                                  [](D& d, auto v) { d.setName(std::move(v)); });
    reg.addSetterFunction<D>("setLayer",
                             [](D& d, const std::any& v) { d.setLayer(layerFromParam(v)); });
    reg.addSetterFunction<D>("setParent",
                             [](D& d, const std::any& v) { d.setParent(parentFromParam(v)); });
    addNumbersSetter<D>(reg, "loc", 2, [](D& d, Numbers n) {
      // Two numbers leave z as it is; a third replaces it.
      d.setLoc(n[0], n[1], numberAt(n, 2).value_or(d.loc().z));
    });
    addNumbersSetter<D>(reg, "pos", 2, [](D& d, Numbers n) { d.setPos(n[0], n[1]); });
    addNumbersSetter<D>(reg, "pivot", 2, [](D& d, Numbers n) { d.setPivot(n[0], n[1]); });
    addNumbersSetter<D>(reg, "scl", 2, [](D& d, Numbers n) {
      d.setScl(n[0], n[1], numberAt(n, 2).value_or(d.scl().z));
    });
    addNumbersSetter<D>(reg, "scale", 2, [](D& d, Numbers n) { d.setScale(n[0], n[1]); });
    addNumbersSetter<D>(reg, "rot", 1, [](D& d, Numbers n) {
      // Two numbers are treated like one: n[1] counts only when all three are given.
      if (n.size() >= 3) {
        d.setRot(n[0], n[1], n[2]);
      } else {
        d.setRot(n[0]);
      }
    });
    addNumbersSetter<D>(reg, "color", 3, [](D& d, Numbers n) {
      d.setColor(n[0], n[1], n[2], numberAt(n, 3).value_or(1));
    });
    addValueSetter<D, bool>(reg, "visible", [](D& d, bool v) { d.setVisible(v); });
    addValueSetter<D, std::optional<int>>(reg, "priority", [](D& d, auto p) { d.setPriority(p); });
    addValueSetter<D, int>(reg, "index", [](D& d, int i) { d.setIndex(i); });
    addValueSetter<D, bool>(reg, "touchEnabled", [](D& d, bool on) { d.setTouchEnabled(on); });
    addValueSetter<D, double>(reg, "alpha", [](D& d, double v) { d.setAlpha(v); });
    addValueSetter<D, double>(reg, "left", [](D& d, double v) { d.setLeft(v); });
    addValueSetter<D, double>(reg, "right", [](D& d, double v) { d.setRight(v); });
    addValueSetter<D, double>(reg, "top", [](D& d, double v) { d.setTop(v); });
    addValueSetter<D, double>(reg, "bottom", [](D& d, double v) { d.setBottom(v); });
    addValueSetter<D, double>(reg, "posZ", [](D& d, double v) { d.setPosZ(v); });
    return reg;
  }();
  return r;
}

void DisplayObject::init(const Params& params) {
  // Set before the table is applied, so that a "touchEnabled" entry there has the last word.
  touchEnabled_ = true;
  copyParams(params);
}

void DisplayObject::copyParams(const Params& params) {
  PropertyUtil::setProperties(*this, params, true);
}

void DisplayObject::setParent(const std::shared_ptr<DisplayObject>& parent) {
  auto current = parent_.lock();
  if (current == parent) return;
  // Held for the whole move, because the former group's list may own the only other reference and
  // removeChild erases it.
  auto me = self();
  if (current && current->isGroup()) {
    std::static_pointer_cast<Group>(current)->removeChild(me);
    if (parent_.lock() == parent) return;  // the group's removal already relinked it
  }
  if (!eng::Prop::setParent(parent)) return;  // a link that would close a cycle
  // Written only after the engine accepts the link, and before addChild, whose own setParent call
  // then finds the parent unchanged and returns.
  parent_ = parent;
  if (parent && parent->isGroup()) std::static_pointer_cast<Group>(parent)->addChild(me);
}

int DisplayObject::getNestLevel() const {
  auto parent = getParent();
  return parent ? parent->getNestLevel() + 1 : 1;
}

void DisplayObject::setLayer(const std::shared_ptr<Layer>& layer) {
  auto current = layer_.lock();
  if (current == layer) return;
  auto me = shared_from_this();
  // Leaves the old layer before the new one is recorded and entered, so the object is not in two
  // at once.
  if (current) current->removeProp(me);
  layer_ = layer;
  if (layer) layer->insertProp(me);
}

void DisplayObject::dispose() {
  auto parent = getParent();
  if (parent && parent->isGroup()) std::static_pointer_cast<Group>(parent)->removeChild(self());
  // For an object placed in a layer without a group. If the group's removal has already cleared
  // the layer, this returns at once.
  setLayer(nullptr);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  auto world = other.getWorldLoc();
  // World minus local location is the shift that carries the other box's edges to world
  // coordinates: loc x 10 and world x 110 give dx = 100, so a left edge of 5 is tested at 105.
  double dx = world.x - other.loc().x;
  double dy = world.y - other.loc().y;
  double l = other.getLeft() + dx, t = other.getTop() + dy;
  double r = other.getRight() + dx, b = other.getBottom() + dy;
  return inside(l, t) || inside(r, t) || inside(l, b) || inside(r, b);
}

bool DisplayObject::hitTestScreen(double x, double y, double z) const {
  auto layer = getLayer();
  if (!layer) throw ProgrammingError("hitTestScreen needs a layer");
  auto world = layer->wndToWorld(x, y);
  // A window point that the layer cannot map counts as a miss.
  return world && hitTestWorld(world->x, world->y, z);
}

bool DisplayObject::hitTestWorld(double x, double y, double) const {
  return inside(x, y);
}

void DisplayObject::setScale(double sx, double sy) {
  // Relative to the present scale, so repeated calls compound: an x scale of 2 and then
  // setScale(3, 1) give 6.
  setScl(scl().x * sx, scl().y * sy);
}

void DisplayObject::flipHorizontal() {
  setScl(-scl().x, scl().y);
}

void DisplayObject::flipVertical() {
  setScl(scl().x, -scl().y);
}

bool DisplayObject::mayOverflow() const {
  for (const DisplayObject* o = this; o; o = o->parent_.lock().get())
    if (o->mayOverflow_) return true;
  return false;
}

}  // namespace fl
