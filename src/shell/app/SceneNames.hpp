#pragma once

namespace shell {
// The game's scene modules by their path names; the screens register their factories under these
// and every opener uses them.
inline constexpr const char* SPLASH_SCENE = "scripts/splash-scene";
inline constexpr const char* MENU_SCENE = "scripts/menu-scene";
inline constexpr const char* GAME_SCENE = "scripts/game-scene";
inline constexpr const char* DIALOG_SCENE = "scripts/dialog";
inline constexpr const char* HELP_SCENE = "scripts/help-dialog";
inline constexpr const char* REWARD_SCENE = "scripts/reward-scene";

}  // namespace shell
