#pragma once
// The desktop entry both games share: prepares the environment, checks the game's files, runs the
// start-up (whose window opener opens the SDL window, sized to fit the display's usable area) and
// then the loop until the window closes. Returns the process exit code: 1 with a one-line reason
// when a file is missing or unreadable, there is no display, or the game fails.
int runDesktopGame(const char* engineType, const char* gameName);
