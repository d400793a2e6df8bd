#include "app/SplashScene.hpp"

#include "base/BuildSettings.hpp"
#include "base/WLP.hpp"
#include "fl/core/Make.hpp"
#include "fl/manager/SceneManager.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/display/DisplayUtils.hpp"

namespace app {

std::string splashImagePath() {
  const char* base =
      base::isSliderEngine() ? "images/splash/game-slider-splash" : "images/splash/game-splash";
  return base + base::BG_SUFFIX() + ".jpg";
}

void SplashScene::onCreate(fl::SceneOpenParams&) {
  layer_ = fl::make<fl::Layer>(fl::Params{{"scene", scene()}, {"touchEnabled", true}});
  layer_->fixScale();
  showSprite();
}

void SplashScene::showSprite() {
  // Sprites take the device scale when made; the picture is not fitted to the view beyond that,
  // so a narrower view shows its middle.
  sprite_ = fl::make<fl::Sprite>(fl::Params{{"texture", image_}, {"layer", layer_}});
  sprite_->setLoc(0, 0);
  sprite_->setMayOverflow(true);  // the picture may be wider than the view
  shell::coverFittedView(sprite_);
}

void SplashScene::hideSplash() {
  shell::safeDestroy(sprite_);
  sprite_.reset();
}

std::shared_ptr<fl::Layer> SplashScene::prepareBgForApkExpansionCheck() {
  hideSplash();
  showSprite();
  return layer_;
}

void SplashScene::onDestroy() {
  hideSplash();
  shell::safeDestroy(layer_);
  layer_.reset();
  shell::gameScenes().splash.reset();
}

void registerSplashScene() {
  fl::SceneManager::get().sceneFactory().modules().add<SplashScene>(shell::SPLASH_SCENE);
}

}  // namespace app
