/*
 * Pausing swaps the engine's root action for an empty group and keeps the old root in the shell
 * globals, where a non-null keptRoot marks the pause as in force. Resuming and abandoning both
 * clear that pointer, so whichever comes first ends the pause and the other then does nothing.
 */
#include "shell/app/EnginePause.hpp"

#include "eng/core/Coroutine.hpp"
#include "eng/core/Engine.hpp"
#include "shell/ShellGlobals.hpp"

namespace shell {

EnginePauseState& enginePauseState() {
  return shellGlobals().enginePause;
}

void resetEnginePause() {
  enginePauseState() = EnginePauseState{};
}

bool isEnginePauseInForce() {
  return enginePauseState().keptRoot != nullptr;
}

void pauseEngine() {
  auto& s = enginePauseState();
  if (s.isEnginePaused || s.keptRoot) return;
  auto& engine = eng::Engine::get();
  s.keptRoot = engine.root();
  engine.setRoot(eng::ActionGroup::make());
}

void resumeEngine() {
  auto& s = enginePauseState();
  if (!s.keptRoot) return;
  auto& engine = eng::Engine::get();
  auto kept = std::move(s.keptRoot);
  s.keptRoot = nullptr;
  // Must run before setRoot: afterwards engine.root() would be the kept root, and actions started
  // during the pause would stay behind in the temporary one.
  engine.root()->moveChildrenTo(kept);
  engine.setRoot(kept);
}

void abandonEnginePause() {
  auto& s = enginePauseState();
  if (!s.keptRoot) return;
  auto kept = std::move(s.keptRoot);
  s.keptRoot = nullptr;
  kept->abandonChildren();
}

void newThreadWhenPauseEngine(std::function<void()> func) {
  eng::Coroutine::run([func = std::move(func)]() -> eng::Task {
    if (func) func();
    co_return;
  });
}

}  // namespace shell
