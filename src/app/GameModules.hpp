#pragma once
// The entry's module loads in their order, after the device profile and the app delegate's setup:
// the asset catalogue's names, the scene modules by name, then the game-wide singletons (the
// puzzle engine, the level manager, the head-up display, the sound catalogue, the effect catalogue
// and the platform services), each made once for the whole run.
#include <memory>

namespace app {

class SplashScene;

void loadGameModules();

// The open splash scene's module; null when the splash is not open.
std::shared_ptr<SplashScene> splashModule();

}  // namespace app
