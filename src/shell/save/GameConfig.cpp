/*
 * Hands out the one settings table by reference, making it an empty table first when needed.
 */
#include "shell/save/GameConfig.hpp"

#include "shell/ShellGlobals.hpp"

eng::TValue& gameConfig() {
  auto& config = shellGlobals().config;
  if (!config.isTable()) config = eng::TValue::table();
  return config;
}

double configVolume(std::string_view key) {
  return gameConfig()[key].number(1);
}
