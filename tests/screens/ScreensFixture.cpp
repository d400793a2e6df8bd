/*
 * Builds a headless world for screen tests and gives them ways to open, tap and inspect scenes.
 * boot makes the world first, then the services, the recording controller and the scene modules,
 * since the later steps work on that world. Dialog records gather in one list shared by all tests,
 * which is emptied at each boot and teardown.
 */
#include "ScreensFixture.hpp"

#include "services/ServicesGlobals.hpp"

#include "eng/core/Engine.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/PlayContext.hpp"
#include "screens/dialog/DialogScene.hpp"
#include "screens/help/HelpScene.hpp"
#include "screens/menu/MenuScene.hpp"
#include "screens/reward/RewardScene.hpp"
#include "shell/app/AppDelegate.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"

namespace vantor::testing {

namespace {

// The dialog scene as the game has it, noting each record it opens with.
class ObservedDialogScene : public screens::DialogScene {
 public:
  void onCreate(fl::SceneOpenParams& open) override {
    // The base class has to create the dialog first; only then is its record the top one.
    DialogScene::onCreate(open);
    if (auto params = topDialogParams()) openedDialogs().push_back(params);
  }
};

// The play screen as far as the screens see it: a scene of its own name.
class StandInGameScene : public fl::SceneModule {};

}  // namespace

std::vector<std::shared_ptr<shell::DialogParams>>& openedDialogs() {
  static std::vector<std::shared_ptr<shell::DialogParams>> dialogs;
  return dialogs;
}

void ScreensFixture::SetUp() {
  // A skip here keeps the test body from running, so no test boots a world without its images.
  if (!vantor::testing::Harness::hasGeneratedAssets())
    GTEST_SKIP() << "no generated images in VANTOR_ASSET_DIR";
}

void ScreensFixture::TearDown() {
  openedDialogs().clear();
  world.reset();
}

void ScreensFixture::boot(const WorldOptions& options) {
  // Dropped before the new one is made: assigning alone would build the second world while the
  // first still stood.
  world.reset();
  openedDialogs().clear();
  world = std::make_unique<vantor::testing::Harness>(options);
  shell::appDelegate().setup();  // the game's name and links, as the start-up sets them
  // An installation with the social network's settings, as a phone build has them (test values).
  services::loadServices(services::SocialSettings{"123456789", "test-only-secret"});
  handler = std::make_shared<RecordingGameHandler>();
  handler->onOpenGameScene = [] {
    if (auto game = fl::SceneManager::get().openNextScene(shell::GAME_SCENE))
      shell::gameScenes().game = game;
  };
  play::setGameHandler(handler);
  screens::registerMenuScene();
  screens::registerHelpScene();
  screens::registerRewardScene();
  auto& modules = fl::SceneManager::get().sceneFactory().modules();
  modules.add<ObservedDialogScene>(shell::DIALOG_SCENE);
  modules.add<StandInGameScene>(shell::GAME_SCENE);
}

void ScreensFixture::boot(const std::string& game, const std::string& os, int width, int height) {
  boot(WorldOptions{game, os, width, height, 1, ""});
}

std::shared_ptr<fl::Scene> ScreensFixture::openMenu() {
  auto menu = fl::SceneManager::get().openNextScene(shell::MENU_SCENE);
  // Set by hand because the recording controller, which takes the real one's place, does not do
  // it.
  shell::gameScenes().menu = menu;
  return menu;
}

void ScreensFixture::tapAt(const fl::Layer& layer, double x, double y) {
  const eng::Vec2 p = vantor::testing::Harness::windowPoint(layer, x, y);
  world->tap(p.x, p.y);
  eng::Engine::get().step();
}

void ScreensFixture::tapDialogButton(const std::string& frame) {
  auto dialog = shell::gameScenes().dialog.lock();
  // An assertion in a helper ends only the helper. The calling test runs on, marked as failed.
  ASSERT_TRUE(dialog);
  auto& module = moduleOf<screens::DialogScene>(dialog);
  ASSERT_FALSE(module.dialogs().empty());
  // The last dialog in the list is the one on top, so a button of the same name in a dialog below
  // is not taken.
  auto button = module.dialogs().back().group->getChildByName(frame);
  ASSERT_TRUE(button) << frame;
  tapAt(*module.layer(), button->loc().x, button->loc().y);
}

std::string ScreensFixture::topSceneName() const {
  auto top = fl::SceneManager::get().getCurrentScene();
  // With no scene open the name is empty, so a comparison simply fails instead of reading through
  // null.
  return top ? top->name() : "";
}

}  // namespace vantor::testing
