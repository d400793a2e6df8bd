#pragma once
// The device a test runs on, as the engine hears of it: the OS brand, the screen it reports and,
// for an Android build, the apk override; the name labels the case in test names and failures.
#include <optional>
#include <ostream>
#include <string>

#include "HeadlessWorld.hpp"

namespace vantor::testing {

struct TestDevice {
  const char* name = "768x1024";
  std::string os = "iOS";
  int width = 768, height = 1024;       // the screen reported
  std::optional<std::string> apk = {};  // OVERRIDE_ANDROID_BUILD_APK

  // A headless world's options for one game on this device.
  WorldOptions world(std::string engineType = "swap") const;
};

void PrintTo(const TestDevice& device, std::ostream* os);

}  // namespace vantor::testing
