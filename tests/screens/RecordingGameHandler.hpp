/*
 * Writes the game controller's calls as strings into one list, so a test can check names,
 * arguments and order together. A test fills the answer fields and the two hooks beforehand and
 * reads the list afterwards. A hook runs after its call is noted, so whatever it sets off is
 * listed later.
 */
#pragma once
// A game controller that records each call by name (with its arguments), for screen tests. The
// two queries (canContinue, checkRewards) answer from its fields and are not recorded.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/GameMode.hpp"
#include "play/flow/GameHandler.hpp"

namespace vantor::testing {

class RecordingGameHandler : public play::GameHandler {
 public:
  void openGameScene(base::GameMode mode, bool newGame) override {
    // Mode number 1 gives "openGameScene 1 new" or "openGameScene 1 continue"; tests match this
    // text exactly, spaces included.
    add("openGameScene " + std::to_string(base::gameModeNumber(mode)) +
        (newGame ? " new" : " continue"));
    if (onOpenGameScene) onOpenGameScene();
  }
  void openMenuScene(std::optional<bool> isPlaying) override {
    // Three outcomes stay apart: no value leaves the bare name, while true and false each add
    // their own words.
    add(std::string("openMenuScene") +
        (isPlaying ? (*isPlaying ? " playing" : " not playing") : ""));
  }
  // The two layers are left out of the record; only the mode can be checked.
  void init(LayerPtr, LayerPtr, base::GameMode mode) override {
    add("init " + std::to_string(base::gameModeNumber(mode)));
  }
  void newGame(base::GameMode mode) override {
    add("newGame " + std::to_string(base::gameModeNumber(mode)));
  }
  void continueGame(base::GameMode mode) override {
    add("continueGame " + std::to_string(base::gameModeNumber(mode)));
  }
  void retryGame(base::GameMode mode) override {
    add("retryGame " + std::to_string(base::gameModeNumber(mode)));
  }
  void saveGame() override { add("saveGame"); }
  void endGame(bool save) override { add(save ? "endGame save" : "endGame no save"); }
  void pauseGame() override { add("pauseGame"); }
  void resumeGame() override { add("resumeGame"); }
  void showHelp() override {
    add("showHelp");
    if (onShowHelp) onShowHelp();
  }
  // The set starts empty, so no mode can be continued until a test adds it.
  bool canContinue(base::GameMode mode) override { return savedModes.count(mode) > 0; }
  // Without a value no rewards are due, which differs from an empty list. The answer is a copy, so
  // asking again gives the same.
  std::optional<std::vector<services::RewardRecord>> checkRewards() override { return rewardsDue; }
  void showRewardScene(const std::vector<services::RewardRecord>& rewards) override {
    add("showRewardScene");
    // Only the records of the latest call are kept.
    shownRewards = rewards;
  }
  void destroy() override { add("destroy"); }

  void add(std::string call) { calls.push_back(std::move(call)); }

  std::vector<std::string> calls;
  std::set<base::GameMode> savedModes;  // canContinue holds for these
  std::optional<std::vector<services::RewardRecord>> rewardsDue;
  std::vector<services::RewardRecord> shownRewards;
  // What these do besides recording.
  std::function<void()> onShowHelp, onOpenGameScene;
};

}  // namespace vantor::testing
