/*
 * Supplies the neutral defaults of a layout, an empty registry and hooks that do nothing, while
 * `init` fixes the set-up order.
 */
#include "fl/layout/BaseLayout.hpp"

#include "fl/util/PropertyUtil.hpp"

namespace fl {

const PropertyRegistry& BaseLayout::registry() {
  static const PropertyRegistry r;
  return r;
}

void BaseLayout::update(Component&) {}

void BaseLayout::initLayout(const Params&) {}

void BaseLayout::init(const Params& params) {
  initLayout(params);
  PropertyUtil::setProperties(*this, params);
}

}  // namespace fl
