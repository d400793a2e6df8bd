#pragma once
// The shell fixture (recording bridges, temporary documents folder) with the services loaded for a
// chosen game, OS brand and device maker, and test-only social settings.
#include <string>

#include "ResetAllContexts.hpp"
#include "base/BuildSettings.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/ShellFixture.hpp"
#include "shell/app/AppDelegate.hpp"

namespace vantor::testing {

class ServicesTest : public ShellTest {
 protected:
  static constexpr const char* kAppId = "123456789012345";
  static constexpr const char* kSecret = "Zq7x!k2";

  // os: "iOS", "Android", "Linux"; maker "Amazon" makes an Amazon device. Starts afresh, so a
  // table of cases may load once per case.
  void load(const std::string& os, bool slider = false, const std::string& maker = "") {
    vantor::resetAllContexts();
    prepare();  // no saved file of an earlier case either
    base::buildSettings().ENGINE_TYPE = slider ? "slider" : "swap";
    engine().env().manufacturer = maker;
    boot(os);
    shell::appDelegate().setup();
    services::loadServices(services::SocialSettings{kAppId, kSecret});
    bridges.log->clear();
  }
};

}  // namespace vantor::testing
