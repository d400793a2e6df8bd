/*
 * Keeps the one context in a function-local static, built on first use; resetBaseGlobals()
 * destroys the old one, so references into it end there.
 */
#include "base/BaseGlobals.hpp"

namespace base {

namespace {
std::unique_ptr<BaseGlobals>& current() {
  static std::unique_ptr<BaseGlobals> globals;
  return globals;
}
}  // namespace

BaseGlobals& baseGlobals() {
  if (!current()) current() = std::make_unique<BaseGlobals>();
  return *current();
}

void resetBaseGlobals() {
  current() = std::make_unique<BaseGlobals>();
}

}  // namespace base
