/*
 * Places a plain prop by one edge of its bounds, leaving the other axis and z unchanged.
 */
#include "fl/display/AnimationTarget.hpp"

#include <cmath>

namespace fl {

void propSetEdge(eng::Prop& p, Edge edge, double v) {
  auto b = p.getBounds().value_or(eng::Rect{});
  auto l = p.loc();
  switch (edge) {
    case Edge::Right:
      // With bounds 0 to 40 and pivot x 20, right = 100 becomes left = 60, so x = 80.
      v -= std::abs(b.width());
      [[fallthrough]];
    case Edge::Left:
      l.x = v + p.pivot().x - b.xMin;
      break;
    case Edge::Bottom:
      v -= std::abs(b.height());
      [[fallthrough]];
    case Edge::Top:
      l.y = v + p.pivot().y - b.yMin;
      break;
  }
  p.setLoc(l.x, l.y, l.z);
}

}  // namespace fl
