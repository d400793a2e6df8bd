#pragma once
// A box layout that stacks rightward unless its params name another direction.
#include "fl/layout/BoxLayout.hpp"

namespace fl {

class HBoxLayout : public AxisBoxLayout<false> {};

}  // namespace fl
