#pragma once
// The folder of saved files the playtest tool hands the game, looked at before the game boots
// over it, so the run log says what the game will not be able to use.
#include <filesystem>
#include <string>
#include <vector>

namespace vantor {

// Makes the folder when absent; an error line when it is not a folder or cannot be made.
std::string prepareSavesFolder(const std::filesystem::path& dir);

// One line per entry of the folder that no saved file can be read from, in name order: whatever
// is not a regular file, also through a link ("config-data.sav is a FIFO: not used").
std::vector<std::string> unusableSavedFiles(const std::filesystem::path& dir);

}  // namespace vantor
