#pragma once
// Replays a play script on a booted game: delivers each command at its step, steps the engine,
// writes the run log and the screenshots, and lets the bot move while it is on.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BotAnswers.hpp"
#include "GameBoot.hpp"
#include "PlayScript.hpp"
#include "RunLog.hpp"
#include "StandstillWatch.hpp"
#include "eng/input/InputEvent.hpp"
#include "eng/input/TapCounter.hpp"

namespace vantor {

struct RunResult {
  int steps = 0;        // engine steps run since the boot
  bool closed = false;  // ended by a window close
  std::string error;    // one line; empty when the script ran through
};

class PlaytestRunner {
 public:
  // The bot's turn, once per step while it is on, with the choices the script made for it.
  using Bot = std::function<void(const BotChoices&)>;

  PlaytestRunner(BootedGame& game, std::ostream& out);

  // Runs the commands from the current step on; ends after an "end" or "close" line, after the
  // last command when `maxSteps` is 0, or when `maxSteps` steps have run since the boot.
  RunResult run(const std::vector<ScriptCommand>& commands, int maxSteps = 0);
  // One command now (its step is not looked at); an error line when it cannot be done.
  std::string perform(const ScriptCommand& command);
  // A touch at window pixels, reaching the game at the next step; its tap count follows the
  // desktop's rule (a down soon and near after the finger's last up is a double tap).
  void touch(eng::TouchPhase phase, double x, double y, int finger = 1);
  // One engine step, then the log's and the standstill watch's look and the bot's turn.
  void step();
  // Steps until `done` holds (looked at before each step); false when `limit` steps pass first.
  bool stepUntil(const std::function<bool()>& done, int limit);

  int stepCount() const { return steps_; }
  RunLog& log() { return log_; }
  void setBot(Bot bot) { bot_ = std::move(bot); }
  bool botOn() const { return botOn_; }

 private:
  BootedGame& game_;
  RunLog log_;
  StandstillWatch standstill_;
  Bot bot_;
  bool botOn_ = false;
  BotChoices botChoices_;
  bool closed_ = false;
  int steps_ = 0;
  std::vector<ScriptCommand> pendingUps_;  // the second half of taps
  eng::TapCounter taps_;
};

}  // namespace vantor
