/*
 * Makes the shell's single context on first use; a reset replaces the whole object, so references
 * taken earlier must not be used afterwards.
 */
#include "shell/ShellGlobals.hpp"

#include "shell/audio/VantorAudio.hpp"

namespace shell {

namespace {
std::unique_ptr<ShellGlobals>& instance() {
  static std::unique_ptr<ShellGlobals> globals;
  return globals;
}
}  // namespace

ShellGlobals& shellGlobals() {
  auto& g = instance();
  if (!g) g = std::make_unique<ShellGlobals>();
  return *g;
}

void resetShellGlobals() {
  instance() = std::make_unique<ShellGlobals>();
}

}  // namespace shell
