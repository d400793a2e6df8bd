/*
 * Keeps the step count that ties a script to the engine. run() performs the commands that are due,
 * then calls step(), which advances the engine and lets the log, the watch and the bot look at the
 * outcome. Touches go through touch(), which gives them a tap count and queues them for the next
 * engine step. A window close sets closed_, which nothing here clears, so a later run() delivers
 * no command.
 */
#include "PlaytestRunner.hpp"

#include "PropFinder.hpp"
#include "eng/core/Engine.hpp"
#include "eng/input/Input.hpp"
#include "eng/input/InputEvent.hpp"
#include "shell/app/AppDelegate.hpp"

namespace vantor {
namespace {

using Kind = ScriptCommand::Kind;

void queueKey(int code) {
  eng::Input::get().queue(eng::KeyEvent{code, true});
  eng::Input::get().queue(eng::KeyEvent{code, false});
}

}  // namespace

PlaytestRunner::PlaytestRunner(BootedGame& game, std::ostream& out) : game_(game), log_(out) {
  log_.look(0);
}

void PlaytestRunner::touch(eng::TouchPhase phase, double x, double y, int finger) {
  // Time comes from the step count, not from a clock, so double taps count the same however fast
  // the run goes.
  const double now = steps_ * eng::Engine::kStep;
  int count = taps_.current(finger);
  if (phase == eng::TouchPhase::Down)
    count = taps_.down(finger, x, y, now);
  else if (phase == eng::TouchPhase::Up)
    taps_.up(finger, x, y, now);
  eng::Input::get().queue(eng::TouchEvent{phase, finger, x, y, count});
}

void PlaytestRunner::step() {
  eng::Engine::get().step();
  ++steps_;
  // A tap performed at step 120 has its down in step 121; its up is queued here, after that step,
  // and arrives in step 122. Queued together with the down, both would fall in one step.
  for (const ScriptCommand& up : pendingUps_)
    touch(eng::TouchPhase::Up, up.x, up.y, up.finger);
  pendingUps_.clear();
  log_.look(steps_);
  standstill_.look(steps_, log_);
  // The bot goes last, so it sees the state after the step, and its touches arrive in the next
  // one.
  if (botOn_ && bot_) bot_(botChoices_);
}

bool PlaytestRunner::stepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

std::string PlaytestRunner::perform(const ScriptCommand& c) {
  HeadlessWorld& world = game_.world();
  switch (c.kind) {
    case Kind::Down:
      touch(eng::TouchPhase::Down, c.x, c.y, c.finger);
      return {};
    case Kind::Move:
      touch(eng::TouchPhase::Move, c.x, c.y, c.finger);
      return {};
    case Kind::Up:
      touch(eng::TouchPhase::Up, c.x, c.y, c.finger);
      return {};
    case Kind::Tap:
      touch(eng::TouchPhase::Down, c.x, c.y, c.finger);
      pendingUps_.push_back(c);
      return {};
    case Kind::TapProp: {
      auto point = windowCentreOfProp(c.text);
      if (!point) return "no visible prop named '" + c.text + "'";
      ScriptCommand tap = c;
      tap.kind = Kind::Tap;
      tap.x = point->x;
      tap.y = point->y;
      return perform(tap);
    }
    case Kind::Key:
      // As the desktop host does with Escape: the back-key rule, and a key the top screen leaves
      // to the system closes the window.
      if (c.key == 0) {
        queueKey(eng::kKeyEscape);
        if (!shell::appDelegate().androidBackButtonPressed()) {
          log_.line(steps_, "back key left to the system: the window closes");
          game_.closeWindow();
          closed_ = true;
        }
      } else {
        queueKey(c.key);
      }
      return {};
    case Kind::Close:
      game_.closeWindow();
      closed_ = true;
      return {};
    case Kind::Shot:
      if (!world.renderToPng(c.text)) return "could not write " + c.text;
      log_.line(steps_, "shot " + c.text);
      return {};
    case Kind::Bot:
      botOn_ = c.on;
      return {};
    case Kind::Answer:
      botChoices_.newGame = c.newGame;
      return {};
    case Kind::End:
      return {};
  }
  return {};
}

RunResult PlaytestRunner::run(const std::vector<ScriptCommand>& commands, int maxSteps) {
  RunResult result;
  size_t next = 0;
  bool ended = false;
  while (!ended && !closed_) {
    // Commands whose step has already passed are delivered too, as when run() starts at a later
    // step.
    while (next < commands.size() && commands[next].step <= steps_) {
      const ScriptCommand& c = commands[next++];
      if (std::string error = perform(c); !error.empty()) {
        result.error = "line " + std::to_string(c.line) + ": " + error;
        log_.line(steps_, "error " + result.error);
        result.steps = steps_;
        return result;
      }
      if (c.kind == Kind::End || closed_) ended = true;
      if (ended) break;
    }
    if (ended || closed_) break;
    // With maxSteps at 100, a command at step 100 still runs and one at 101 does not; the steps go
    // on to 100 even when the commands are used up sooner.
    if (maxSteps > 0 ? steps_ >= maxSteps : next >= commands.size()) break;
    step();
  }
  result.steps = steps_;
  result.closed = closed_;
  return result;
}

}  // namespace vantor
