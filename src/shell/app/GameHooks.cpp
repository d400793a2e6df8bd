#include "shell/app/GameHooks.hpp"

#include "shell/ShellGlobals.hpp"

GameHooks& gameHooks() {
  return shellGlobals().gameHooks;
}
