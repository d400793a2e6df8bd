#pragma once
// A box layout that stacks downward unless its params name another direction.
#include "fl/layout/BoxLayout.hpp"

namespace fl {

class VBoxLayout : public BoxLayout {
 protected:
  void initLayout(const Params& params) override {
    setDirection(DIRECTION_VERTICAL);
    BoxLayout::initLayout(params);
  }
};

}  // namespace fl
