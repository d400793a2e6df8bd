/*
 * Passes the arguments, less the program name, to the tool and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "ScreenshotTool.hpp"

int main(int argc, char** argv) {
  return vantor::runScreenshotTool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr);
}
