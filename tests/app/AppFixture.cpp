/*
 * Gives each test its own temporary folder of saved files, boots the game on it and reads back
 * what the game wrote. Files have to be given before boot(), which hands the folder over; steps()
 * and savedFile() come after it, since savedFile() reads the documents directory of the booted
 * game's world.
 */
#include "AppFixture.hpp"

#include <fstream>
#include <random>
#include <sstream>

#include "eng/core/Engine.hpp"
#include "eng/io/TableText.hpp"

namespace vantor::testing {

void AppTest::SetUp() {
  if (!Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
  std::random_device rd;
  given = std::filesystem::temp_directory_path() /
          ("vantor-app-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(given);
}

void AppTest::TearDown() {
  // The game goes before its folder does, and the error code keeps a failed removal from throwing.
  game.reset();
  std::error_code ec;
  std::filesystem::remove_all(given, ec);
}

void AppTest::givenSavedText(const std::string& name, const std::string& text) {
  std::ofstream(given / (name + ".sav"), std::ios::binary) << text;
}

void AppTest::givenSavedFile(const std::string& name, const eng::TValue& table) {
  givenSavedText(name, eng::writeTableText(table));
}

void AppTest::boot(const std::string& engine, const std::string& os, int width, int height) {
  vantor::BootOptions options;
  options.world.engineType = engine;
  options.world.osBrand = os;
  options.world.screenWidth = width;
  options.world.screenHeight = height;
  options.savedFiles = given;
  game = std::make_unique<vantor::BootedGame>(options);
}

void AppTest::steps(int n) {
  eng::Engine::get().step(n);
}

eng::TValue AppTest::savedFile(const std::string& name) const {
  std::ifstream in(game->world().documentsDir() / (name + ".sav"), std::ios::binary);
  // A file that cannot be opened gives nil, as does a text that does not read.
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return eng::readTableText(text.str()).value_or(eng::TValue{});
}

}  // namespace vantor::testing
