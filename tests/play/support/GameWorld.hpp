#pragma once
// A headless world with the play layer on it: the play scene registered, small stand-ins for the
// dialog, help, menu and reward scenes that record how they were opened, a fresh play context,
// and steps that drive a game (run until the board rests, make the engine's hinted move, close
// the open dialog as its buttons do).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/GameMode.hpp"
#include "play/flow/GameSave.hpp"
#include "puzzle/core/Match3.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "support/Harness.hpp"

namespace vantor::testing {

// What the stand-in scenes saw.
struct SceneRecord {
  std::vector<std::shared_ptr<shell::DialogParams>> dialogs;
  std::vector<std::shared_ptr<shell::HelpParams>> helps;
  int menus = 0;
  int rewards = 0;
};
SceneRecord& sceneRecord();

class GameWorld : public ::testing::Test {
 public:
  // Games skip the first-game tutorial unless `firstGameTutorial` (the player has seen it).
  explicit GameWorld(const std::string& engineType = "swap", uint64_t seed = 1,
                     bool firstGameTutorial = false);
  ~GameWorld() override;
  void SetUp() override;

  // Opens the play scene as the menu does and runs until the first board waits for moves.
  void startGame(base::GameMode mode, bool newGame = true);
  // Steps until the board rests and waits for moves; false after `limit` seconds.
  bool runUntilReady(double limit = 30);
  // Makes the engine's hinted move (swap or slide); false when the board shows none.
  bool playHintedMove();
  vantor::Match3& engine();
  vantor::Vantor& core();
  std::vector<int> boardValues();
  // The dialog scene on top, or none.
  std::shared_ptr<shell::DialogParams> openDialog() const;
  // Closes the dialog scene as its close button does (the pause kind resumes the game), then
  // runs the record's callback.
  void closeDialog();
  // The "Time Up" Retry button: closes, 1 s later ends the game unsaved and retries it.
  void retryFromTimeUp();
  // The Menu button of the pause or "Time Up" dialog.
  void menuFromDialog();
  std::optional<play::GameSave> savedGame(base::GameMode mode) const;

  std::unique_ptr<vantor::testing::Harness> world;
  std::string engineType;
  uint64_t seed;
  bool firstGameTutorial;
  // The device the world simulates (set before SetUp).
  std::string osBrand = "iOS";
  int screenWidth = 768, screenHeight = 1024;
};

}  // namespace vantor::testing
