#pragma once
// Every scene of one game on one device in one PNG: each scene's picture scaled to a tile of one
// height, side by side in rows, in the order of the scene table.
#include <ostream>
#include <string>

#include "ScreenshotOptions.hpp"

namespace vantor {

// Writes the sheet to `options.out` and the scenes in their order to `out`; one line on `err`
// per scene that did not come up (its tile stays dark). The answer is the exit status.
int writeContactSheet(const ScreenshotOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vantor
