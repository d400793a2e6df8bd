/*
 * Keeps one Display in a function-local static, created on first use; reset() destroys the old
 * one, so references to it must not be kept.
 */
#include "eng/gfx/Display.hpp"

namespace eng {
namespace {
std::unique_ptr<Display>& current() {
  static std::unique_ptr<Display> display;
  return display;
}
}  // namespace

Display& Display::get() {
  if (!current()) current() = std::make_unique<Display>();
  return *current();
}

Display& Display::reset() {
  current() = std::make_unique<Display>();
  return *current();
}

}  // namespace eng
