#pragma once
// A display, a started application on a chosen device, one atlas with the notification frames,
// and recording host bridges.
#include "host/RecordingBridges.hpp"
#include "shell/atlas/AtlasFixture.hpp"

namespace vantor::testing {

class SpareFixture : public AtlasFixture {
 protected:
  void SetUp() override;
  // Boots the device, starts the application and loads the "ui" atlas.
  void start(const std::string& os, int w, int h);
  // Steps the engine for about `seconds` (whole steps, rounded to the nearest).
  void runFor(double seconds) { engine().step(eng::Engine::stepsFor(seconds)); }

  host::RecordingBridges bridges;
};

}  // namespace vantor::testing
