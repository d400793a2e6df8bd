/*
 * Hands out the one hook record kept in the shell globals.
 */
#include "shell/app/GameHooks.hpp"

#include "shell/ShellGlobals.hpp"

namespace shell {

GameHooks& gameHooks() {
  return shellGlobals().gameHooks;
}

}  // namespace shell
