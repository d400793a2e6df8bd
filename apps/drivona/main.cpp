// The game's entry: the start-up sequence grows here as the shell lands.
#include <cstdio>

int main() {
  std::printf("%s: the window comes with the engine's SDL backend\n", VANTOR_ENGINE_TYPE);
  return 0;
}
