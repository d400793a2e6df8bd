#pragma once
// The saved player state `state` (first run, tutorial, hints, reward flags, ...) and the settings
// `gameConfig` (music, sfx and their volumes), held in the shell context for the whole run.
// Start-up fills them from GameData; whoever changes a key saves the record
// (GameData::saveState(savedState()), GameData::saveConfig(gameConfig())).
#include <string_view>

#include "eng/io/TValue.hpp"

namespace shell {

eng::TValue& savedState();
// An absent key reads as not set; so does false.
bool isStateSet(std::string_view key);

eng::TValue& gameConfig();

}  // namespace shell
