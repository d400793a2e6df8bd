// The splash scene: the game's picture at its own size in the middle of the view, touches that do
// nothing, and its handle gone once the scene is.
#include <gtest/gtest.h>

#include "AppFixture.hpp"
#include "app/GameModules.hpp"
#include "app/SplashScene.hpp"
#include "fl/manager/SceneManager.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"

namespace {

// Names the suite; each test calls boot() itself, because the device and the game differ between
// them.
class SplashScene : public vantor::testing::AppTest {};

TEST_F(SplashScene, OnA720By1280ViewThePictureIsCentredWithItsSidesBeyondTheScreen) {
  boot("swap", "Android", 720, 1280);
  auto splash = app::splashModule();
  ASSERT_TRUE(splash);
  ASSERT_TRUE(splash->sprite());
  EXPECT_EQ(splash->sprite()->getTexture()->path(), "images/splash/game-splash-800x1280.jpg");
  EXPECT_EQ(splash->sprite()->loc().x, 0);
  EXPECT_EQ(splash->sprite()->loc().y, 0);
  auto bounds = splash->sprite()->getBounds();
  ASSERT_TRUE(bounds);
  const auto& layer = *splash->getLayer();
  // The picture's edges are taken from its own space through the world to window pixels, so the
  // check covers the placing of both the sprite and the layer.
  const auto left = layer.worldToWnd(splash->sprite()->modelToWorld(bounds->xMin, 0).x, 0);
  const auto right = layer.worldToWnd(splash->sprite()->modelToWorld(bounds->xMax, 0).x, 0);
  // Centring gives (720 - 800) / 2 = -40 on the left and 720 + 40 = 760 on the right.
  EXPECT_NEAR(left.x, -40, 1) << "800 pixels wide on a 720-pixel screen";
  EXPECT_NEAR(right.x, 760, 1);
}

TEST_F(SplashScene, EachGameShowsItsOwnPicture) {
  // The first argument picks the game and the size picks the picture, so both appear in the
  // expected path.
  boot("slider", "iOS", 640, 1136);
  EXPECT_EQ(app::splashModule()->sprite()->getTexture()->path(),
            "images/splash/game-slider-splash-640x1136.jpg");
}

TEST_F(SplashScene, TouchesAndTheBackKeyDoNothingAndClosingForgetsTheHandle) {
  boot();
  // The middle of the default 768 by 1024 screen, where the picture surely lies.
  game->world().tap(384, 512);
  steps(2);
  EXPECT_TRUE(shell::appDelegate().androidBackButtonPressed()) << "consumed on the splash";
  EXPECT_EQ(fl::SceneManager::get().getCurrentScene()->getName(), std::string(shell::SPLASH_SCENE));
  fl::SceneManager::get().closeScene();
  // The handle does not own the scene's module: it expires only if closing the scene released the
  // last owner.
  EXPECT_TRUE(shell::gameScenes().splash.expired());
  EXPECT_FALSE(app::splashModule());
}

}  // namespace
