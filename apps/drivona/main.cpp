/*
 * Runs the shared desktop entry with the slider engine type.
 */
#include "common/DesktopMain.hpp"

int main() {
  return runDesktopGame("slider", "Drivona");
}
