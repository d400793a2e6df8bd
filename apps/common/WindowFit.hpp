#pragma once
// The first window's size: the logical size scaled down (never up) to fit the usable area of the
// display, aspect kept, room left for the title bar.
#include <utility>

// Both in pixels; a usable area of 0 x 0 (unknown) keeps the logical size.
std::pair<int, int> fitWindow(int logicalWidth, int logicalHeight, int usableWidth,
                              int usableHeight);
// The usable area of the first display, or 0 x 0 when there is none; SDL's video must be up.
std::pair<int, int> usableDisplayArea();
