/*
 * Drives a booted game step by step, 60 steps to the second. boot ties three objects together: the
 * runner steps the game and hands the bot its choices, and the bot answers with touches through
 * the runner. The input helpers send the runner script commands, and the waits step until a
 * condition holds or their time is up. boot has to come before these, as the runner is null until
 * then.
 */
#include "GameRunFixture.hpp"

#include <fstream>
#include <random>

#include "eng/core/Engine.hpp"
#include "eng/io/TableText.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "puzzle/core/Match3.hpp"
#include "shell/app/SceneNames.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {

using vantor::ScriptCommand;

std::string gameName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param == "slider" ? "Drivona" : "Tilmora";
}

void GameRun::SetUp() {
  if (!Harness::hasGeneratedAssets()) GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
  std::random_device rd;
  saves = std::filesystem::temp_directory_path() /
          ("vantor-e2e-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(saves);
}

void GameRun::TearDown() {
  runner.reset();
  hintBot.reset();
  game.reset();
  std::error_code ec;
  std::filesystem::remove_all(saves, ec);
}

void GameRun::boot() {
  // The old game has to go before the new one is built, and the runner before the game it was
  // built on. log is not cleared here, so it can hold lines of earlier boots.
  runner.reset();
  hintBot.reset();
  game.reset();
  vantor::BootOptions options;
  options.world.engineType = GetParam();
  options.world.osBrand = osBrand;
  options.world.seed = seed;
  options.world.resourceDir = assets;
  options.savedFiles = saves;
  game = std::make_unique<vantor::BootedGame>(options);
  runner = std::make_unique<vantor::PlaytestRunner>(*game, log);
  hintBot = std::make_unique<vantor::HintBot>(
      [this](eng::TouchPhase phase, double x, double y) { runner->touch(phase, x, y); });
  runner->setBot([this](const vantor::BotChoices& choices) { hintBot->act(choices); });
}

void GameRun::givenReturningPlayer() {
  eng::TValue state = eng::TValue::table();
  state.set("firstRun", false);
  state.set("showedTutorial", true);
  eng::TValue phases = eng::TValue::table();
  phases.set(1, true);
  state.set("showedArcadeDialog", phases);
  // The temporary stream closes at the end of this statement, so the file is written out before a
  // boot reads it.
  std::ofstream(saves / "state-data.sav") << eng::writeTableText(state);
}

void GameRun::bootToMenu() {
  boot();
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(waitForTop(shell::MENU_SCENE, 3)) << log.str();
  run(1.5);  // the menu takes clicks from 1 s after its start
}

bool GameRun::waitForTop(const char* scene, double seconds) {
  return runner->stepUntil(
      [&] { return topScene() == scene && !fl::SceneManager::get().isTransitioning(); },
      static_cast<int>(seconds * 60));
}

bool GameRun::waitForReadyBoard(double seconds) {
  return runner->stepUntil(
      [] {
        auto& engine = play::playContext().vantorEngine;
        return engine && engine->isStateReady();
      },
      static_cast<int>(seconds * 60));
}

bool GameRun::waitForRestingBoard(double seconds) {
  // Counts resting steps in a row across calls of the lambda. One moving step sets it back to 0,
  // so a rest of 20 steps between two falls does not pass for the 30 needed.
  int still = 0;
  return runner->stepUntil(
      [&still] {
        auto& engine = play::playContext().vantorEngine;
        const bool resting = engine && engine->isStateReady() && engine->coreEngine &&
                             engine->coreEngine->isBoardReady(true) &&
                             engine->coreEngine->pendingCountsTotal() == 0;
        still = resting ? still + 1 : 0;
        return still >= 30;
      },
      static_cast<int>(seconds * 60));
}

void GameRun::run(double seconds) {
  for (int i = static_cast<int>(seconds * 60); i > 0; --i)
    runner->step();
}

void GameRun::tap(const std::string& frame) {
  ScriptCommand c;
  c.kind = ScriptCommand::Kind::TapProp;
  c.text = frame;
  // perform answers with an error text, empty when the tap found its target.
  EXPECT_EQ(runner->perform(c), "") << "on " << topScene();
  run(0.1);
}

void GameRun::backKey() {
  ScriptCommand c;
  c.kind = ScriptCommand::Kind::Key;
  runner->perform(c);
  run(0.1);
}

void GameRun::bot(bool on) {
  ScriptCommand c;
  c.kind = ScriptCommand::Kind::Bot;
  c.on = on;
  runner->perform(c);
}

void GameRun::startMode(const std::string& button) {
  tap(button);
  // No dialog within 12 steps is the normal case when the menu has nothing to ask, so a false here
  // is no failure.
  if (waitForTop(shell::DIALOG_SCENE, 0.2)) tap(NEW_GAME_BUTTON);
  ASSERT_TRUE(waitForTop(shell::GAME_SCENE, 2)) << log.str();
}

void GameRun::closeWindow() {
  ScriptCommand c;
  c.kind = ScriptCommand::Kind::Close;
  runner->perform(c);
}

bool GameRun::logHas(const std::string& text) const {
  return log.str().find(text) != std::string::npos;
}

std::string GameRun::topScene() const {
  auto top = fl::SceneManager::get().getCurrentScene();
  return top && top->getName() ? *top->getName() : "";
}

std::vector<int> GameRun::board() const {
  std::vector<int> values;
  auto& engine = play::playContext().vantorEngine;
  // Empty while no board exists; otherwise cell (r, c) lands at r * BOARD_COLS + c.
  if (!engine || !engine->coreEngine) return values;
  for (int r = 0; r < vantor::BOARD_ROWS; ++r)
    for (int c = 0; c < vantor::BOARD_COLS; ++c)
      values.push_back(engine->coreEngine->cell(r, c).value);
  return values;
}

}  // namespace vantor::testing
