#pragma once
// The screenshot tool's entry: boots a headless world for the device, builds the scene, runs the
// clock and writes the PNG. Errors are one line on `err`; the answer is the exit status.
#include <ostream>
#include <string>
#include <vector>

namespace vantor {

// `args` without the program name.
int runScreenshotTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vantor
