#pragma once
// The saved settings `gameConfig` (music and effect switches and volumes), held in the shell
// context for the whole run. Start-up fills it from GameData::loadConfig(); the options and pause
// dialogs change the volumes at once and save it with GameData::saveConfig(gameConfig()) when they
// go.
#include <string_view>

#include "eng/io/TValue.hpp"

eng::TValue& gameConfig();
// A volume key ("musicVolume", "sfxVolume"): its number, 1 when absent or not a number.
double configVolume(std::string_view key);
