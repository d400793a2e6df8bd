/*
 * Answers small platform, number and clock questions from the WLP profile and the engine's wall
 * clock.
 */
#include "base/PlatformQueries.hpp"

#include <ctime>

#include "base/WLP.hpp"
#include "eng/core/Engine.hpp"

namespace base {

bool hasGameCentre() {
  return WLP::isiOS();
}
bool hasFacebook() {
  return WLP::isiOS();
}

bool isPowered(double v, double n) {
  if (n <= 1) return v == 1 && n == 1;  // no division could ever end
  // The first division comes before the test, so v = 1 with n = 2 ends on 0.5 and is false, while
  // 8 goes 4, 2, 1 and is true.
  double q = v / n;
  while (q >= n)
    q /= n;
  return q == 1;
}

int currentHour() {
  std::time_t t = static_cast<std::time_t>(eng::Engine::get().wallTime());
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_hour;
}

}  // namespace base
