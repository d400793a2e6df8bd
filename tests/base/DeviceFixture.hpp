#pragma once
// An injected device on the fresh engine and base context every test starts with.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"
#include "eng/core/Engine.hpp"

namespace vantor::testing {

class DeviceTest : public ::testing::Test {
 protected:
  // Simulates a device and runs the profile.
  void boot(const std::string& os, int w, int h, std::optional<std::string> apk = std::nullopt) {
    auto& env = eng::Engine::get().env();
    env.osBrand = os;
    env.screenWidth = w;
    env.screenHeight = h;
    base::buildSettings().OVERRIDE_ANDROID_BUILD_APK = std::move(apk);
    base::WLP::init();
  }
};

}  // namespace vantor::testing
