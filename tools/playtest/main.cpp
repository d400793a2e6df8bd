/*
 * Passes the arguments without the program name on and returns the tool's status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "PlaytestTool.hpp"

int main(int argc, char** argv) {
  return vantor::runPlaytestTool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                 std::cerr);
}
