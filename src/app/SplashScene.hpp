#pragma once
// The splash scene (`scripts/splash-scene`): the game's splash picture, centred at its own size on
// a touch-enabled layer, from the start until the menu replaces it. Touches on it do nothing.
#include <memory>
#include <string>

#include "fl/display/Layer.hpp"
#include "fl/display/SceneModule.hpp"
#include "fl/display/Sprite.hpp"
#include "shell/apk/ApkExpansionSplash.hpp"

namespace app {

// The splash picture of the running game for the current background suffix.
std::string splashImagePath();

class SplashScene : public fl::SceneModule, public shell::ApkExpansionSplash {
 public:
  void onCreate(fl::SceneOpenParams& params) override;
  void onDestroy() override;

  // Disposes of the sprite and forgets it.
  void hideSplash();
  // For the expansion-file loader: a fresh sprite of the same picture.
  std::shared_ptr<fl::Layer> prepareBgForApkExpansionCheck() override;
  const std::shared_ptr<fl::Layer>& getLayer() const { return layer_; }
  const std::shared_ptr<fl::Sprite>& sprite() const { return sprite_; }

 private:
  void showSprite();

  std::string image_ = splashImagePath();  // fixed when the module loads
  std::shared_ptr<fl::Layer> layer_;
  std::shared_ptr<fl::Sprite> sprite_;
};

// Registers the module under SPLASH_SCENE.
void registerSplashScene();

}  // namespace app
