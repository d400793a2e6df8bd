#pragma once
// On the fresh state every test starts with: a temporary documents folder, the recording sound
// backend as the sound system and recording host bridges, on a chosen OS.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/BaseGlobals.hpp"
#include "base/WLP.hpp"
#include "eng/audio/RecordingSoundBackend.hpp"
#include "eng/audio/SoundSystem.hpp"
#include "eng/core/Engine.hpp"
#include "host/RecordingBridges.hpp"
#include "shell/ShellGlobals.hpp"

namespace vantor::testing {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { prepare(); }
  void TearDown() override { std::filesystem::remove_all(docs); }

  // The recording sound system and bridges and an empty documents folder, on a fresh world.
  void prepare() {
    backend = std::make_shared<eng::RecordingSoundBackend>();
    eng::SoundSystem::start(1, backend);
    bridges.install();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    docs = std::filesystem::temp_directory_path() /
           (std::string("vantor-shell-") + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    engine().env().documentsDir = docs.string();
  }

  // Simulates the device and runs the profile.
  void boot(const std::string& os) {
    engine().env().osBrand = os;
    engine().env().screenWidth = 768;
    engine().env().screenHeight = 1024;
    base::WLP::init();
  }
  eng::Engine& engine() { return eng::Engine::get(); }
  // Steps the engine for about `seconds` (whole steps, rounded to the nearest).
  void runFor(double seconds) { engine().step(eng::Engine::stepsFor(seconds)); }
  const std::vector<std::string>& calls() const { return bridges.log->calls(); }

  std::shared_ptr<eng::RecordingSoundBackend> backend;
  host::RecordingBridges bridges;
  std::filesystem::path docs;
};

}  // namespace vantor::testing
