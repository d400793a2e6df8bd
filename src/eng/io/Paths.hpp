#pragma once
// Where the game's files lie: saved files in the documents directory, assets in the resource
// directory, both taken from the engine's environment (so tests and device profiles inject them).
#include <string>

namespace eng {

// `name` in the documents directory ("./name" when the environment names none).
std::string documentsPath(const std::string& name);
// `relative` under the resource directory (the working directory when none); absolute paths stay.
std::string resourcePath(const std::string& relative);

// The desktop defaults.
// A per-game folder for saved files (SDL_GetPrefPath); empty when SDL cannot make one.
std::string desktopDocumentsDir(const std::string& organisation, const std::string& game);
// VANTOR_ASSET_DIR when set, else the "assets" folder beside the executable; ends with "/".
std::string defaultResourceDir();

// Joins a folder and a name with one "/" ("" folder: the name alone).
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace eng
