#pragma once
// A box layout that stacks downward unless its params name another direction.
#include "fl/layout/BoxLayout.hpp"

namespace fl {

class VBoxLayout : public AxisBoxLayout<true> {};

}  // namespace fl
