/*
 * Hands out the one scene record kept in the shell globals.
 */
#include "shell/app/GameScenes.hpp"

#include "shell/ShellGlobals.hpp"

namespace shell {

GameScenes& gameScenes() {
  return shellGlobals().gameScenes;
}

}  // namespace shell
