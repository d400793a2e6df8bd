#pragma once
// The whole-game pause: the engine's root action is set aside and a fresh one installed, so every
// tween, timer and coroutine started before it stands still. Pauses do not nest; a resume without
// a pause does nothing; on resume, what was started during the pause moves into the restored root.
#include <functional>
#include <memory>

#include "eng/core/Action.hpp"

namespace shell {

struct EnginePauseState {
  // GameHandler.isEnginePaused: set by the game controller from its pause until its resume or the
  // menu; pauseEngine does nothing while it is set. The controller exposes it under that name.
  bool isEnginePaused = false;
  // The root set aside by pauseEngine; null while no pause is in force.
  std::shared_ptr<eng::ActionGroup> keptRoot;
};

EnginePauseState& enginePauseState();
// A fresh state (tests; a restart of the app).
void resetEnginePause();

bool isEnginePauseInForce();
void pauseEngine();
void resumeEngine();
// Leaves a pause behind for good (going to the menu from the pause dialog): the frozen root is
// destroyed without running any callback, and what runs now goes on.
void abandonEnginePause();
// Starts an engine coroutine that calls func on its first run; started during a pause, it runs.
void newThreadWhenPauseEngine(std::function<void()> func);

}  // namespace shell
