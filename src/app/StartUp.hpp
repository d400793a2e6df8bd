#pragma once
// The program's one start-up: the entry's steps in their fixed order (build settings, device
// profile, app delegate, Android overrides, the library and game singletons, the scene modules),
// then start(): the window, the saved state and settings (or their defaults), the audio manager and
// the splash, and one second later the platform services and the main menu.
//
// The desktop host and the headless tools run exactly this; they only prepare the environment
// (documents folder, screen, window opener, sound backend) before it.
#include <string>

#include "eng/io/TValue.hpp"

namespace app {

// The entry's steps before start() for the game of this build ("swap" or "slider"): build
// settings, device profile, app delegate, Android overrides, window and loop settings, modules.
void prepareEntry(const std::string& engineType);
// prepareEntry, then start().
void runEntry(const std::string& engineType);

// Opens the window, loads or defaults the state and saves it at once, starts the audio manager,
// opens the splash with its one-second timer, then loads or defaults the settings and applies them.
void start();
// The splash is done: the services start in their order, then the menu replaces the splash.
void onDoneSplash();

// The records taken when the saved file is absent or unreadable.
eng::TValue defaultState();
eng::TValue defaultSettings();

}  // namespace app
