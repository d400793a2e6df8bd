#pragma once
// Whole games played headless through the playtest driver, for either game (the test parameter,
// "swap" or "slider"): the real start-up, the real scenes, taps on the atlas frames a player sees,
// the back key and the window's close; the run log and the game's own state to check against.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameBoot.hpp"
#include "HintBot.hpp"
#include "PlaytestRunner.hpp"

namespace vantor::testing {

class GameRun : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh boot over the saved files in `saves` (the folder keeps what the run saves).
  void boot();
  // A returning player: the first-game tutorial and the first rock phase's explanation seen (a
  // state file saved before the boot).
  void givenReturningPlayer();
  // Boot, then the menu once it takes clicks.
  void bootToMenu();

  // Steps until the scene is the top one (and no transition runs); false after `seconds`.
  bool waitForTop(const char* scene, double seconds);
  // Steps until the board waits for a move.
  bool waitForReadyBoard(double seconds);
  // Steps until nothing moves on the board (no fall, burst or refill due) for half a second.
  bool waitForRestingBoard(double seconds);
  void run(double seconds);
  // A tap on the centre of what shows that atlas frame (or bears that name); fails the test
  // when nothing on screen does.
  void tap(const std::string& frame);
  void backKey();
  void bot(bool on);
  // Starts a mode from the menu, confirming a new game when the menu asks.
  void startMode(const std::string& button);
  // The window closes (the running game is saved into `saves`).
  void closeWindow();

  bool logHas(const std::string& text) const;
  std::string topScene() const;
  // The board's piece values, row by row.
  std::vector<int> board() const;

  std::filesystem::path saves;
  std::string assets;  // the asset folder the next boot reads; empty: the build's
  // The device family the next boot simulates: "Linux" is the desktop (768 x 1024).
  std::string osBrand = "Linux";
  uint64_t seed = 7;
  std::ostringstream log;
  std::unique_ptr<vantor::BootedGame> game;
  std::unique_ptr<vantor::PlaytestRunner> runner;
  std::unique_ptr<vantor::HintBot> hintBot;
};

// The modes' buttons on the menu and the dialogs' buttons.
inline constexpr const char* ARCADE = "ARCADE-BUTTON.png";
inline constexpr const char* SCORE_PANIC = "SCORE-PANIC-BUTTON.png";
inline constexpr const char* ZEN = "zen-text-1.png";
inline constexpr const char* MENU_BUTTON = "MENU-BUTTON.png";
inline constexpr const char* CONTINUE_BUTTON = "CONTINUE-BUTTON.png";
inline constexpr const char* NEW_GAME_BUTTON = "NEW-GAME-BUTTON.png";

std::string gameName(const ::testing::TestParamInfo<std::string>& info);

}  // namespace vantor::testing
