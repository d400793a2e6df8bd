#pragma once
// The saved player state `state` (first run, tutorial, hints, reward flags, ...), held in the shell
// context for the whole run. Start-up fills it from GameData::loadState(); whoever changes a key
// saves it with GameData::saveState(savedState()).
#include <string_view>

#include "eng/io/TValue.hpp"

namespace shell {

eng::TValue& savedState();
// An absent key reads as not set; so does false.
bool isStateSet(std::string_view key);

}  // namespace shell
