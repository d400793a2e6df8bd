/*
 * Computes a stacked arrangement from plain extents and then applies it to a component. `update`
 * turns the layout children into scaled extents, `arrange` picks the axis, and `arrangeAlong`
 * combines the content size with the alignment offsets to get centres. Nothing is written to the
 * parent or its children until the whole arrangement is known. Box size, paddings, gaps, alignment
 * and direction are the state these steps share.
 */
#include "fl/layout/BoxLayout.hpp"

#include <algorithm>
#include <cmath>

#include "fl/display/DisplayObject.hpp"
#include "fl/gui/Component.hpp"
#include "fl/lang/ProgrammingError.hpp"
#include "fl/util/ValueCast.hpp"

namespace fl {
namespace {

// A missing key and an empty value both count as 0.
double paramNumber(const Params& params, const char* key) {
  const std::any* v = params.find(key);
  return v && v->has_value() ? valueAs<double>(*v, key) : 0;
}

}  // namespace

const PropertyRegistry& BoxLayout::registry() {
  static const PropertyRegistry r = [] {
    PropertyRegistry reg(&BaseLayout::registry());
    reg.addSetter("setPadding", &BoxLayout::setPadding);
    reg.addSetter("setAlign", &BoxLayout::setAlign);
    reg.addSetter("setGap", &BoxLayout::setGap);
    reg.addSetter("setDirection", &BoxLayout::setDirection);
    return reg;
  }();
  return r;
}

void BoxLayout::initLayout(const Params& params) {
  // With no `w` or `h` the box is 0 on that axis, and the content alone decides the parent's size
  // there.
  w_ = paramNumber(params, "w");
  h_ = paramNumber(params, "h");
}

void BoxLayout::setPadding(std::optional<double> left, std::optional<double> top,
                           std::optional<double> right, std::optional<double> bottom) {
  paddingLeft_ = left.value_or(paddingLeft_);
  paddingTop_ = top.value_or(paddingTop_);
  paddingRight_ = right.value_or(paddingRight_);
  paddingBottom_ = bottom.value_or(paddingBottom_);
}

void BoxLayout::setAlign(std::optional<std::string> horizontal,
                         std::optional<std::string> vertical) {
  hAlign_ = horizontal.value_or(hAlign_);
  vAlign_ = vertical.value_or(vAlign_);
}

void BoxLayout::setGap(std::optional<double> horizontal, std::optional<double> vertical) {
  hGap_ = horizontal.value_or(hGap_);
  vGap_ = vertical.value_or(vGap_);
}

std::pair<double, double> BoxLayout::contentSize(const std::vector<Item>& items) const {
  // Any direction other than "vertical" is measured as a row here, although `arrange` refuses an
  // unknown one.
  const bool vertical = direction_ == DIRECTION_VERTICAL;
  const double gap = vertical ? vGap_ : hGap_;
  double along = vertical ? paddingTop_ + paddingBottom_ : paddingLeft_ + paddingRight_;
  double across = vertical ? paddingLeft_ + paddingRight_ : paddingTop_ + paddingBottom_;
  for (const Item& item : items) {
    along += vertical ? item.height : item.width;
    across = std::max(across, vertical ? item.width : item.height);
  }
  // Gaps lie between items only: three items of 10 with gap 5 add 30 + 10. The empty check matters
  // because `size() - 1` is unsigned and would wrap to a huge number.
  if (!items.empty()) along += gap * static_cast<double>(items.size() - 1);
  return vertical ? std::pair{across, along} : std::pair{along, across};
}

double BoxLayout::alignOffset(bool vertical, double space, double size) const {
  const std::string& align = vertical ? vAlign_ : hAlign_;
  const double padStart = vertical ? paddingTop_ : paddingLeft_;
  const double padEnd = vertical ? paddingBottom_ : paddingRight_;
  const double diff = space - size;
  if (align == (vertical ? VERTICAL_TOP : HORIZOTAL_LEFT)) return padStart;
  // Both axes spell the centre "center", so one test serves them both. The offset is rounded down
  // to a whole number: space 100 and size 25 without padding give 37, not 37.5.
  if (align == HORIZOTAL_CENTER) return std::floor((diff + padStart - padEnd) / 2);
  if (align == (vertical ? VERTICAL_BOTTOM : HORIZOTAL_RIGHT)) return diff - padEnd;
  // The stacking axis is checked even with no items, the other axis only once an item is placed.
  throw ProgrammingError("Not found direction!");
}

BoxLayout::Arrangement BoxLayout::arrangeAlong(bool vertical,
                                               const std::vector<Item>& items) const {
  auto [cw, ch] = contentSize(items);
  // The box is a minimum: content larger than `w_` or `h_` enlarges the result.
  Arrangement out{std::max(cw, w_), std::max(ch, h_), {}};
  const auto extent = [](const Item& item, bool onY) { return onY ? item.height : item.width; };
  // Where an extent starts on one axis; the box is centred on the parent's origin.
  const auto start = [&](bool onY, double size) {
    return alignOffset(onY, onY ? out.height : out.width, size) - (onY ? h_ : w_) / 2;
  };
  // The stack as a whole aligns along the axis; each item aligns on its own across it.
  double along = start(vertical, vertical ? ch : cw);
  // `along` moves from an item's leading edge to its centre, then past its far edge and the gap.
  // In a 100 x 60 box, top left, no padding, gap 5, two 20 x 10 items stacked down start at y =
  // -30 and get centres (-40, -25) and (-40, -10).
  for (const Item& item : items) {
    along += extent(item, vertical) / 2;
    const double size = extent(item, !vertical);
    const double across = start(!vertical, size) + size / 2;
    out.centers.push_back(vertical ? math::Vec2{across, along} : math::Vec2{along, across});
    along += extent(item, vertical) / 2 + (vertical ? vGap_ : hGap_);
  }
  return out;
}

std::optional<BoxLayout::Arrangement> BoxLayout::arrange(const std::vector<Item>& items) const {
  if (direction_ == DIRECTION_VERTICAL) return arrangeAlong(true, items);
  if (direction_ == DIRECTION_HORIZOTAL) return arrangeAlong(false, items);
  return std::nullopt;
}

namespace {
// The absolute scale keeps a mirrored child's extent positive: width 40 at scale -0.5 counts as
// 20.
std::vector<BoxLayout::Item> itemsOf(const std::vector<std::shared_ptr<DisplayObject>>& children) {
  std::vector<BoxLayout::Item> items;
  for (const auto& child : children)
    items.push_back({child->getWidth() * std::abs(child->scl().x),
                     child->getHeight() * std::abs(child->scl().y)});
  return items;
}
}  // namespace

std::pair<double, double> BoxLayout::getLayoutSize(
    const std::vector<std::shared_ptr<DisplayObject>>& children) const {
  return contentSize(itemsOf(children));
}

void BoxLayout::update(Component& parent) {
  const auto children = parent.getLayoutChildren();
  auto arrangement = arrange(itemsOf(children));
  // With an unknown direction the parent keeps its size and the children their positions.
  if (!arrangement) return;
  parent.setSize(arrangement->width, arrangement->height);
  // Centres were pushed in the order of `children`, so one index serves both lists.
  for (size_t i = 0; i < children.size(); ++i)
    children[i]->setPos(arrangement->centers[i].x, arrangement->centers[i].y);
}

}  // namespace fl
