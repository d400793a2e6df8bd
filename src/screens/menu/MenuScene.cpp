/*
 * Builds the main menu, answers its clicks and takes it down. onCreate loads the textures, fills
 * an effect layer and a touch layer, and ends by putting the title and play groups in their
 * starting state for the opening, which onStart plays. While menuLocked is set, clicks on the play
 * and lower buttons are ignored; timers lift the lock later. A play click goes to the game
 * handler, directly or through a confirming dialog, and the other buttons open the leaderboards or
 * a dialog. onDestroy closes the timers and stops the animations before it destroys the sprites
 * they work on.
 */
#include "screens/menu/MenuScene.hpp"

#include "base/BuildSettings.hpp"
#include "base/Scalers.hpp"
#include "base/WLP.hpp"
#include "eng/core/Garbage.hpp"
#include "fl/core/Make.hpp"
#include "fl/display/Scene.hpp"
#include "fl/manager/SceneManager.hpp"
#include "play/GameHandler.hpp"
#include "services/ServicesGlobals.hpp"
#include "shell/app/GameScenes.hpp"
#include "shell/app/SceneNames.hpp"
#include "shell/assets/AssetCatalogue.hpp"
#include "shell/assets/EffectSheets.hpp"
#include "shell/assets/EffectTextures.hpp"
#include "shell/atlas/TexturePacker.hpp"
#include "shell/display/DisplayUtils.hpp"

