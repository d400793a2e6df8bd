#pragma once
// The whole program booted headless for one test, with saved files given beforehand (written as
// the game writes them) and the recorded sounds and host calls to read afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameBoot.hpp"
#include "eng/io/TValue.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A saved file ("state-data", "config-data", ...) the next boot finds.
  void givenSavedFile(const std::string& name, const eng::TValue& table);
  void givenSavedText(const std::string& name, const std::string& text);
  // Boots the game on the device; the engine stands at step 0 after start().
  void boot(const std::string& game = "swap", const std::string& os = "iOS", int width = 768,
            int height = 1024);
  // Whole steps.
  void steps(int n);
  // The saved file of that name as the game left it; nil when absent or unreadable.
  eng::TValue savedFile(const std::string& name) const;

  std::filesystem::path given;  // the saved files handed to the boot
  std::unique_ptr<vantor::BootedGame> game;
};

}  // namespace vantor::testing
