// Must not compile: SDL's headers reach only the engine's own sources and the SDL-facing target,
// never a layer built on the engine nor the test harness. Built by one test alone, which passes on
// the compiler's "not found".
#include <SDL.h>
