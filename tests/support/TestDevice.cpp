/*
 * Turns a test device into the options for a headless world, and has GoogleTest print a device by
 * its name.
 */
#include "TestDevice.hpp"

namespace vantor::testing {

WorldOptions TestDevice::world(std::string engineType) const {
  WorldOptions options;
  options.engineType = std::move(engineType);
  options.osBrand = os;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

void PrintTo(const TestDevice& device, std::ostream* os) {
  *os << device.name;
}

}  // namespace vantor::testing
