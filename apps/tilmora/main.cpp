/*
 * Runs the shared desktop entry with the swap engine type.
 */
#include "common/DesktopMain.hpp"

int main() {
  return runDesktopGame("swap", "Tilmora");
}
