#pragma once
// The desktop entry both games share: sets the game, works out the device profile, opens the
// window from the window configuration and runs the loop until the window closes.
// Returns the process exit code (non-zero with a one-line reason when there is no display).
int runDesktopGame(const char* engineType, const char* gameName);
