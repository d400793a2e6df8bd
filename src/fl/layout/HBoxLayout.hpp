#pragma once
// A box layout that stacks rightward unless its params name another direction.
#include "fl/layout/BoxLayout.hpp"

namespace fl {

class HBoxLayout : public BoxLayout {
 protected:
  void initLayout(const Params& params) override {
    setDirection(DIRECTION_HORIZOTAL);
    BoxLayout::initLayout(params);
  }
};

}  // namespace fl
