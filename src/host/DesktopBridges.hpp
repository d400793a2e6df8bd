#pragma once
// The desktop's stand-ins for the native host: no app lifecycle of iOS, no Android sound pool.
// Links open only when a setting allows it, so tests and CI never start a browser.
#include "host/Bridges.hpp"

namespace host {

struct DesktopSettings {
  bool allowOpeningLinks = false;  // VANTOR_OPEN_LINKS=1 turns it on
};

// Reads the settings from the environment.
DesktopSettings desktopSettingsFromEnvironment();
Bridges makeDesktopBridges(DesktopSettings settings);

}  // namespace host
