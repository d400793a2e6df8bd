/*
 * Holds a node's placement, colour and deck entry, and combines them with its parent chain to tell
 * where and how it appears. World transforms and colours are worked out afresh on each call by
 * walking up the parents, so nothing has to be invalidated when an ancestor changes. Hit tests
 * take the world point back into model space and compare it with the bounds there. The timed
 * changes all go through tween, which turns them into attribute channels of one AttrTween.
 */
#include "eng/gfx/Prop.hpp"

#include <cmath>
#include <vector>

#include "eng/gfx/AttrTween.hpp"
#include "eng/gfx/Layer.hpp"

namespace eng {

int Prop::index() const {
  // The small addition absorbs rounding left by eased steps: 2.9999999995 counts as entry 3, while
  // 2.7 is still entry 2.
  return static_cast<int>(std::floor(index_ + 1e-9));
}

bool Prop::setParent(const std::shared_ptr<Prop>& parent) {
  // Starts at the new parent itself, so linking a prop to itself is refused too. The recursive
  // world transform and colour rely on this check, as a cycle would never end.
  for (auto p = parent; p; p = p->parent()) {
    if (p.get() == this) return false;
  }
  parent_ = parent;
  return true;
}

void Prop::setPriority(std::optional<int> p) {
  if (p == priority_) return;
  priority_ = p;
  // The layer's indices stay valid, so only the sort is due again, not a rebuild.
  if (auto layer = layer_.lock()) layer->orderUnsorted_ = true;
}

Affine Prop::localTransform() const {
  // Read right to left: the pivot goes to the origin, then scale, rotation and location apply, so
  // the pivot lands on loc. With loc (100, 50), pivot (10, 0), scale 2 and no rotation, the point
  // (15, 0) becomes (5, 0), (10, 0) and then (110, 50).
  return Affine::translate(loc_.x, loc_.y) * Affine::rotate(rot_.z) *
         Affine::scale(scl_.x, scl_.y) * Affine::translate(-pivot_.x, -pivot_.y);
}

Affine Prop::worldTransform() const {
  auto p = parent();
  return p ? p->worldTransform() * localTransform() : localTransform();
}

Color Prop::worldColor() const {
  auto p = parent();
  return p ? p->worldColor() * color_ : color_;
}

Vec3 Prop::getWorldLoc() const {
  // The pivot is the model point that lands on loc, so mapping it gives loc as seen through the
  // parents. Depth is a plain sum along the chain, untouched by any parent's scale or rotation.
  Vec2 xy = modelToWorld(pivot_.x, pivot_.y);
  double z = loc_.z;
  for (auto p = parent(); p; p = p->parent())
    z += p->loc_.z;
  return {xy.x, xy.y, z};
}

Vec2 Prop::modelToWorld(double x, double y) const {
  return worldTransform().apply(x, y);
}

std::optional<Vec2> Prop::worldToModel(double x, double y) const {
  auto inv = worldTransform().inverse();
  if (!inv) return std::nullopt;
  return inv->apply(x, y);
}

std::optional<Rect> Prop::getBounds() const {
  // The override wins over the deck and works without one, which lets a prop with no deck be hit.
  if (boundsOverride_) return boundsOverride_;
  if (!deck_) return std::nullopt;
  return deck_->bounds(index());
}

bool Prop::inside(double x, double y) const {
  auto bounds = getBounds();
  if (!bounds) return false;
  auto model = worldToModel(x, y);
  if (!model) return false;
  // A small tolerance keeps edge points inside despite rounding in the inverse.
  constexpr double eps = 1e-9;
  // An override may have its edges swapped, and the comparisons below need each minimum under its
  // maximum.
  Rect b = bounds->normalized();
  return model->x >= b.xMin - eps && model->x <= b.xMax + eps && model->y >= b.yMin - eps &&
         model->y <= b.yMax + eps;
}

void Prop::drawContent(const Color& color, DrawSink& sink) const {
  if (deck_) deck_->draw(index(), color, sink);
}

double Prop::getAttr(Attr attr) const {
  switch (attr) {
    case Attr::LOC_X:
      return loc_.x;
    case Attr::LOC_Y:
      return loc_.y;
    case Attr::LOC_Z:
      return loc_.z;
    case Attr::SCL_X:
      return scl_.x;
    case Attr::SCL_Y:
      return scl_.y;
    case Attr::SCL_Z:
      return scl_.z;
    case Attr::ROT_X:
      return rot_.x;
    case Attr::ROT_Y:
      return rot_.y;
    case Attr::ROT_Z:
      return rot_.z;
    case Attr::COL_R:
      return color_.r;
    case Attr::COL_G:
      return color_.g;
    case Attr::COL_B:
      return color_.b;
    case Attr::COL_A:
      return color_.a;
    case Attr::INDEX:
      // The raw value, not the floored entry index() gives, so increments smaller than 1 can add
      // up from one step to the next.
      return index_;
  }
  return 0;
}

void Prop::setAttr(Attr attr, double v) {
  switch (attr) {
    case Attr::LOC_X:
      loc_.x = v;
      break;
    case Attr::LOC_Y:
      loc_.y = v;
      break;
    case Attr::LOC_Z:
      loc_.z = v;
      break;
    case Attr::SCL_X:
      scl_.x = v;
      break;
    case Attr::SCL_Y:
      scl_.y = v;
      break;
    case Attr::SCL_Z:
      scl_.z = v;
      break;
    case Attr::ROT_X:
      rot_.x = v;
      break;
    case Attr::ROT_Y:
      rot_.y = v;
      break;
    case Attr::ROT_Z:
      rot_.z = v;
      break;
    case Attr::COL_R:
      color_.r = v;
      break;
    case Attr::COL_G:
      color_.g = v;
      break;
    case Attr::COL_B:
      color_.b = v;
      break;
    case Attr::COL_A:
      color_.a = v;
      break;
    case Attr::INDEX:
      index_ = v;
      break;
  }
}

std::shared_ptr<EaseAction> Prop::tween(AttrValues values, bool seek, double seconds, Ease ease) {
  // The values are copied because an initializer_list does not own its elements: they may be gone
  // once the caller's statement ends, while the action runs on.
  std::vector<AttrTween::Channel> channels;
  for (auto& [attr, v] : values)
    channels.push_back({attr, v});
  // The action is given a weak pointer, which is empty unless a shared_ptr owns the prop.
  auto action =
      std::make_shared<AttrTween>(weak_from_this(), std::move(channels), seek, seconds, ease);
  action->start();
  return action;
}

std::shared_ptr<EaseAction> Prop::moveAttrs(AttrValues deltas, double seconds, Ease ease) {
  return tween(deltas, false, seconds, ease);
}
std::shared_ptr<EaseAction> Prop::seekAttrs(AttrValues targets, double seconds, Ease ease) {
  return tween(targets, true, seconds, ease);
}
std::shared_ptr<EaseAction> Prop::moveAttr(Attr a, double delta, double seconds, Ease e) {
  return tween({{a, delta}}, false, seconds, e);
}
std::shared_ptr<EaseAction> Prop::seekAttr(Attr a, double target, double seconds, Ease e) {
  return tween({{a, target}}, true, seconds, e);
}
std::shared_ptr<EaseAction> Prop::moveLoc(double dx, double dy, double seconds, Ease e) {
  return tween({{Attr::LOC_X, dx}, {Attr::LOC_Y, dy}}, false, seconds, e);
}
std::shared_ptr<EaseAction> Prop::seekLoc(double x, double y, double seconds, Ease e) {
  return tween({{Attr::LOC_X, x}, {Attr::LOC_Y, y}}, true, seconds, e);
}
std::shared_ptr<EaseAction> Prop::moveScl(double dx, double dy, double seconds, Ease e) {
  // The deltas are added to the scale, not multiplied: from 1, a dx of 0.5 ends at 1.5.
  return tween({{Attr::SCL_X, dx}, {Attr::SCL_Y, dy}}, false, seconds, e);
}
std::shared_ptr<EaseAction> Prop::seekScl(double x, double y, double seconds, Ease e) {
  return tween({{Attr::SCL_X, x}, {Attr::SCL_Y, y}}, true, seconds, e);
}
std::shared_ptr<EaseAction> Prop::moveRot(double deg, double seconds, Ease e) {
  return tween({{Attr::ROT_Z, deg}}, false, seconds, e);
}
std::shared_ptr<EaseAction> Prop::seekRot(double deg, double seconds, Ease e) {
  return tween({{Attr::ROT_Z, deg}}, true, seconds, e);
}
std::shared_ptr<EaseAction> Prop::moveColor(const Color& d, double seconds, Ease e) {
  // Alpha is a delta like the rest, so d.a must be 0 for the opacity to stay as it is.
  return tween({{Attr::COL_R, d.r}, {Attr::COL_G, d.g}, {Attr::COL_B, d.b}, {Attr::COL_A, d.a}},
               false, seconds, e);
}
std::shared_ptr<EaseAction> Prop::seekColor(const Color& t, double seconds, Ease e) {
  return tween({{Attr::COL_R, t.r}, {Attr::COL_G, t.g}, {Attr::COL_B, t.b}, {Attr::COL_A, t.a}},
               true, seconds, e);
}

}  // namespace eng
