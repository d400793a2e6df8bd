/*
 * Places a prop by the edges of its bounds and changes its colour by rewriting the whole value.
 */
#include "fl/util/KOVOPropUtil.hpp"

#include <cmath>

namespace fl {

void KOVOPropUtil::setLeft(double v) {
  auto b = getBounds();
  // With pivot x 10 and bounds starting at 0, v = 100 gives location 110. Missing bounds count as
  // starting at 0.
  setLoc(v + pivot().x - (b ? b->normalized().xMin : 0), loc().y, loc().z);
}

void KOVOPropUtil::setTop(double v) {
  auto b = getBounds();
  setLoc(loc().x, v + pivot().y - (b ? b->normalized().yMin : 0), loc().z);
}

double KOVOPropUtil::getWidth() const {
  auto b = getBounds();
  return b ? std::abs(b->width()) : 0;
}

double KOVOPropUtil::getHeight() const {
  auto b = getBounds();
  return b ? std::abs(b->height()) : 0;
}

void KOVOPropUtil::setComponent(double eng::Color::*component, double v) {
  auto c = color();
  c.*component = v;
  setColor(c);
}

void KOVOPropUtil::setRGBA(double r, double g, double b, std::optional<double> a) {
  // 51 becomes 0.2; an absent alpha keeps the current one.
  setColor(r / 255, g / 255, b / 255, a.value_or(color().a));
}

}  // namespace fl
