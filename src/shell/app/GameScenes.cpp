#include "shell/app/GameScenes.hpp"

#include "shell/ShellGlobals.hpp"

GameScenes& gameScenes() {
  return shellGlobals().gameScenes;
}
