/*
 * Keeps a set of props, the order they draw in, and the mapping between their world and the
 * window. Insertions, removals and priority changes only raise flags; the order is put right when
 * drawOrder is next asked for. Drawing walks that order forwards, while the point queries walk a
 * copy of it backwards, so the topmost prop is met first. The point queries take world
 * coordinates, so a window point goes through wndToWorld first.
 */
#include "eng/gfx/Layer.hpp"

#include <algorithm>

namespace eng {

Layer::~Layer() {
  for (auto& e : props_)
    e.prop->layer_.reset();
}

void Layer::insertProp(const std::shared_ptr<Prop>& prop) {
  if (!prop || prop.get() == this) return;
  auto current = prop->layer();
  if (current && current.get() != this) current->removeProp(prop);
  auto it =
      std::find_if(props_.begin(), props_.end(), [&](const Entry& e) { return e.prop == prop; });
  uint64_t seq = nextSeq_++;
  orderStale_ = true;
  // A prop already here keeps its slot in props_ and only its number changes, so slot order is not
  // insertion order.
  if (it != props_.end()) {
    it->seq = seq;
  } else {
    props_.push_back({prop, seq});
  }
  // Prop is a virtual base, from which a static cast down to Layer is not allowed.
  // shared_from_this also needs the layer to be owned by a shared_ptr.
  prop->layer_ = std::dynamic_pointer_cast<Layer>(shared_from_this());
  prop->layerSeq_ = seq;
}

void Layer::removeProp(const std::shared_ptr<Prop>& prop) {
  auto it =
      std::find_if(props_.begin(), props_.end(), [&](const Entry& e) { return e.prop == prop; });
  if (it == props_.end()) return;
  it->prop->layer_.reset();
  props_.erase(it);
  orderStale_ = true;
}

void Layer::clear() {
  for (auto& e : props_)
    e.prop->layer_.reset();
  props_.clear();
  orderStale_ = true;
}

const std::vector<size_t>& Layer::drawOrder() const {
  // Stale means the indices no longer match props_ and are rebuilt; unsorted means they are valid
  // but perhaps misplaced. Priorities none, 5, 0 inserted in that turn give the order 0, 2, 1.
  if (orderStale_) {
    order_.resize(props_.size());
    for (size_t i = 0; i < order_.size(); ++i)
      order_[i] = i;
    orderStale_ = false;
    orderUnsorted_ = true;
  }
  if (!orderUnsorted_) return order_;
  orderUnsorted_ = false;
  auto below = [this](size_t a, size_t b) {
    const Entry &ea = props_[a], &eb = props_[b];
    int pa = ea.prop->priority().value_or(0), pb = eb.prop->priority().value_or(0);
    return pa != pb ? pa < pb : ea.seq < eb.seq;
  };
  if (!std::is_sorted(order_.begin(), order_.end(), below))
    std::sort(order_.begin(), order_.end(), below);
  return order_;
}

std::vector<std::shared_ptr<Prop>> Layer::sortedProps() const {
  std::vector<std::shared_ptr<Prop>> out;
  out.reserve(props_.size());
  forEachInDrawOrder([&](const std::shared_ptr<Prop>& prop) { out.push_back(prop); });
  return out;
}

std::vector<std::shared_ptr<Prop>> Layer::propListForPoint(double x, double y) const {
  auto sorted = sortedProps();
  std::vector<std::shared_ptr<Prop>> hits;
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    if ((*it)->visible() && (*it)->inside(x, y)) hits.push_back(*it);
  }
  return hits;
}

std::shared_ptr<Prop> Layer::propForPoint(double x, double y) const {
  auto sorted = sortedProps();
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    if ((*it)->visible() && (*it)->inside(x, y)) return *it;
  }
  return nullptr;
}

Affine Layer::worldToWndTransform() const {
  Affine view = viewport_ ? viewport_->transform() : Affine{};
  Affine cam;
  if (camera_) {
    if (auto inv = camera_->worldTransform().inverse())
      cam = *inv;
    else
      cam = Affine::scale(0, 0);
  }
  // Applied right to left: camera, then viewport, then the layer's own transform.
  return worldTransform() * view * cam;
}

Vec2 Layer::worldToWnd(double x, double y) const {
  return worldToWndTransform().apply(x, y);
}

std::optional<Vec2> Layer::wndToWorld(double x, double y) const {
  auto inv = worldToWndTransform().inverse();
  if (!inv) return std::nullopt;
  return inv->apply(x, y);
}

std::optional<Rect> Layer::getBounds() const {
  if (!viewport_) return std::nullopt;
  return Rect{0, 0, viewport_->width, viewport_->height};
}

Rect Layer::clipRect() const {
  auto b = getBounds();
  return worldTransform().applyBounds(b.value_or(Rect{}));
}

}  // namespace eng
