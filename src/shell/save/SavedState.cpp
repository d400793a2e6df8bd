/*
 * Gives the state and settings tables by reference, first replacing whatever is not a table with
 * an empty one.
 */
#include "shell/save/SavedState.hpp"

#include "shell/ShellGlobals.hpp"

namespace shell {

eng::TValue& savedState() {
  auto& state = shellGlobals().state;
  if (!state.isTable()) state = eng::TValue::table();
  return state;
}

bool isStateSet(std::string_view key) {
  const eng::TValue& v = savedState()[key];
  // Anything but nil and false counts as set, even 0.
  return !v.isNil() && !(v.isBoolean() && !v.boolean());
}

eng::TValue& gameConfig() {
  auto& config = shellGlobals().gameConfig;
  if (!config.isTable()) config = eng::TValue::table();
  return config;
}

}  // namespace shell
