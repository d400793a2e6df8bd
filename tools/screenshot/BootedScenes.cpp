/*
 * Drives a booted game to a wanted scene by stepping its world until the scene is open. The
 * functions build on each other: dialogs and games start from reachMenu, pause and game over from
 * a running game, help from the pause. Each passes on the first error line it gets and stops
 * there, so an empty string means that every stage before it came up too. They change the shared
 * game state as they go, so each expects a freshly booted game.
 */
#include "BootedScenes.hpp"

#include <memory>

#include "BotAnswers.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/GameHandler.hpp"
#include "play/modes/ModesTable.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneCloseHandlers.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/save/SavedState.hpp"

namespace vantor {
namespace {

constexpr base::GameMode kArcade = base::GameMode::Arcade, kZen = base::GameMode::Endless,
                         kScorePanic = base::GameMode::ScorePanic;

bool isOpen(const char* name) {
  return fl::SceneManager::get().findSceneByName(name) != nullptr;
}

bool isRegistered(const char* name) {
  return fl::SceneManager::get().sceneFactory().modules().has(name);
}

std::string notBuilt(const char* name) {
  return std::string("the scene ") + name + " is not built yet";
}

// Steps until the scene is open (and no transition runs); an error line when it does not come.
std::string waitFor(BootedGame& game, const char* name, double seconds) {
  // An unregistered scene could not come however long the world ran, so it is answered at once,
  // with its own message.
  if (!isRegistered(name)) return notBuilt(name);
  const bool shown = game.world().runUntil(
      [name] { return isOpen(name) && !fl::SceneManager::get().isTransitioning(); }, seconds);
  return shown ? std::string() : std::string("the scene ") + name + " did not open";
}

// Brings up the menu, then opens the dialog over it with the given record; the animation is set to
// "popIn" whatever the caller put there.
std::string openDialog(BootedGame& game, shell::DialogParams params) {
  if (auto error = reachMenu(game); !error.empty()) return error;
  if (!isRegistered(shell::DIALOG_SCENE)) return notBuilt(shell::DIALOG_SCENE);
  params.animation = "popIn";
  fl::SceneOpenParams open;
  open.data = std::make_shared<shell::DialogParams>(std::move(params));
  // Stored where the game keeps its open dialog, since code that asks gameScenes().dialog would
  // not know of this one otherwise.
  shell::gameScenes().dialog =
      fl::SceneManager::get().openScene(shell::DIALOG_SCENE, std::move(open));
  return waitFor(game, shell::DIALOG_SCENE, 1);
}

std::string startGame(BootedGame& game, base::GameMode mode) {
  if (auto error = reachMenu(game); !error.empty()) return error;
  // Set before the game scene opens, so that the game starts as for a player who has seen the
  // tutorial.
  shell::savedState().set("showedTutorial", true);
  play::gameHandler().openGameScene(mode, true);
  return waitFor(game, shell::GAME_SCENE, 2);
}

}  // namespace

// Takes no step: the splash must already be open after the boot, and running the world could move
// past it.
std::string reachSplash(BootedGame&) {
  return isOpen(shell::SPLASH_SCENE) ? std::string() : notBuilt(shell::SPLASH_SCENE);
}

std::string reachMenu(BootedGame& game) {
  return waitFor(game, shell::MENU_SCENE, 3);
}

namespace {
std::string reachPlayIn(BootedGame& game, base::GameMode mode) {
  if (auto error = startGame(game, mode); !error.empty()) return error;
  // The deal and "Get Ready!" take a few seconds of play. On a first start the sign-in question
  // comes over the game and holds it; a player answers "No" and plays on, and so does the shot.
  constexpr int kPlaySteps = 3 * 60;
  constexpr double kStep = 1.0 / 60;
  // Needs both a living dialog and an answer for it; the expiry test comes first, so no answer is
  // sought while no dialog is open.
  const auto signInOnTop = [] {
    return !shell::gameScenes().dialog.expired() && answerToDialogOnTop({}).has_value();
  };
  int played = 0;
  // Steps one frame at a time, so the dialog is noticed on the frame it appears and the count of
  // frames already played stays exact.
  for (; played < kPlaySteps && !signInOnTop(); ++played)
    game.world().runFor(kStep);
  // Only an answer that is a tap is carried out. The wait for the dialog to go, at most 2 seconds,
  // is not counted as play.
  if (auto answer = answerToDialogOnTop({}); answer && answer->kind == BotAnswer::Kind::Tap) {
    game.world().tap(answer->at.x, answer->at.y);
    game.world().runUntil([] { return shell::gameScenes().dialog.expired(); }, 2);
  }
  // Plays the rest of the 180 frames: a question after 50 leaves 130, and without one nothing is
  // left. The board so gets the same playing time either way.
  game.world().runFor((kPlaySteps - played) * kStep);
  return {};
}
}  // namespace

std::string reachPlay(BootedGame& game) {
  return reachPlayIn(game, kArcade);
}

std::string reachPlayZen(BootedGame& game) {
  return reachPlayIn(game, kZen);
}

std::string reachPlayPanic(BootedGame& game) {
  return reachPlayIn(game, kScorePanic);
}

std::string reachPause(BootedGame& game) {
  if (auto error = reachPlay(game); !error.empty()) return error;
  // Pausing brings up the pause dialog, so the wait is for the dialog scene.
  play::gameHandler().pauseGame();
  return waitFor(game, shell::DIALOG_SCENE, 1);
}

std::string reachGameOver(BootedGame& game) {
  if (auto error = reachPlayIn(game, kScorePanic); !error.empty()) return error;
  // The limit is 30 minutes of game time, not a fixed wait: stepping ends as soon as a dialog is
  // open.
  return waitFor(game, shell::DIALOG_SCENE, 30 * 60);
}

std::string reachOptions(BootedGame& game) {
  shell::DialogParams params;
  params.dialogId = "options";
  params.title = "Options";
  return openDialog(game, std::move(params));
}

std::string reachCredits(BootedGame& game) {
  shell::DialogParams params;
  params.dialogId = "credits";
  return openDialog(game, std::move(params));
}

std::string reachHelp(BootedGame& game) {
  if (auto error = reachPause(game); !error.empty()) return error;
  // Help is opened from the paused game, so the pause dialog has to be up first.
  play::gameHandler().showHelp();
  return waitFor(game, shell::HELP_SCENE, 1);
}

std::string reachReward(BootedGame& game) {
  // A menu offers the rewards or, on Android, the sign-in question, never both: taken as asked
  // before the menu starts, the question does not come over the rewards.
  services::gameCircle().takeSignInPrompt();
  if (auto error = reachMenu(game); !error.empty()) return error;
  if (!isRegistered(shell::REWARD_SCENE)) return notBuilt(shell::REWARD_SCENE);
  std::vector<services::RewardRecord> offers;
  const auto available = services::rewardHelper().getAvailableRewards();
  // The list counts from 1, so the loop includes its length: two rewards are read at 1 and 2.
  for (int i = 1; i <= available.length(); ++i)
    offers.push_back(*available.objectAtIndex(i));
  play::gameHandler().showRewardScene(offers);
  return waitFor(game, shell::REWARD_SCENE, 1);
}

std::string reachNewGame(BootedGame& game) {
  shell::DialogParams params;
  params.dialogId = "newGameConfirm";
  // The record carries the mode as well, here Arcade.
  params.mode = kArcade;
  return openDialog(game, std::move(params));
}

std::string reachMessage(BootedGame& game) {
  shell::DialogParams params;
  params.dialogId = "msg";
  params.title = "";
  params.msgTxt = play::arcadeRockMessage(1);  // the longest, and the first a player meets
  return openDialog(game, std::move(params));
}

}  // namespace vantor
