#pragma once

namespace base {
// Small queries of the utilities module that the game does not call.
bool hasGameCentre();  // iOS
bool hasFacebook();    // iOS
// v divided by n while the quotient is at least n; true when that ends on exactly 1.
bool isPowered(double v, double n);
// The local hour, 0 to 23, of the engine's wall clock.
int currentHour();

}  // namespace base