namespace screens {

namespace {

constexpr base::GameMode kArcadeMode = base::GameMode::Arcade;
constexpr base::GameMode kZenMode = base::GameMode::Endless;
constexpr base::GameMode kScorePanicMode = base::GameMode::ScorePanic;

std::string backgroundPath() {
  return std::string(base::isSliderEngine() ? "images/menu/slider-menu-bg"
                                            : "images/menu/match-menu-bg") +
         base::ASSET_SUFFIX() + ".jpg";
}

// Made without a layer, since the button that receives the sprite is given one itself.
std::shared_ptr<fl::DisplayObject> frameImage(const char* frame) {
  auto sprite = shell::newSpriteFromSheet(frame, shell::getMenuAssetId());
  sprite->setPriority(1);  // over the comets
  return sprite;
}

}  // namespace

// The result is a raw pointer that owns nothing, and the strong reference taken here ends on
// return. Use it at once and do not store it. Null when no menu is open or its handler is of
// another type.
MenuSceneHandler* openMenuHandler() {
  auto menu = shell::gameScenes().menu.lock();
  return menu ? dynamic_cast<MenuSceneHandler*>(menu->sceneHandler().get()) : nullptr;
}

MenuScene::MenuScene() : layout_(menuLayout()) {}

// The click handler does not look at menuLocked, so each action passed in has to check it. The
// weak pointer keeps the button from owning the menu that owns it.
std::shared_ptr<fl::Button2> MenuScene::makeButton(const char* image, const char* pressed, double x,
                                                   double y, void (MenuScene::*action)()) {
  std::weak_ptr<MenuScene> weak = weak_from_this();
  return fl::make<fl::Button2>(fl::Params{
      {"layer", buttonLayer_},
      {"image", frameImage(image)},
      {"imagePressed", frameImage(pressed)},
      {"x", x},
      {"y", y},
      {"onClick", fl::Delegate([weak, action](fl::Event&) {
         if (auto self = weak.lock()) ((*self).*action)();
       })},
  });
}

// The picture and the button are children of one group, so the opening can pop both by scaling the
// group alone.
MenuScene::PlayGroup MenuScene::makePlayGroup(const PlayGroupDef& def) {
  PlayGroup play;
  play.mode = def.mode;
  play.group = fl::make<fl::Group>(fl::Params{{"layer", buttonLayer_}});
  play.group->setLoc(def.place.x, def.place.y);
  play.image = shell::newSpriteFromSheet(def.image, shell::getMenuAssetId());
  play.image->setMayOverflow(true);  // a planet may stand past the edge
  play.image->setPriority(1);
  play.group->addChild(play.image);
  std::weak_ptr<MenuScene> weak = weak_from_this();
  // The mode is copied into the handler because def refers to a temporary that is gone after the
  // call. The lock is checked here, so onPlayClick itself does not test it.
  play.button = fl::make<fl::Button2>(fl::Params{
      {"layer", buttonLayer_},
      {"image", frameImage(def.button)},
      {"imagePressed", frameImage(def.pressed)},
      {"onClick", fl::Delegate([weak, mode = def.mode](fl::Event&) {
         if (auto self = weak.lock(); self && !self->menuLocked) self->onPlayClick(mode);
       })},
  });
  play.group->addChild(play.button);
  return play;
}

void MenuScene::onCreate(fl::SceneOpenParams&) {
  // The textures come first, as the sprites below are cut from them.
  shell::loadMenuAnimTexture();
  shell::loadMenuAssets();
  // The play scene's atlas decodes while the menu is up, not in the play scene's first frame.
  shell::decodeGameAssetsAhead();
  effectLayer_ = fl::make<fl::Layer>(fl::Params{{"scene", scene()}});
  effectLayer_->fixScale();
  buttonLayer_ = fl::make<fl::Layer>(fl::Params{{"scene", scene()}, {"touchEnabled", true}});
  buttonLayer_->fixScale();

  background_ =
      fl::make<fl::Sprite>(fl::Params{{"texture", backgroundPath()}, {"layer", effectLayer_}});
  background_->setMayOverflow(true);
  if (layout_.coverBackground) {
    shell::scaleBackgroundToViewSize(background_);
  } else {
    shell::coverFittedView(background_);
  }

  title_ = shell::newSpriteFromSheet("DRIVONA-TEXT.png", shell::getMenuAssetId(), buttonLayer_);
  title_->setLoc(layout_.title.x, layout_.title.y);
  title_->setPriority(1);
  title_->setScale(layout_.titleScale, layout_.titleScale);

  play_[0] = makePlayGroup({.place = layout_.play1,
                            .image = "ARCADE.png",
                            .button = "ARCADE-BUTTON.png",
                            .pressed = "ARCADE-BUTTON-PRESSED.png",
                            .mode = kArcadeMode});
  play_[1] = makePlayGroup({.place = layout_.play2,
                            .image = "SCORE-PANIC.png",
                            .button = "SCORE-PANIC-BUTTON.png",
                            .pressed = "SCORE-PANIC-BUTTON-PRESSED.png",
                            .mode = kScorePanicMode});
  scorePanicAnim_ = shell::createScorePanicEffectAnim();
  // An offset from the group's place, as the sprite becomes the group's child next; on phones it
  // halves to -15, 40.
  scorePanicAnim_->setLoc(base::layoutIPhoneAdjust(-30), base::layoutIPhoneAdjust(80));
  play_[1].group->addChild(scorePanicAnim_);
  scorePanicAnim_->setPriority(2);  // over its button, pressed or not
  scorePanicAnim_->playAnim("scorepanic");
  play_[2] = makePlayGroup({.place = layout_.play3,
                            .image = "zen-1.png",
                            .button = "zen-text-1.png",
                            .pressed = "zen-text-2.png",
                            .mode = kZenMode});
  play_[2].image->setLoc(0, base::layoutIPhoneAdjust(-20));

  lower_[0].button =
      makeButton("LEADER-BOARD-BUTTON.png", "LEADER-BOARD-BUTTON-PRESSED.png",
                 layout_.leaderboard.x, layout_.leaderboard.y, &MenuScene::onLeaderboardClick);
  lower_[1].button = makeButton("OPTIONS-BUTTON.png", "OPTIONS-BUTTON-PRESSED.png",
                                layout_.options.x, layout_.options.y, &MenuScene::onOptionsClick);
  lower_[2].button = makeButton("CREDITS-BUTTON.png", "CREDITS-BUTTON-PRESSED.png",
                                layout_.credits.x, layout_.credits.y, &MenuScene::onCreditsClick);
  // Has to come last: it records the title's place and the groups' scales as the opening's end
  // values and then overwrites them, so anything placed or scaled later would be lost or recorded
  // wrongly.
  beginAnimateAppearanceMenu();
}

void MenuScene::onStart() {
  // Sets menuLocked at once. The opening and the timers below each call lockMenu(false) later, so
  // lengthening one delay alone may not hold clicks back any longer.
  createAnimateAppearanceMenu(1);
  if (auto rewards = play::gameHandler().checkRewards()) {
    // The engine's timer, not the menu's: it opens the reward scene over whatever is on top then.
    base::WLPTimer::startTimer(
        kMenuPromptTime, [rewards = *rewards] { play::gameHandler().showRewardScene(rewards); });
    // This callback uses the menu through a raw this, so it belongs to timers_, which onDestroy
    // closes; the reward timer above captures no menu and may outlive it.
    timers_.after(kMenuRewardUnlockTime, [this] { lockMenu(false); });
    // Leaves before takeSignInPrompt, so a start that shows rewards does not use up the prompt.
    return;
  }
  timers_.after(kMenuUnlockTime, [this] { lockMenu(false); });
  // Marked as offered (and saved) now, so the prompt comes at most once per installation.
  if (services::gameCircle().takeSignInPrompt()) scheduleSignInPrompt();
}

void MenuScene::scheduleSignInPrompt() {
  // Like the reward timer it outlives the menu; the dialog opens over the top scene, or not at all
  // when a dialog is open then.
  base::WLPTimer::startTimer(kMenuPromptTime, [] {
    auto params = std::make_shared<shell::DialogParams>();
    params->dialogId = "yesNo";
    params->smallBoard = false;
    params->title = kGameCircleTitle;
    params->msgTxt = kGameCircleMessage;
    params->onYesClick = [] { services::gameCircle().showLogin(); };
    params->onNoClick = [] {};
    params->animation = "popIn";
    fl::SceneOpenParams open;
    open.animation = "popIn";
    open.data = params;
    // When no dialog opens the result is null, and then neither the dialog entry nor a game is
    // touched.
    if (auto dialog = fl::SceneManager::get().openScene(shell::DIALOG_SCENE, std::move(open))) {
      shell::gameScenes().dialog = dialog;
      // Over a game started meanwhile, the game waits for the answer.
      play::gameHandler().holdGameUnder(dialog);
    }
  });
}

// Needs non-null params and overwrites their animation. The same name is set on the scene's open
// parameters as well.
void MenuScene::openDialog(std::shared_ptr<shell::DialogParams> params) {
  params->animation = "popIn";
  fl::SceneOpenParams open;
  open.animation = "popIn";
  // The data is type-erased, so the reader must ask for exactly a shared_ptr to DialogParams.
  open.data = std::move(params);
  if (auto dialog = fl::SceneManager::get().openScene(shell::DIALOG_SCENE, std::move(open)))
    shell::gameScenes().dialog = dialog;
}

void MenuScene::onPlayClick(base::GameMode mode) {
  // With nothing to continue, a new game starts without a question. The last argument of
  // openGameScene is true for a new game and false for a continued one.
  if (!play::gameHandler().canContinue(mode)) {
    play::gameHandler().openGameScene(mode, true);
    return;
  }
  auto params = std::make_shared<shell::DialogParams>();
  params->dialogId = "newGameConfirm";
  params->mode = mode;
  // Both handlers capture the mode and not the menu, so they do not depend on this object being
  // alive when the answer comes.
  params->onNewGameClick = [mode] { play::gameHandler().openGameScene(mode, true); };
  params->onContinueGameClick = [mode] { play::gameHandler().openGameScene(mode, false); };
  openDialog(std::move(params));
}

void MenuScene::onLeaderboardClick() {
  if (!menuLocked) services::gameCircle().showLeaderboards();
}

void MenuScene::onOptionsClick() {
  if (menuLocked) return;
  auto params = std::make_shared<shell::DialogParams>();
  params->dialogId = "options";
  params->title = "Options";
  openDialog(std::move(params));
}

void MenuScene::onCreditsClick() {
  if (menuLocked) return;
  auto params = std::make_shared<shell::DialogParams>();
  params->dialogId = "credits";
  openDialog(std::move(params));
}

// Does nothing until the decorations have started; createAnimateMenu then reads the saved option
// itself to decide whether the comets fly.
void MenuScene::resumeAnimatedComets() {
  if (comets_) comets_->resume();
}

void MenuScene::pauseAnimatedComets() {
  if (comets_) comets_->pause();
}

void MenuScene::onDestroy() {
  // Goes first, because the callbacks hold a raw this and could start new tweens or swap a frame
  // on sprites destroyed below.
  timers_.close();
  stopAnimationObject(titleDrop_);
  // A pop is null if the menu goes before its start time, which stopAnimationObject allows.
  for (auto& pop : groupPops_)
    stopAnimationObject(pop);
  stopAnimationObject(discTurn_);
  shell::safeDestroy(scorePanicAnim_);
  for (auto& lower : lower_) {
    stopAnimationObject(lower.haloTurn);
    shell::safeDestroy(lower.halo);
    lower.halo = nullptr;
    // The rings would go on emitting unseen once their layer empties.
    if (lower.particleObject) {
      lower.particleObject->particleEmitter->stop();
      lower.particleObject->particleSystem->stop();
    }
  }
  if (comets_) comets_->destroy();
  comets_ = nullptr;
  deleteAnimationForZenButton();
  shell::safeDestroy(background_);
  shell::safeDestroy(title_);
  for (auto& play : play_)
    shell::safeDestroy(play.group);
  for (auto& lower : lower_)
    shell::safeDestroy(lower.button);
  auto& menuEntry = shell::gameScenes().menu;
  // A menu opened meanwhile may already have taken the entry; it is cleared when it is stale or
  // still names this scene.
  if (menuEntry.expired() || menuEntry.lock() == scene()) menuEntry.reset();
  // The textures are let go after the sprites that draw from them have been destroyed.
  shell::unloadMenuAnimTexture();
  shell::removeTPTexture(shell::getMenuAssetId());
  eng::collectGarbage();
}

void registerMenuScene() {
  fl::SceneManager::get().sceneFactory().modules().add<MenuScene>(shell::MENU_SCENE);
}

}  // namespace screens
